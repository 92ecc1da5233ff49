import { Box, Flex } from '@web/foundation/ui';
import { useEffect, useState } from 'react';
import {
  EntityList,
  FieldErrorText,
  ImageCard,
  SearchInput,
  useFilterContext,
  useFormContext,
  useTabsContext,
  ViewModeToggle,
  type MaterialRecord,
} from '@web/controls';
import { EntityType, T } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import type { KitFormValues } from '../forms/schemas';
import { entriesWeight, useKitWeighing } from '../edit/kitWeighing';
import { AddKitItemDialog } from './AddKitItemDialog';
import { EditKitItemDialog } from './EditKitItemDialog';
import { KitItemsHint } from './KitItemsHint';
import { entryProblem, useKitItemsState } from './useKitItemsState';

/** The save of a kit's tab: refused while the kit lacks a package and an entry that is not one, or an entry breaks a rule. */
export function useKitSaveGate(canProceed: boolean) {
  const { setIsNextButtonDisabled } = useTabsContext();
  useEffect(() => setIsNextButtonDisabled(!canProceed), [canProceed, setIsNextButtonDisabled]);
}

/** Whenever the entries weigh other than when the kit was last weighed, the kit must be weighed again. */
function useNeedToWeight() {
  const { form } = useFormContext<KitFormValues>();
  const { weighedEntriesWeight } = useKitWeighing();
  const { finishedItems } = useKitItemsState();
  const weight = entriesWeight(finishedItems.map(({ entry }) => entry));
  useEffect(() => {
    const need = weight !== weighedEntriesWeight;
    if (Boolean(form.getValues('needToWeight')) !== need) form.setValue('needToWeight', need);
  }, [weight, weighedEntriesWeight, form]);
}

export function KitItemsTab() {
  const { searchTerm, handleSearchChange } = useFilterContext();
  const { finishedItems, canProceed, invalidCount, deleteEntry } = useKitItemsState();
  const [deleting, setDeleting] = useState<number>();
  const [editing, setEditing] = useState<number>();
  useKitSaveGate(canProceed && invalidCount === 0);
  useNeedToWeight();

  const term = searchTerm.trim().toLowerCase();
  const shown = finishedItems.filter(({ entry }) => (entry.name ?? '').toLowerCase().includes(term));
  const previews = shown.map(({ entry }) => ({ name: entry.name, photo: entry.photo }));
  // Each entry as a list record, known by its position in the kit's entries.
  const records = shown.map(({ entry, index }): MaterialRecord => ({
    id: index,
    name: entry.name,
    photo: entry.photo,
    barcode: entry.barcode,
    entity: EntityType.KIT_ITEM,
    itemType: (entry.isPackage ? entry.packageType : entry.itemType)?.label,
  }));

  return (
    <Flex direction="column" gap="4" px="6" pt="4" w="full" data-kit-items-tab>
      <Flex gap="4" align="center">
        <SearchInput handleSearchChange={handleSearchChange} />
        <ViewModeToggle />
      </Flex>
      {/* The list scrolls; the search, the add button and the hint stay in sight above the footer. */}
      <Box maxH="min(66.5dvh, calc(100dvh - 26rem))" overflowY="auto" px="2" data-kit-items-list>
        <EntityList
          entity={EntityType.KIT_ITEM}
          data={records}
          handleEdit={(position) => setEditing(shown[position]?.index)}
          cardElement={(record, position) => {
            const problem = entryProblem(shown[position].entry);
            return (
              <Box data-entry={record.id}>
                <ImageCard
                  w="full"
                  maxW="none"
                  index={position}
                  image={record.photo || '/img/placeholder.svg'}
                  title={record.name}
                  withQRCode={Boolean(record.barcode)}
                  previewItems={previews}
                  onDelete={() => setDeleting(record.id)}
                  onEdit={() => setEditing(record.id)}
                  boxShadow={problem ? '0 0 0 2px var(--colors-red-500)' : undefined}
                />
                {/* The rule it breaks, as the form would show it on the field. */}
                {problem && <FieldErrorText error={{ message: problem }} />}
              </Box>
            );
          }}
        />
      </Box>
      <Flex align="center" gap="4" pb="2" wrap="wrap">
        <Box flex="1" minW="16rem">
          <KitItemsHint count={finishedItems.length} canProceed={canProceed} invalidCount={invalidCount} />
        </Box>
        <AddKitItemDialog />
      </Flex>
      <ErrorDialog
        open={deleting !== undefined}
        title={T('action:delete', { label: T('entity:item') })}
        message={T('action:deleteConfirmationWithEntity', { entity: T('entity:item') })}
        closeButtonLabel="back"
        confirmButtonLabel={T('action:delete')}
        onClose={() => setDeleting(undefined)}
        onConfirm={() => {
          if (deleting !== undefined) deleteEntry(deleting);
          setDeleting(undefined);
        }}
      />
      {editing !== undefined && <EditKitItemDialog indexItem={editing} onClose={() => setEditing(undefined)} />}
    </Flex>
  );
}
