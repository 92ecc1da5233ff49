// Shared with the stock screens through the controls.
export {
  RELEASED_WINDOW_MS,
  surgeryListWhere,
  useSurgeryLists,
  SurgeryCard,
  SurgeryListSection,
  SurgeryDayFilterButtons,
  type SurgeryListsOptions,
  type SurgeryCardProps,
  type SurgeryListSectionProps,
} from '@web/controls';
