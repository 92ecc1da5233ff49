// The computed state of a surgery: where it stands against its planned times, with its colour and message.
import { durationText, fillPlaceholder, T } from '@web/foundation';

export const SurgeryStatus = {
  GETTING_STARTED: 0,
  PENDING_LATE: 1,
  PENDING: 2,
  IN_PROGRESS: 3,
  IN_PROGRESS_LATE: 4,
  FINISHED: 5,
  FINISHED_LATE: 6,
} as const;
export type SurgeryStatus = (typeof SurgeryStatus)[keyof typeof SurgeryStatus];

const statusLook: Record<SurgeryStatus, { color: string; key: string }> = {
  [SurgeryStatus.GETTING_STARTED]: { color: 'yellow', key: 'gettingStarted' },
  [SurgeryStatus.PENDING_LATE]: { color: 'red', key: 'pendingLate' },
  [SurgeryStatus.PENDING]: { color: 'green', key: 'pending' },
  [SurgeryStatus.IN_PROGRESS]: { color: 'blue', key: 'inProgress' },
  [SurgeryStatus.IN_PROGRESS_LATE]: { color: 'red', key: 'inProgressLate' },
  [SurgeryStatus.FINISHED]: { color: 'purple', key: 'finished' },
  [SurgeryStatus.FINISHED_LATE]: { color: 'red', key: 'finishedLate' },
};

export interface SurgeryStatusInfo {
  color: string;
  /** The translated message, with a "{time}" mark where the duration goes. */
  message: string;
}

let info: Record<SurgeryStatus, SurgeryStatusInfo> | undefined;

/** Translated once, on first use after the texts are loaded; the language only changes with a reload. */
export function surgeryStatusInfo(): Record<SurgeryStatus, SurgeryStatusInfo> {
  info ??= Object.fromEntries(
    Object.entries(statusLook).map(([status, look]) => [
      status,
      { color: look.color, message: T(`surgery:status:${look.key}`, { time: '{time}' }) },
    ]),
  ) as Record<SurgeryStatus, SurgeryStatusInfo>;
  return info;
}

/** Whole minutes from one instant to another, truncated toward zero. */
export function wholeMinutes(from: Date, to: Date): number {
  return Math.trunc((to.getTime() - from.getTime()) / 60_000);
}

export interface SurgeryTimes {
  startDate: string | Date;
  endDate: string | Date;
  startedAt?: string | Date | null;
  endedAt?: string | Date | null;
}

const instant = (value: string | Date) => (value instanceof Date ? value : new Date(value));

export function statusAt(times: SurgeryTimes, now: Date): SurgeryStatus {
  const start = instant(times.startDate);
  const end = instant(times.endDate);
  if (times.endedAt) return instant(times.endedAt) > end ? SurgeryStatus.FINISHED_LATE : SurgeryStatus.FINISHED;
  if (times.startedAt)
    return instant(times.startedAt) > start ? SurgeryStatus.IN_PROGRESS_LATE : SurgeryStatus.IN_PROGRESS;
  if (now < start) return wholeMinutes(now, start) > 60 ? SurgeryStatus.PENDING : SurgeryStatus.GETTING_STARTED;
  return SurgeryStatus.PENDING_LATE;
}

export function minutesDiffAt(times: SurgeryTimes, now: Date, status = statusAt(times, now)): number {
  const start = instant(times.startDate);
  const end = instant(times.endDate);
  switch (status) {
    case SurgeryStatus.GETTING_STARTED:
    case SurgeryStatus.PENDING:
      return wholeMinutes(now, start);
    case SurgeryStatus.IN_PROGRESS:
      return wholeMinutes(now, end);
    case SurgeryStatus.IN_PROGRESS_LATE:
      return wholeMinutes(start, instant(times.startedAt!));
    case SurgeryStatus.PENDING_LATE:
      return wholeMinutes(start, now);
    case SurgeryStatus.FINISHED_LATE:
      return wholeMinutes(end, instant(times.endedAt!));
    default:
      return 0;
  }
}

export interface SurgeryStatusDetails {
  status: SurgeryStatus;
  color: string;
  minutesDiff: number;
  message: string;
}

export function statusDetailsAt(times: SurgeryTimes, now: Date): SurgeryStatusDetails {
  const status = statusAt(times, now);
  const minutesDiff = minutesDiffAt(times, now, status);
  const { color, message } = surgeryStatusInfo()[status];
  return { status, color, minutesDiff, message: fillPlaceholder(message, durationText(minutesDiff)) };
}
