// The one import point of the common controls for every feature folder.
export { FormContainer, type FormContainerProps } from './form/FormContainer';
export { useFormContext, type FormContextValue } from './form/FormContext';
export { FormField, FieldLabel, FieldErrorText, type FormFieldProps, type FormFieldBaseProps } from './form/FormField';
export { TextField, PasswordField, TextAreaField, TEXT_FIELD_MAX_LENGTH } from './form/fields';
export { MutationResultDialog, type MutationResultDialogProps } from './form/MutationResultDialog';
export { FormMode } from './form/formMode';
export {
  labeledSchema,
  optionSchema,
  setFormValues,
  pickSchemaFields,
  toOption,
  toOptionOrDefault,
  optionToId,
  optionToIdName,
  numberValue,
  textValue,
  type Option,
  type IdName,
} from './form/schema';
export { applyValidationMessages, messagesForLocaleCode, validationMessages } from './form/validationMessages';

export { createDraftStore, draftStores, type DraftStore } from './drafts/draftStore';
export { useFormDraft, draftKey, DRAFT_SAVE_INTERVAL_MS, type FormDraft } from './drafts/useFormDraft';
export { DraftDialogs } from './drafts/DraftDialogs';

export { KeyboardLayout, keyboardLayouts, keyboardKeyLabels } from './keyboard/layouts';
export { OnScreenKeyboard, type OnScreenKeyboardProps } from './keyboard/OnScreenKeyboard';
export { useKeyboardFocus } from './keyboard/useKeyboardFocus';
export { PhoneField, maskPhone, phoneKeyboard, PHONE_MASK } from './keyboard/PhoneField';
export { blockNonNumericKeys, digitsOnly } from './keyboard/digits';

export {
  StepperPanel,
  StepperHeader,
  StepperContent,
  StepperFooter,
  StepItem,
  type StepperPanelProps,
} from './stepper/StepperPanel';
export {
  StepperProvider,
  useStepperContext,
  STEP_DELAY_MS,
  type Step,
  type StepperContextValue,
} from './stepper/StepperContext';
export { StepFormGate } from './stepper/StepFormGate';
export { TabsPage, TabsFooter, useTabsContext, type TabEntry, type TabsPageProps } from './stepper/TabsPage';

export { CameraCapture, type CameraCaptureHandle, type CameraCaptureProps } from './camera/CameraCapture';
export { useCameraCapture } from './camera/useCameraCapture';
export { PhotoStep, type PhotoStepProps } from './camera/PhotoStep';
export { sliderToZoomRatio } from './camera/zoom';

export { DateTimePicker, parseDateValue, type DateTimePickerProps } from './pickers/DateTimePicker';
export { TimeWheel, stepTime, type WheelTime } from './pickers/TimeWheel';

export {
  FilterProvider,
  useFilterContext,
  useSearch,
  ListViewMode,
  commonOrderOptions,
  defaultOrder,
  getCountLabel,
  type FilterContextValue,
  type OrderOption,
} from './filters/FilterContext';
export {
  buildSearchQuery,
  buildWhere,
  pagingOf,
  narrowDefinitions,
  searchRecords,
  pageNumbers,
  type FilterDefinition,
  type SelectedFilters,
  type SelectedOption,
  type Where,
} from './filters/where';
export {
  useFilteredList,
  type FilteredList,
  type ListAnswer,
  type ListPaging,
  type ListState,
} from './filters/useFilteredList';
export { ListHeader, ListSearchBar, FilterTags, FilterDialog, ViewModeToggle } from './filters/ListHeader';
export { ListTotal } from './filters/ListTotal';
export { kitFilterOptions, kitFilterOptionsWithSpecialty } from './filters/kitFilters';
export { SearchInput } from './filters/SearchInput';
export { FilterSelect } from './filters/FilterSelect';
export { PageButtons, PageSizeSelect, PAGE_SIZES } from './filters/PageSizeSelect';

export {
  EntityList,
  EntityCard,
  MaterialCard,
  KitCard,
  ImageCard,
  MaterialList,
  rowImageCard,
  type MaterialCardProps,
  type EntityListProps,
} from './lists/cards';
export { EmptyState, TableFrame, TableHeaderRow, TableBody, ExpandableText } from './lists/pieces';
export { VirtualTableBody } from './lists/VirtualTableBody';
export { MaterialSection, filterBySelection, type MaterialSectionProps } from './lists/MaterialSection';
export { CheckboxCard } from './lists/CheckboxCard';
export { ImageViewer, HandExpandIcon, useDelayedZoom } from './lists/ImageViewer';
export { useImagePreview, type PreviewImage } from './lists/useImagePreview';
export { ListRows, ReadFailed } from './lists/ReadFailed';
export {
  isKitEntity,
  isItemEntity,
  isKitItemEntity,
  isKit,
  isItem,
  kitEntities,
  itemEntities,
  kitIdsOf,
  itemIdsOf,
  materialPhotoUrl,
  MATERIAL_PLACEHOLDER,
  type MaterialRecord,
} from './lists/entities';

export type { LookupDocument, LookupRecord } from './lookups/lookupDocument';
export {
  ArsenalTypesDocument,
  SterilizationTypesDocument,
  MedicalSpecialtiesDocument,
  DoctorNamesDocument,
  ItemTypesDocument,
  PackageTypesDocument,
  ItemNamesDocument,
  SuppliersDocument,
  LocationsDocument,
  KitItemStatusesDocument,
  DepartmentsDocument,
  SurgeryTypesDocument,
} from './lookups/api/materialLookups';
export { LookupSelect, lookupOptions, chosenLookupId, type LookupSelectProps } from './lookups/LookupSelect';
export {
  AutocompleteField,
  matchingSuggestions,
  grownWindow,
  SUGGESTION_WINDOW,
  type AutocompleteFieldProps,
} from './lookups/AutocompleteField';

export {
  useQRCodeReader,
  isMaterialCode,
  isContainerCode,
  isTypingTarget,
  QR_PAUSE_MS,
  QR_DEVELOPMENT_DELAY_MS,
  type QRCodeReader,
  type QRCodeReaderOptions,
} from './reading/useQRCodeReader';
export {
  ConsultBarcodeDocument,
  useConsultBarcode,
  type ConsultResult,
  type ConsultKitItem,
  type BarcodeVariables,
} from './reading/api/consultBarcode';
export {
  QRReadPanel,
  QR_LOOKUP_TIMEOUT_MS,
  type QRReadPanelProps,
  type BarcodeLookupHook,
} from './reading/QRReadPanel';
export {
  InvalidQRDialog,
  QRNotFoundDialog,
  QRAlreadyReadDialog,
  QRLookupErrorDialog,
  type QRAlreadyReadDialogProps,
} from './reading/QRDialogs';
export { EntitySummary, type EntitySummaryProps } from './reading/EntitySummary';
export {
  SurgeryReadPanel,
  EntityMismatchDialog,
  type SurgeryReadPanelProps,
  type SurgeryMaterial,
  type EntityMismatchDialogProps,
} from './reading/SurgeryReadPanel';
export { ReadProgress, type ReadProgressProps } from './reading/ReadProgress';
export { readCountLabel } from './reading/readCount';
export {
  KitDocument,
  useKit,
  useKitByBarcode,
  type KitRecord,
  type KitItemRecord,
  type ItemRecord,
  type MaterialState,
  type NamedRef,
  type KitVariables,
} from './reading/api/kit';

export { toleranceRange, isWithinTolerance, compareWithTolerance, roundToCents } from './weighing/tolerance';
export { scaleExchange, readingOf } from './weighing/scaleExchange';
export { useScale, REMOVAL_POLL_MS, type Scale, type ScaleOptions, type ScaleState } from './weighing/useScale';
export { ScalePicture, type ScalePictureProps } from './weighing/ScalePicture';
export { TareDialog, ScaleConnectionErrorDialog, type TareDialogProps } from './weighing/ScaleDialogs';
export { WeighingPanel, type WeighingPanelProps } from './weighing/WeighingPanel';
export { NoReferenceWeight, WeightResult, type WeightResultProps, type MissingItem } from './weighing/WeightResult';
export { SensorCheckStep } from './weighing/SensorCheckStep';

export { usePrinters, printElementAsZPL, generateBase64FromElement, type PrinterListing } from './printing/usePrinters';
export { PrinterSelect, type PrinterSelectProps } from './printing/PrinterSelect';

export { InspectKitDocument, useInspectKit, type InspectKitInput } from './verdict/api/inspectKit';
export { InspectItemDocument, useInspectItem, type InspectItemInput } from './verdict/api/inspectItem';
export {
  InspectLinkedItemsDocument,
  useInspectLinkedItems,
  type InspectLinkedItemsInput,
} from './verdict/api/inspectLinkedItems';
export type { InspectedRecord } from './verdict/api/inspectedRecord';
export {
  useInspectionWeighing,
  missingItemCandidates,
  type WeighedKit,
  type InspectionWeighingOptions,
} from './verdict/useInspectionWeighing';
export {
  DivergenceReasonDialog,
  DivergenceWarningDialog,
  InspectionRecordErrorDialog,
  REASON_MIN_LENGTH,
  REASON_MAX_LENGTH,
  type DivergenceReasonDialogProps,
  type DivergenceWarningDialogProps,
} from './verdict/DivergenceDialogs';

export { ChecklistRow, BottomHint, type ChecklistRowProps } from './checklist/ChecklistRow';
export { useStaggeredAnimations, loadAnimatedBorderStyles, ROW_ANIMATION_MS } from './checklist/animations';
export { ReadAnimation } from './checklist/ReadAnimation';

export { EquipmentCard, type EquipmentCardProps, type EquipmentCardBatch } from './equipment/EquipmentCard';

export { KitItemDocument, useKitItem, type KitItemVariables } from './details/api/kitItem';
export { KitWithFilteredItemsDocument, useKitWithFilteredItems } from './details/api/kitWithFilteredItems';
export { DetailsPanel, type DetailRow, type DetailsPanelProps } from './details/DetailsPanel';
export { KitDetails } from './details/KitDetails';
export { ItemDetails } from './details/ItemDetails';
export { KitItemPanel } from './details/KitItemPanel';
export { KitItemDetails, type KitItemDetailsProps } from './details/KitItemDetails';
export { KitItemDialog } from './details/KitItemDialog';
export { KitItemsBrowser, type KitItemsBrowserProps } from './details/KitItemsBrowser';
export { kitDetailTabs } from './details/kitDetailTabs';
export { itemFilterOptions } from './details/itemFilterOptions';
export type {
  KitRecord as DetailKitRecord,
  KitItemRecord as DetailKitItemRecord,
  ItemRecord as DetailItemRecord,
} from './details/types';

export { UsersDocument, EntityHistoryTypesDocument } from './history/api/lookups';
export {
  ItemHistoriesDocument,
  KitHistoriesDocument,
  useEntityHistories,
  useItemHistories,
  useKitHistories,
} from './history/api/histories';
export { EntityHistoryDescriber } from './history/EntityHistoryDescriber';
export { EntityHistoryList, KitHistoryList } from './history/EntityHistoryList';
export { HistoryTable } from './history/HistoryTable';
export { HistoryDetailsDialog } from './history/HistoryDetailsDialog';
export { historyFilterOptions, historyOrderOptions } from './history/options';
export type { EntityHistory } from './history/types';

export { cssColor } from './surgery/cssColor';
export { SurgeryDayFilter, surgeriesByDate, SurgeryDayFilterButtons } from './surgery/dayFilter';
export { surgeryOrderOptions, useSurgeryFilters } from './surgery/surgeryFilters';
export { surgeryScope } from './surgery/surgeryScope';
export { SurgeryFilterProvider } from './surgery/SurgeryFilterProvider';
export { CancelSurgeryDocument, useCancelSurgery, type CancelSurgeryInput } from './surgery/api/cancelSurgery';
export {
  GetStockOutputDetailsDocument,
  isMaterialDetails,
  useStockOutputDetails,
  type MaterialDetails,
  type StockOutputInput,
} from './surgery/api/stockOutputDetails';
export {
  CancelSurgeryDialog,
  CANCELLATION_REASON_MAX,
  CANCELLATION_REASON_MIN,
  type CancelSurgeryDialogProps,
} from './surgery/CancelSurgeryDialog';
export { SurgeryDetailsActions, type SurgeryDetailsActionsProps } from './surgery/SurgeryDetailsActions';
export type {
  ContainerEntity,
  SurgeryContainers,
  SurgeryLocation,
  SurgeryRecord,
  SurgeryTypeRecord,
} from './surgery/api/types';
export {
  MaterialKitFields,
  SurgeryFields,
  SurgerySummaryFields,
  surgeryFields,
  surgerySummaryFields,
} from './surgery/api/fields';
export { SurgeryDocument, useSurgery, type SurgeryVariables } from './surgery/api/surgery';
export { SurgeriesDocument, useSurgeries } from './surgery/api/surgeries';
export { FindContainersBySurgeryDocument, useContainersBySurgery } from './surgery/api/containersBySurgery';
export {
  GetStockOutputContainerDetailsDocument,
  useStockOutputContainerDetails,
} from './surgery/api/stockOutputContainerDetails';
export {
  SurgeryStatus,
  surgeryStatusInfo,
  wholeMinutes,
  statusAt,
  minutesDiffAt,
  statusDetailsAt,
  type SurgeryStatusInfo,
  type SurgeryTimes,
  type SurgeryStatusDetails,
} from './surgery/status';
export {
  SurgeryDetailsCard,
  SurgeryDetailsView,
  SurgeryDetailsWithFilter,
  surgeryDetailsData,
  useSurgeryDetails,
  type SurgeryDetailsCardProps,
  type SurgeryDetailsData,
  type SurgeryDetailsOptions,
  type SurgeryDetailsWithFilterProps,
  type SurgeryPreview,
} from './surgery/SurgeryDetails';
export {
  RELEASED_WINDOW_MS,
  surgeryListWhere,
  useSurgeryLists,
  SurgeryCard,
  SurgeryListSection,
  type SurgeryListsOptions,
  type SurgeryCardProps,
  type SurgeryListSectionProps,
} from './surgery/SurgeryLists';
export { FlowListScreen, type FlowListScreenProps, type FlowSection } from './surgery/FlowListScreen';
export {
  SURGERY_FIELD,
  surgeryFlowSchema,
  entityKey,
  isKitMaterial,
  useSurgeryFlowField,
  useFlowParams,
  type SurgeryFlowState,
} from './surgery/flow/flowState';
export { SurgeryMaterialReader, type SurgeryMaterialReaderProps } from './surgery/flow/SurgeryMaterialReader';
export { TitleCountBanner, ContainerList, type ContainerListProps } from './surgery/flow/pieces';
export { useSurgeryReadList } from './surgery/flow/useSurgeryReadList';
export { stepDialogProps, ReadStep, ListStepBody, ProgressLine } from './surgery/flow/steps';
export { SurgeryContainersDetails } from './surgery/flow/SurgeryContainersDetails';
export {
  EquipmentBatchFields,
  type BatchItemLink,
  type BatchKitLink,
  type EquipmentBatch,
  type EquipmentRecord,
  type EquipmentWithBatches,
} from './equipment/records';
export { EquipmentWithBatchesDocument, useEquipmentWithBatches } from './equipment/api/equipmentWithBatches';
