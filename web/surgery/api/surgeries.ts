// Shared with the stock screens through the controls.
export { SurgeriesDocument, useSurgeries } from '@web/controls';
