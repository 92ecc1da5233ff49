// Shared with the stock screens through the controls.
export { FlowListScreen, type FlowListScreenProps, type FlowSection } from '@web/controls';
