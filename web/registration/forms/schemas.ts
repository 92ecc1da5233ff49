// Validation of the item, kit item, kit and equipment forms.
import { array, boolean, mixed, number, string, type Schema } from 'yup';
import { labeledSchema, optionSchema, type Option } from '@web/controls';

// A weight that was taken is a reading above zero: 0 is an empty sensor, below zero needs a tare.
const weight = () =>
  number()
    .transform((value: number) => (Number.isNaN(value) ? undefined : value))
    .moreThan(0);

// A default changes a rule's flags, which the labelled shape does not take as they are.
const withDefault = (rule: Schema, value: unknown) => rule.default(value as never);

const itemShape = {
  barcode: string().nullable(),
  name: string().required(),
  description: string(),
  supplier: string().required(),
  doctor: string().required(),
  weight: weight(),
  photo: string(),
  sterilizationType: optionSchema,
  itemType: optionSchema,
  arsenalType: optionSchema,
};

export const linkedItemSchema = labeledSchema(itemShape);

export const itemSchema = labeledSchema({ ...itemShape, linkedItems: array().of(linkedItemSchema) });

// Built once: the form checks every entry of the kit on each key, and a branch built per entry costs a copy.
const requiredOption = optionSchema.required();
const optionalOption = optionSchema.nullable().notRequired().default(undefined);

export const kitItemSchema = labeledSchema({
  barcode: string().nullable(),
  name: string().required(),
  shortName: string().nullable(),
  photo: string(),
  weight: weight(),
  isPackage: withDefault(boolean(), false),
  isFinished: withDefault(boolean(), false),
  itemType: mixed<Option>().when('isPackage', {
    is: true,
    then: () => optionalOption,
    otherwise: () => requiredOption,
  }),
  packageType: mixed<Option>().when('isPackage', {
    is: true,
    then: () => requiredOption,
    otherwise: () => optionalOption,
  }),
});

export const kitSchema = labeledSchema({
  barcode: string().required(),
  name: string().required(),
  description: string(),
  supplier: string().required(),
  doctor: string().required(),
  initialWeight: withDefault(number(), 0),
  finalWeight: withDefault(number(), 0),
  photo: string(),
  needToWeight: boolean().nullable(),
  sterilizationType: optionSchema.required(),
  medicalSpecialty: optionSchema.required(),
  arsenalType: optionSchema.required(),
  kitItems: array().of(kitItemSchema),
});

export const EQUIPMENT_LAST_BATCH_MAX = 2147483647;

export const equipmentSchema = labeledSchema({
  name: string().required().max(70),
  sterilizationType: optionSchema.required(),
  license: string().required().max(70),
  lastBatch: number()
    .transform((value: number) => (Number.isNaN(value) ? undefined : value))
    .required()
    .integer()
    .min(1)
    .max(EQUIPMENT_LAST_BATCH_MAX),
  photo: string(),
});

export interface ItemFormValues {
  id?: number;
  barcode?: string | null;
  name?: string;
  description?: string;
  supplier?: string;
  doctor?: string;
  weight?: number;
  photo?: string;
  sterilizationType?: Option;
  itemType?: Option;
  arsenalType?: Option;
  linkedItems?: ItemFormValues[];
}

export interface KitItemFormValues {
  barcode?: string | null;
  name?: string;
  shortName?: string | null;
  photo?: string;
  weight?: number;
  isPackage?: boolean;
  isFinished?: boolean;
  itemType?: Option | null;
  packageType?: Option | null;
}

export interface KitFormValues {
  id?: number;
  barcode?: string;
  name?: string;
  description?: string;
  supplier?: string;
  doctor?: string;
  initialWeight?: number;
  finalWeight?: number;
  photo?: string;
  needToWeight?: boolean | null;
  sterilizationType?: Option;
  medicalSpecialty?: Option;
  arsenalType?: Option;
  kitItems?: KitItemFormValues[];
}

export interface EquipmentFormValues {
  id?: number;
  name?: string;
  sterilizationType?: Option;
  license?: string;
  lastBatch?: number;
  photo?: string;
  createdAt?: string | null;
  equipmentBatches?: unknown[] | null;
}
