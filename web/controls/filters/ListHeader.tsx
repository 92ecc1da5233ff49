import { Box, Button, Flex, IconButton, Spinner, Text } from '@web/foundation/ui';
import { useEffect, useState, type ReactNode } from 'react';
import { LuColumns2, LuEllipsis, LuFilter, LuLayoutGrid, LuTable } from 'react-icons/lu';
import { T, useServerQuery } from '@web/foundation';
import { AppDialog, DialogFooter, DialogFooterLabel, InfoTag, PrimaryButton, SecondaryButton } from '@web/frame';
import { object } from 'yup';
import { FormContainer } from '../form/FormContainer';
import { CheckboxCard } from '../lists/CheckboxCard';
import { FilterSelect } from './FilterSelect';
import { useFilterContext, type ListViewMode } from './FilterContext';
import { SearchInput } from './SearchInput';
import type { LookupDocument } from '../lookups/lookupDocument';
import type { FilterDefinition, SelectedFilters, SelectedOption } from './where';

const viewModeIcons: Record<ListViewMode, ReactNode> = {
  GRID3: <LuLayoutGrid />,
  GRID2: <LuColumns2 />,
  TABLE: <LuTable />,
};

export function ViewModeToggle() {
  const { viewMode, toggleViewMode } = useFilterContext();
  return (
    <IconButton
      aria-label="Toggle view mode"
      variant="outline"
      size="2xl"
      data-view-mode={viewMode}
      onClick={toggleViewMode}
    >
      {viewModeIcons[viewMode]}
    </IconButton>
  );
}

function hasAnySelection(selected: SelectedFilters): boolean {
  return Object.values(selected).some((options) => options?.length);
}

export function ListSearchBar({ withViewModeSelector }: { withViewModeSelector?: boolean }) {
  const { handleSearchChange, searchBarProps, toggleDialogFilter, selectedFilters, selectedOrderBy } =
    useFilterContext();
  const active = hasAnySelection(selectedFilters) || Boolean(selectedOrderBy);
  return (
    <Flex gap="4" align="center" w="full">
      <SearchInput handleSearchChange={handleSearchChange} {...searchBarProps} />
      <IconButton aria-label="Filter" size="2xl" variant={active ? 'solid' : 'outline'} onClick={toggleDialogFilter}>
        <LuFilter />
      </IconButton>
      {withViewModeSelector && <ViewModeToggle />}
    </Flex>
  );
}

function filterLabel(definitions: FilterDefinition[], name: string, entity?: string): string {
  const definition = definitions.find((entry) => entry.name === name);
  return definition?.label ? T(`label:${definition.label}`, { entity }) : name;
}

export function FilterTags({ entityLabel }: { entityLabel?: string }) {
  const { selectedFilters, selectedOrderBy, filterOptions, removeFilter, clearFilters, toggleDialogFilter } =
    useFilterContext();
  const tags = Object.entries(selectedFilters).flatMap(([name, options]) =>
    (options ?? []).map((option) => ({ name, option })),
  );
  return (
    // The row keeps its height while empty, so the list does not jump; a short screen cannot spare it.
    <Flex gap="2" align="center" wrap="nowrap" minH="10" _shortScreen={{ minH: '0' }} data-filter-tags>
      {selectedOrderBy && (
        <InfoTag data-order-tag>
          {T('label:order')}: <b>{T(`placeholder:order:${selectedOrderBy.value}`)}</b>
        </InfoTag>
      )}
      {tags.slice(0, 2).map(({ name, option }) => (
        <InfoTag
          key={`${name}-${String(option.value)}`}
          data-filter-tag={name}
          onClose={() => removeFilter(name, option.value)}
        >
          {filterLabel(filterOptions, name, entityLabel)}: <b>{option.label}</b>
        </InfoTag>
      ))}
      {tags.length > 2 && (
        <IconButton aria-label="More filters" size="sm" variant="ghost" onClick={toggleDialogFilter}>
          <LuEllipsis />
        </IconButton>
      )}
      {tags.length > 0 && (
        <Button variant="plain" ms="auto" onClick={clearFilters}>
          {T('action:clear', { label: T('label:query') })}
        </Button>
      )}
    </Flex>
  );
}

function FilterOptionPicker({
  definition,
  chosen,
  onChange,
}: {
  definition: FilterDefinition;
  chosen: SelectedOption[];
  onChange: (options: SelectedOption[]) => void;
}) {
  const [search, setSearch] = useState('');
  // Without a lookup the query stays disabled, so the empty text is never sent.
  const lookup = useServerQuery(definition.query ?? ('' as LookupDocument), definition.variables, {
    enabled: Boolean(definition.query),
  });
  const records = lookup.data ?? [];
  const shown = records.filter((record) => record.name.toLowerCase().includes(search.toLowerCase()));
  const isChosen = (id: number) => chosen.some((option) => option.id === id || option.value === id);
  const present = chosen.filter((option) =>
    records.some((record) => record.id === option.id || record.id === option.value),
  );
  return (
    <Flex direction="column" gap="4" data-option-picker={definition.name}>
      <Text fontSize="2xl">{T(`label:${definition.label ?? definition.name}`, { entity: 'Kit' })}:</Text>
      <SearchInput handleSearchChange={setSearch} />
      <Flex gap="2" wrap="wrap">
        {present.map((option) => (
          <InfoTag key={String(option.value)} onClose={() => onChange(chosen.filter((entry) => entry !== option))}>
            {option.label}
          </InfoTag>
        ))}
        {chosen.length > 0 && (
          <Button variant="plain" onClick={() => onChange([])}>
            {T('action:clear', { label: T('label:query').toLowerCase() })}
          </Button>
        )}
      </Flex>
      {lookup.isLoading && <Spinner />}
      {lookup.isError && <Text color="red.500">{T('error:loadData')}</Text>}
      <Flex direction="column" gap="3">
        {shown.map((record) => (
          <CheckboxCard
            key={record.id}
            colorPalette="green"
            icon={<span />}
            checked={isChosen(record.id)}
            onCheckedChange={() =>
              onChange(
                isChosen(record.id)
                  ? chosen.filter((option) => option.id !== record.id && option.value !== record.id)
                  : [...chosen, { ...record, value: record.id, label: record.name }],
              )
            }
          >
            {record.name}
          </CheckboxCard>
        ))}
      </Flex>
    </Flex>
  );
}

export function FilterDialog({ entityLabel, children }: { entityLabel?: string; children?: ReactNode }) {
  const {
    isDialogFilterOpen,
    toggleDialogFilter,
    filterOptions,
    selectedFilters,
    applyFilters,
    clearFilters,
    orderOptions,
    selectedOrderBy,
    applyOrderBy,
    noOrderField,
  } = useFilterContext();
  const [picking, setPicking] = useState<FilterDefinition>();
  const [draft, setDraft] = useState<SelectedOption[]>([]);
  useEffect(() => {
    if (!isDialogFilterOpen) setPicking(undefined);
  }, [isDialogFilterOpen]);
  const count = Object.values(selectedFilters).reduce((sum, options) => sum + (options?.length ?? 0), 0);
  const orders = Object.values(orderOptions).map((option) => ({ value: option.value, label: option.label }));

  const close = () => {
    setPicking(undefined);
    if (isDialogFilterOpen) toggleDialogFilter();
  };
  let content: ReactNode;
  let secondary: ReactNode;
  let primary: ReactNode;
  if (picking) {
    content = <FilterOptionPicker definition={picking} chosen={draft} onChange={setDraft} />;
    secondary = <SecondaryButton onClick={() => setPicking(undefined)}>{T('action:leave')}</SecondaryButton>;
    primary = (
      <PrimaryButton
        onClick={() => {
          applyFilters({ [picking.name]: draft });
          setPicking(undefined);
        }}
      >
        {T('action:save')}
      </PrimaryButton>
    );
  } else {
    content = (
      <Flex direction="column" gap="6" data-filter-dialog>
        <Text fontSize="3xl" fontWeight="bold">
          {T('action:filter')}
        </Text>
        {filterOptions.map((definition) => {
          const options = selectedFilters[definition.name] ?? [];
          return (
            <Box key={definition.name} data-filter-field={definition.name}>
              <Text fontSize="xl">{T(`label:${definition.label ?? definition.name}`, { entity: entityLabel })}:</Text>
              <Button
                variant="outline"
                w="full"
                disabled={definition.isDisabled}
                opacity={definition.isDisabled ? 0.5 : 1}
                onClick={() => {
                  setDraft(options);
                  setPicking(definition);
                }}
              >
                {definition.placeholder}
              </Button>
              <Flex gap="2" mt="2" wrap="wrap">
                {options.slice(0, 5).map((option) => (
                  <InfoTag key={String(option.value)}>{option.label}</InfoTag>
                ))}
                {options.length > 5 && <InfoTag>...</InfoTag>}
              </Flex>
            </Box>
          );
        })}
        <FormContainer
          formSchema={object({ where: object(), order: object() })}
          defaultValues={{
            order: selectedOrderBy ? { value: selectedOrderBy.value, label: selectedOrderBy.label } : undefined,
          }}
        >
          {children}
          {!noOrderField && (
            <FilterSelect
              name="order"
              label="order"
              placeholder={T('placeholder:selectType', { article: T('label:one:fem'), entity: T('label:order') })}
              options={orders}
              defaultValue={selectedOrderBy?.value}
              onChange={(option) => {
                const chosen = orderOptions[String(option.value)];
                if (chosen) applyOrderBy(chosen);
              }}
            />
          )}
        </FormContainer>
      </Flex>
    );
    secondary = (
      <SecondaryButton
        onClick={() => {
          clearFilters();
          close();
        }}
      >
        {T('action:clear', { label: T('label:filter') })}
      </SecondaryButton>
    );
    primary = <PrimaryButton onClick={close}>{T('action:filter')}</PrimaryButton>;
  }

  return (
    <AppDialog open={isDialogFilterOpen} onClose={close}>
      {content}
      <DialogFooterLabel>
        <Text data-selected-count>
          {count > 0 && <b>{count} </b>}
          {T('plural:selectedItems', { count })}
        </Text>
      </DialogFooterLabel>
      <DialogFooter>
        {secondary}
        {primary}
      </DialogFooter>
    </AppDialog>
  );
}

export interface ListHeaderProps {
  showTags?: boolean;
  entityLabel?: string;
  withViewModeSelector?: boolean;
  children?: ReactNode;
}

export function ListHeader({ showTags = true, entityLabel, withViewModeSelector, children }: ListHeaderProps) {
  return (
    <Flex direction="column" gap="3" w="full" data-list-header>
      <ListSearchBar withViewModeSelector={withViewModeSelector} />
      {showTags && <FilterTags entityLabel={entityLabel} />}
      <FilterDialog entityLabel={entityLabel}>{children}</FilterDialog>
    </Flex>
  );
}
