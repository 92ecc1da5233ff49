import { Box, Flex, Spinner } from '@web/foundation/ui';
import { useState } from 'react';
import { LuPlus } from 'react-icons/lu';
import { Navigate, useNavigate } from 'react-router';
import { T, useSessionContext } from '@web/foundation';
import {
  AppDialog,
  BackBar,
  DialogFooter,
  ErrorDialog,
  PrimaryButton,
  SecondaryButton,
  SuccessDialog,
} from '@web/frame';
import {
  commonOrderOptions,
  EntityList,
  FilterProvider,
  FilterSelect,
  FilterTags,
  kitFilterOptions,
  kitFilterOptionsWithSpecialty,
  ListHeader,
  ListTotal,
  ReadFailed,
  useFilterContext,
  useFilteredList,
  type OrderOption,
} from '@web/controls';
import {
  ItemsWithPaginationDocument,
  KitsWithPaginationDocument,
  useDeleteItem,
  useDeleteKit,
} from '../api/stockLists';
import { ItemStockPanel, KitStockPanel } from '../components/StockPanels';
import { useOnceAtATime } from '../components/useOnceAtATime';

export const StockListDialogState = { DETAILS: 'details', DELETE: 'delete', SUCCESS: 'success' } as const;
type DialogState = (typeof StockListDialogState)[keyof typeof StockListDialogState];

const order = (value: string, query: Record<string, unknown>): OrderOption => ({
  value,
  query,
  label: T(`placeholder:order:${value}`),
});

export const kitStockOrderOptions: Record<string, OrderOption> = {
  ...commonOrderOptions,
  kitItemsAsc: order('kitItemsAsc', { kitItems: { _count: 'asc' } }),
  kitItemsDesc: order('kitItemsDesc', { kitItems: { _count: 'desc' } }),
};

export const itemLinkTypeOptions = [
  { value: 'normal', label: 'placeholder:itemsType:normal', query: { linkedItem: { is: null } } },
  { value: 'linkedItems', label: 'placeholder:itemsType:linked', query: { linkedItem: { isNot: null } } },
];

type Kind = 'kit' | 'item';

/** The item list's choice between plain items and items with linked items, inside the filter dialog. */
function ItemTypeSelect() {
  const { selectedFilters, applyFilters } = useFilterContext();
  const options = itemLinkTypeOptions.map((option) => ({ ...option, label: T(option.label) }));
  return (
    <FilterSelect
      name="itemType"
      label="itemType"
      placeholder={T('label:itemType')}
      options={options}
      defaultValue={selectedFilters.itemType?.[0]?.value}
      onChange={(chosen) => {
        const option = options.find((entry) => entry.value === chosen.value);
        if (option) applyFilters({ itemType: [option] });
      }}
    />
  );
}

function StockList({ kind, light }: { kind: Kind; light?: boolean }) {
  const navigate = useNavigate();
  const document = kind === 'kit' ? KitsWithPaginationDocument : ItemsWithPaginationDocument;
  const list = useFilteredList(document);
  const { isDialogFilterOpen } = useFilterContext();
  const [selected, setSelected] = useState<{ id: number; state: DialogState }>();
  const deleteKit = useDeleteKit();
  const deleteItem = useDeleteItem();
  const { run, busy } = useOnceAtATime();
  const entity = kind === 'kit' ? 'Kit' : 'Item';
  const clear = () => setSelected(undefined);

  const remove = () =>
    run(async () => {
      if (!selected) return;
      try {
        await (kind === 'kit' ? deleteKit : deleteItem).mutateAsync({ id: selected.id });
        setSelected({ ...selected, state: StockListDialogState.SUCCESS });
        void list.query.refetch();
      } catch (error) {
        console.error(error);
      }
    });

  return (
    <Flex direction="column" gap="4" w="full" p="6" data-stock-list={kind}>
      <BackBar title={T('common:entityInArsenal', { entity: T(kind === 'kit' ? 'label:kits' : 'label:items') })}>
        <SecondaryButton aria-label="register" onClick={() => void navigate('/home/register-select-view')}>
          <LuPlus />
        </SecondaryButton>
      </BackBar>
      <ListHeader showTags={false} entityLabel={kind} withViewModeSelector>
        {kind === 'item' && <ItemTypeSelect />}
      </ListHeader>
      <Flex justify="space-between" align="center" gap="4" wrap="wrap">
        <FilterTags entityLabel={kind} />
        {/* Loading until the first answer; a failed read says so below and shows no total. */}
        {(list.data !== undefined || !list.isError) && (
          <Box ms="auto" data-stock-total>
            <ListTotal entity={`${kind}WithCount`} count={list.data === undefined ? undefined : list.total} />
          </Box>
        )}
      </Flex>
      {list.isError && list.data === undefined ? (
        <ReadFailed onRetry={() => void list.query.refetch()} />
      ) : list.isLoading && !isDialogFilterOpen ? (
        <Flex justify="center" py="20">
          <Spinner size="xl" />
        </Flex>
      ) : (
        <EntityList
          entity={entity}
          data={list.rows}
          withPagination
          handleSelect={(id) => setSelected({ id, state: StockListDialogState.DETAILS })}
        />
      )}
      <AppDialog open={selected?.state === StockListDialogState.DETAILS} noCloseIcon animation={false} onClose={clear}>
        {selected && (
          <Flex w="full" data-stock-details={selected.id}>
            {kind === 'kit' ? (
              <KitStockPanel id={selected.id} onClose={clear} />
            ) : (
              <ItemStockPanel id={selected.id} onClose={clear} />
            )}
          </Flex>
        )}
        <DialogFooter>
          {!light && (
            <SecondaryButton
              colorPalette="red"
              onClick={() => selected && setSelected({ ...selected, state: StockListDialogState.DELETE })}
            >
              {T('action:delete')}
            </SecondaryButton>
          )}
          <SecondaryButton onClick={clear}>{T('action:leave')}</SecondaryButton>
          {!light && (
            <PrimaryButton onClick={() => selected && void navigate(`/edit/${kind}/${selected.id}`)}>
              {T('action:edit')}
            </PrimaryButton>
          )}
        </DialogFooter>
      </AppDialog>
      <ErrorDialog
        open={selected?.state === StockListDialogState.DELETE}
        noCloseIcon
        animation={false}
        title={T('action:delete', { label: T(`entity:${kind}`) })}
        message={T('action:deleteConfirmation', { label: T(`entity:${kind}`) })}
        closeButtonLabel="cancel"
        confirmButtonLabel="delete"
        disabledConfirmButton={busy}
        // Cancelling the deletion leaves the details too: back to the list with nothing chosen.
        onClose={clear}
        onConfirm={remove}
      />
      <SuccessDialog
        open={selected?.state === StockListDialogState.SUCCESS}
        noCloseIcon
        noConfirmButton
        animation={false}
        title={T('success:entityDeleted:title', { entity })}
        message={T('success:entityDeleted:message', { entity })}
        closeButtonLabel="leave"
        onClose={clear}
      />
    </Flex>
  );
}

function useIsLightProfile() {
  const { currentProfile } = useSessionContext();
  return (currentProfile?.modules ?? []).some((module) => module.path === '/stock-list-light');
}

function StockListRoute({ kind, light }: { kind: Kind; light?: boolean }) {
  const mustBeLight = useIsLightProfile();
  if (!light && mustBeLight) return <Navigate to={`/stock-list-light/${kind}s`} replace />;
  return (
    <FilterProvider
      filterOptions={kind === 'kit' ? kitFilterOptionsWithSpecialty() : kitFilterOptions()}
      orderOptions={kind === 'kit' ? kitStockOrderOptions : commonOrderOptions}
      // Newest changes first, as the list opens.
      openingOrder={commonOrderOptions.updatedAtDesc}
    >
      <StockList kind={kind} light={light} />
    </FilterProvider>
  );
}

export const KitStockListRoute = ({ light }: { light?: boolean }) => <StockListRoute kind="kit" light={light} />;
export const ItemStockListRoute = ({ light }: { light?: boolean }) => <StockListRoute kind="item" light={light} />;
