// The values of the surgery form, their rules and the labels that change with the client.
import { array, string, type Schema } from 'yup';
import type { ItemRecord, KitRecord, Option } from '@web/controls';
import { labeledSchema, optionSchema } from '@web/controls/form/schema';
import { isDavroClient, isVestraClient, loadedClient, selectTypePlaceholder, T } from '@web/foundation';

export interface SurgeryFormValues {
  id?: number;
  name: string;
  startDate: string;
  startHour: string;
  endDate: string;
  endHour: string;
  notifyAt?: string | null;
  surgeryType?: Option | null;
  medicalSpecialty?: Option | null;
  mainDoctor?: string;
  description?: string;
  medicalTeam?: string[] | null;
  surgeryCenter?: Option | null;
  surgeryRoom?: Option | null;
  kits?: KitRecord[];
  items?: ItemRecord[];
  observation?: string | null;
  patientName?: string;
  patientBirthDate?: string;
  patientMotherName?: string;
}

export const HOUR_PATTERN = /^([01]\d|2[0-3]):([0-5]\d)$/;
export const DEFAULT_NOTIFY_LEAD = '01:00';
export const DEFAULT_MIN_INTERVAL_MINUTES = 30;

const hour = (requiredKey?: string) => {
  const rule = string().matches(HOUR_PATTERN, { message: T('validation:invalidHourFormat'), excludeEmptyString: true });
  return requiredKey ? rule.required(T(requiredKey)) : rule;
};

// A required option needs both its label and its value.
const requiredOption = () => optionSchema.clone() as Schema;
const optionalOption = () => optionSchema.clone().nullable().optional().default(undefined);

/** Built anew each time; the client is the one read when the page loaded. */
export function surgeryFormSchema(client: string | undefined = loadedClient) {
  const vestra = isVestraClient(client);
  // Not cast: a lead that is not a text is refused as missing.
  const notifyAt = string()
    .strict()
    .typeError(T('validation:notifyMinutesRequired'))
    .matches(HOUR_PATTERN, { message: T('validation:invalidHourFormat'), excludeEmptyString: true });
  const shape = {
    name: string().required(),
    startDate: string().required(),
    startHour: hour('validation:initHourRequired'),
    endDate: string().required(),
    endHour: hour('validation:endHourRequired'),
    notifyAt: vestra ? notifyAt.nullable().optional() : notifyAt.required(),
    surgeryType: requiredOption(),
    medicalSpecialty: vestra ? optionalOption() : requiredOption(),
    mainDoctor: string().required(),
    description: vestra ? string().optional() : string().required(),
    medicalTeam: vestra
      ? array(string().required(T('validation:selectAtLeastOneMedicalTeam')))
          .nullable()
          .optional()
      : array(string().required(T('validation:selectAtLeastOneMedicalTeam')))
          .default([])
          .min(1, T('validation:mustSelectAtLeastOneMedicalTeam')),
    surgeryCenter: requiredOption(),
    surgeryRoom: requiredOption(),
    kits: array().optional(),
    items: array().optional(),
    ...(vestra
      ? {
          observation: string().nullable().optional(),
          patientName: string().required(),
          patientBirthDate: string().required(),
          patientMotherName: string().required(),
        }
      : {}),
  };
  return labeledSchema(shape);
}

export interface ClientLabels {
  name: { label: string; placeholder: string };
  surgeryType: { label: string; placeholder: string };
  description: { key: 'description' | 'observation'; label: string; placeholder: string };
}

/** The name, type and description labels of the client; any client but DAVRO and VESTRA uses the default. */
export function clientSurgeryLabels(client: string | undefined = loadedClient): ClientLabels {
  const typeOf = (entity: string) => ({
    label: entity,
    placeholder: selectTypePlaceholder('label:one:masc', `label:${entity}`),
  });
  const labels: ClientLabels = {
    name: { label: 'surgeryName', placeholder: T('label:surgeryName') },
    surgeryType: typeOf('surgeryType'),
    description: {
      key: 'description',
      label: 'surgeryDescription',
      placeholder: T('placeholder:insertShortDescription'),
    },
  };
  if (isDavroClient(client)) labels.name = { label: 'patientName', placeholder: T('label:patientName') };
  if (isVestraClient(client)) {
    labels.name = { label: 'procedureName', placeholder: T('label:procedureName') };
    labels.surgeryType = typeOf('procedureType');
    labels.description = { key: 'observation', label: 'observation', placeholder: T('placeholder:observationHint') };
  }
  return labels;
}
