// Shared with the stock screens through the controls.
export {
  SurgeryStatus,
  surgeryStatusInfo,
  wholeMinutes,
  statusAt,
  minutesDiffAt,
  statusDetailsAt,
  type SurgeryStatusInfo,
  type SurgeryTimes,
  type SurgeryStatusDetails,
} from '@web/controls/surgery/status';
