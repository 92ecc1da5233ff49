// Shared with the stock screens through the controls.
export { FindContainersBySurgeryDocument, useContainersBySurgery } from '@web/controls';
