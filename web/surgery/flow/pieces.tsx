// Shared with the stock screens through the controls.
export { TitleCountBanner, ContainerList, type ContainerListProps } from '@web/controls';
