// Between the server's records and the forms, both ways.
import type { UseFormReturn } from 'react-hook-form';
import {
  optionToId,
  pickSchemaFields,
  toOptionOrDefault,
  type ItemRecord,
  type KitItemRecord,
  type KitRecord,
  type NamedRef,
  type Option,
} from '@web/controls';
import { imageToDataUrl, loadedLocationId } from '@web/foundation';
import type { EquipmentInput, EquipmentRecord, ItemInput, KitInput, KitItemInput } from '../api/records';
import {
  itemSchema,
  kitSchema,
  type EquipmentFormValues,
  type ItemFormValues,
  type KitFormValues,
  type KitItemFormValues,
} from './schemas';

export const EQUIPMENT_DEFAULT_PICTURE = '/img/equipment-default.png';

const locationId = () => (loadedLocationId === undefined ? undefined : Number(loadedLocationId));

/**
 * A stored picture as a data URL; none stays none and nothing is fetched. One that cannot be fetched
 * leaves the form without it rather than the record unopenable; an update then leaves the stored one.
 */
async function pictureOf(path: string | null | undefined): Promise<string | undefined> {
  if (!path) return undefined;
  try {
    return await imageToDataUrl(path);
  } catch (error) {
    console.error(error);
    return undefined;
  }
}

/** A lookup the record holds; one read back without its name still shows as chosen. */
const toOption = (ref?: NamedRef | null) => (ref ? toOptionOrDefault(ref) : undefined);

const idOf = (option: Option | null | undefined) => (option ? optionToId(option) : undefined);

function withoutUndefined<T extends object>(value: T): T {
  return Object.fromEntries(Object.entries(value).filter(([, field]) => field !== undefined)) as T;
}

export const ItemFormMapper = {
  async toFormFormat(record?: ItemRecord | null): Promise<ItemFormValues> {
    if (!record) return {};
    const { arsenalType, sterilizationType, itemType, photo, linkedItem: _linked, ...rest } = record;
    return withoutUndefined({
      ...(rest as ItemFormValues),
      barcode: record.barcode ?? null,
      description: record.description ?? undefined,
      supplier: record.supplier ?? undefined,
      doctor: record.doctor ?? undefined,
      name: record.name ?? undefined,
      photo: await pictureOf(photo),
      arsenalType: toOption(arsenalType),
      sterilizationType: toOption(sterilizationType),
      itemType: toOption(itemType),
    });
  },

  toApiFormat(values: ItemFormValues, id?: number, nested = false): ItemInput {
    const { arsenalType, sterilizationType, itemType, linkedItems, ...rest } = values;
    const fields = pickSchemaFields(itemSchema, rest as Record<string, unknown>) as Partial<ItemInput>;
    delete fields.id;
    const input = withoutUndefined({
      ...fields,
      id,
      barcode: values.barcode ?? null,
      arsenalTypeId: idOf(arsenalType),
      sterilizationTypeId: idOf(sterilizationType),
      itemTypeId: idOf(itemType),
      locationId: locationId(),
    }) as ItemInput;
    if (!nested && linkedItems?.length)
      input.linkedItems = linkedItems.map((linked) => ItemFormMapper.toApiFormat(linked, undefined, true));
    return input;
  },
};

export const KitItemFormMapper = {
  async toFormFormat(record: KitItemRecord): Promise<KitItemFormValues> {
    const { id: _id, itemType, packageType, photo, ...rest } = record;
    return withoutUndefined({
      ...(rest as KitItemFormValues),
      photo: await pictureOf(photo),
      isPackage: Boolean(record.isPackage),
      itemType: toOption(itemType),
      packageType: toOption(packageType),
      isFinished: true,
    });
  },

  /** Only the type that matches the entry's kind is sent: a package has a package type, else an item type. */
  toApiFormat(entry: KitItemFormValues): KitItemInput {
    const { itemType, packageType, isPackage, isFinished: _finished, ...rest } = entry;
    const packaged = Boolean(isPackage);
    return withoutUndefined({
      ...(rest as KitItemInput),
      itemTypeId: packaged ? undefined : idOf(itemType),
      packageTypeId: packaged ? idOf(packageType) : undefined,
      isPackage: packaged,
    });
  },
};

export const KitFormMapper = {
  async toFormFormat(record?: KitRecord | null): Promise<KitFormValues> {
    if (!record) return {};
    const declared = pickSchemaFields(kitSchema, record) as KitFormValues & Record<string, unknown>;
    const kitItems = await Promise.all((record.kitItems ?? []).map((entry) => KitItemFormMapper.toFormFormat(entry)));
    const values: KitFormValues = {
      ...declared,
      description: record.description ?? undefined,
      initialWeight: record.initialWeight ?? 0,
      finalWeight: record.finalWeight ?? 0,
      needToWeight: false,
      photo: await pictureOf(record.photo),
      sterilizationType: toOption(record.sterilizationType),
      medicalSpecialty: toOption(record.medicalSpecialty),
      arsenalType: toOption(record.arsenalType),
      kitItems,
    };
    return withoutUndefined(values);
  },

  /** Only the finished entries belong to the kit: an entry left half done is never sent. */
  toApiFormat(values: KitFormValues, id?: number): KitInput {
    const {
      sterilizationType,
      medicalSpecialty,
      arsenalType,
      kitItems,
      needToWeight: _weigh,
      id: _ownId,
      ...rest
    } = values;
    return withoutUndefined({
      ...(rest as Omit<KitInput, 'kitItems'>),
      id,
      description: rest.description ?? '',
      sterilizationTypeId: idOf(sterilizationType),
      medicalSpecialtyId: idOf(medicalSpecialty),
      arsenalTypeId: idOf(arsenalType),
      locationId: locationId(),
      kitItems: (kitItems ?? [])
        .filter((entry) => entry.isFinished)
        .map((entry) => KitItemFormMapper.toApiFormat(entry)),
    }) as KitInput;
  },

  /**
   * The draft keeps the finished entries and the unfinished ones that pass their own validation. A
   * finished entry is part of the kit even when a rule fails (a weight of 0 read from the server):
   * dropping it would save the kit without it.
   */
  async toIndexDBFormat(form: UseFormReturn<KitFormValues>): Promise<KitFormValues> {
    const values = form.getValues();
    if (!values.kitItems) return values;
    const kept: KitItemFormValues[] = [];
    for (const [index, entry] of values.kitItems.entries()) {
      if (entry.isFinished || (await form.trigger(`kitItems.${index}` as never))) kept.push(entry);
    }
    return { ...values, kitItems: kept };
  },
};

export const EquipmentFormMapper = {
  async toFormFormat(record?: EquipmentRecord | null): Promise<EquipmentFormValues> {
    if (!record) return {};
    const { photo, sterilizationType, ...rest } = record;
    return withoutUndefined({
      ...(rest as EquipmentFormValues),
      name: record.name ?? undefined,
      license: record.license ?? undefined,
      lastBatch: record.lastBatch ?? undefined,
      photo: await pictureOf(photo),
      sterilizationType: toOption(sterilizationType),
    });
  },

  toApiFormat(values: EquipmentFormValues, id?: number): EquipmentInput {
    const { sterilizationType, createdAt: _created, equipmentBatches: _batches, id: _ownId, ...rest } = values;
    return withoutUndefined({
      ...(rest as EquipmentInput),
      id,
      lastBatch: Number(rest.lastBatch),
      sterilizationTypeId: idOf(sterilizationType) as number,
    });
  },
};

/** The creation of an equipment: its picture (the default one, too) always goes as a data URL. */
export async function equipmentCreationInput(values: EquipmentFormValues): Promise<EquipmentInput> {
  const input = EquipmentFormMapper.toApiFormat(values);
  const photo = values.photo || EQUIPMENT_DEFAULT_PICTURE;
  return { ...input, photo: photo.startsWith('data:') ? photo : await imageToDataUrl(photo) };
}

/** An update leaves the picture out when it is the one that was loaded. */
export function equipmentUpdateInput(
  values: EquipmentFormValues,
  loaded: EquipmentFormValues,
  id: number,
): EquipmentInput {
  const input = EquipmentFormMapper.toApiFormat(values, id);
  if (input.photo === loaded.photo) delete input.photo;
  return input;
}

export function kitUpdateInput(values: KitFormValues, loaded: KitFormValues, id: number): KitInput {
  const input = KitFormMapper.toApiFormat(values, id);
  if (input.photo === loaded.photo) delete input.photo;
  return input;
}

/** Items always send their picture again, changed or not. */
export function itemUpdateInput(values: ItemFormValues, id: number): ItemInput {
  const { weight: _none, ...input } = ItemFormMapper.toApiFormat({ ...values, linkedItems: undefined }, id);
  return input;
}
