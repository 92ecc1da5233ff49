// Shared with the stock screens through the controls.
export { surgeryOrderOptions, useSurgeryFilters } from '@web/controls/surgery/surgeryFilters';
