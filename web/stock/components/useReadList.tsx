// The list a stock flow reads codes into, kept in its form under one field: read one code at a time,
// each code at most once; every read and removal takes the stored value, never a render's copy, so two
// reads in a row both land.
import { type BoxProps } from 'styled-system/jsx';
import { Box, Text } from '@web/foundation/ui';
import type { ReactNode } from 'react';
import { MaterialList, readCountLabel, useFormContext, useStepperContext, type MaterialRecord } from '@web/controls';
import { T } from '@web/foundation';
import { DialogFooterLabel, PageTitle } from '@web/frame';
import type { ListedMaterial } from '../model/materialList';

export interface ReadListOptions {
  /** Plural keys of the count label ("1 Kit lido e 2 Itens lidos"). */
  kitKey?: string;
  itemKey?: string;
}

export function useReadList<M extends ListedMaterial>(
  field: string,
  { kitKey = 'plural:kitReadWithCount', itemKey = 'plural:itemReadWithCount' }: ReadListOptions = {},
) {
  const { form } = useFormContext<Record<string, M[]>>();
  const entities = form.watch(field) ?? [];
  const current = () => form.getValues(field) ?? [];
  const set = (list: M[]) => form.setValue(field, list, { shouldValidate: true });
  const isRead = (barcode: string | null | undefined) =>
    !!barcode && current().some((entry) => entry.barcode === barcode);
  return {
    entities,
    length: entities.length,
    countLabel: readCountLabel(entities, kitKey, itemKey),
    current,
    set,
    isRead,
    /** Adds a material not in the list yet; false when its code was read before. */
    add: (material: M) => {
      if (isRead(material.barcode)) return false;
      set([...current(), material]);
      return true;
    },
    /** Removes the entry at `index`; what is left in the list. */
    remove: (index: number) => {
      const list = [...current()];
      list.splice(index, 1);
      set(list);
      return list.length;
    },
  };
}

/**
 * The count under a read list, above the step's footer buttons. A function, not a component: the
 * step's dialog finds the label among its direct children.
 */
export function readListFooter(length: number, label: string, green?: boolean) {
  return (
    <DialogFooterLabel>
      <Text textAlign="center" color={green ? 'green.500' : undefined} data-footer-label>
        {length > 0 ? <b>{label}</b> : T('plural:noneKitOrItemRead')}
      </Text>
    </DialogFooterLabel>
  );
}

/** The read list with a delete on each entry; the list emptied goes back a step, to read again. */
export function ReadListEntries({
  list,
  title,
  ...boxProps
}: { list: Pick<ReturnType<typeof useReadList>, 'entities' | 'remove'>; title?: ReactNode } & BoxProps) {
  const { goToPrevStep } = useStepperContext();
  return (
    <Box w="full" px="10" {...boxProps}>
      {title !== undefined && <PageTitle mb="6">{title}</PageTitle>}
      <MaterialList
        entities={list.entities as MaterialRecord[]}
        onDelete={(index) => {
          if (list.remove(index) === 0) goToPrevStep();
        }}
      />
    </Box>
  );
}
