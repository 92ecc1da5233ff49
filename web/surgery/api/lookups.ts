// The lookups of the surgery screens, shared with the kit and surgery filters of the controls.
export { LocationsDocument, KitItemStatusesDocument, DepartmentsDocument, SurgeryTypesDocument } from '@web/controls';
