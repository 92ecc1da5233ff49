// Shared with the stock screens through the controls.
export { GetStockOutputContainerDetailsDocument, useStockOutputContainerDetails } from '@web/controls';
