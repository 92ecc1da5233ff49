// Shared with the stock screens through the controls.
export {
  MaterialKitFields,
  SurgeryFields,
  SurgerySummaryFields,
  surgeryFields,
  surgerySummaryFields,
} from '@web/controls/surgery/api/fields';
