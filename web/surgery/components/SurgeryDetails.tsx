// The surgery details of the controls; the confirmation step of the schedule passes its form values,
// shown as the surgery will be.
import { SurgeryDetailsWithFilter as SharedDetails, type SurgeryDetailsWithFilterProps } from '@web/controls';
import { SurgeryModel } from '../model/SurgeryModel';
import type { SurgeryFormValues } from '../model/surgeryForm';

export {
  SurgeryDetailsCard,
  SurgeryDetailsView,
  surgeryDetailsData,
  useSurgeryDetails,
  type SurgeryDetailsCardProps,
  type SurgeryDetailsData,
  type SurgeryDetailsOptions,
  type SurgeryPreview,
} from '@web/controls';

export function SurgeryDetailsWithFilter({
  surgeryForm,
  ...props
}: Omit<SurgeryDetailsWithFilterProps, 'preview'> & { surgeryForm?: SurgeryFormValues }) {
  const preview = surgeryForm
    ? { surgery: SurgeryModel.fromFormFormatToEntity(surgeryForm), surgeryCenter: surgeryForm.surgeryCenter?.label }
    : undefined;
  return <SharedDetails {...props} preview={preview} />;
}
