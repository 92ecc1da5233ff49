import { LocationCode } from '@web/foundation';

/** What a surgery-center or surgery-room kiosk always narrows the surgeries to, whatever is filtered. */
export function surgeryScope(code?: string, departmentId?: number, locationId?: number) {
  const isSurgeryCenter = code === LocationCode.SURGERY_CENTER;
  const isSurgeryRoom = code === LocationCode.SURGERY_ROOM;
  const scoped = (isSurgeryCenter || isSurgeryRoom) && departmentId !== undefined;
  return {
    departmentIdFilter: scoped ? { departmentId: { in: [departmentId] } } : {},
    locationIdFilter: isSurgeryRoom && locationId !== undefined ? { locationId } : {},
  };
}
