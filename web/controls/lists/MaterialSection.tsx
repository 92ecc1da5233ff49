// A titled list of material with a header of its own: its search, filters and view mode act on this
// list alone, on the records at hand (no query is sent).
import { Heading } from '@web/foundation/ui';
import { Stack, type StackProps } from 'styled-system/jsx';
import { FilterProvider, useFilterContext } from '../filters/FilterContext';
import { ListHeader } from '../filters/ListHeader';
import { kitFilterOptions } from '../filters/kitFilters';
import type { FilterDefinition, SelectedFilters } from '../filters/where';
import { EntityList } from './cards';
import type { MaterialRecord } from './entities';

/** The records whose field of each chosen filter ("statusId": the record's `status.id`) is one chosen. */
export function filterBySelection<R extends object>(records: R[], selected: SelectedFilters): R[] {
  const chosen = Object.entries(selected).filter(([name, options]) => name.endsWith('Id') && options?.length);
  if (chosen.length === 0) return records;
  return records.filter((record) =>
    chosen.every(([name, options]) => {
      const field = (record as Record<string, unknown>)[name.slice(0, -2)] as { id?: unknown } | null | undefined;
      return options.some((option) => option.value !== undefined && option.value === field?.id);
    }),
  );
}

export interface MaterialSectionProps extends Omit<StackProps, 'title'> {
  title: string;
  entity: 'Kit' | 'Item';
  records: MaterialRecord[];
  filterOptions?: FilterDefinition[];
  onDelete?: (id: number) => void;
}

function SectionBody({ title, entity, records, onDelete, ...layout }: Omit<MaterialSectionProps, 'filterOptions'>) {
  const { applySearch, selectedFilters } = useFilterContext();
  return (
    <Stack gap="4" {...layout}>
      <Heading size="2xl">{title}</Heading>
      {/* The header stays while the search or a filter leaves nothing, so it can be undone here. */}
      <ListHeader withViewModeSelector />
      <EntityList
        entity={entity}
        data={filterBySelection(applySearch(records), selectedFilters)}
        handleDelete={onDelete}
      />
    </Stack>
  );
}

export function MaterialSection({ filterOptions, ...props }: MaterialSectionProps) {
  return (
    <FilterProvider filterOptions={filterOptions ?? kitFilterOptions()} noOrderField>
      <SectionBody {...props} />
    </FilterProvider>
  );
}
