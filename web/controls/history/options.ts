import type { FilterDefinition } from '../filters/where';
import type { OrderOption } from '../filters/FilterContext';
import { T } from '@web/foundation';
import { EntityHistoryTypesDocument, UsersDocument } from './api/lookups';

// Placeholders and order labels resolved once, in the language of the page when it loads.
export const historyFilterOptions: FilterDefinition[] = [
  {
    name: 'historyTypeId',
    label: 'historyType',
    placeholder: T('placeholder:selectType', { article: T('label:article:masc'), entity: T('label:historyType') }),
    query: EntityHistoryTypesDocument,
  },
  {
    name: 'createdBy',
    label: 'responsible',
    placeholder: T('placeholder:selectType', { article: T('label:article:masc'), entity: T('label:responsible') }),
    query: UsersDocument,
  },
];

const order = (value: string, query: Record<string, unknown>): OrderOption => ({
  value,
  query,
  label: T(`placeholder:order:${value}`),
});

export const historyOrderOptions: Record<string, OrderOption> = {
  nameAsc: order('nameAsc', { historyType: { name: 'asc' } }),
  nameDesc: order('nameDesc', { historyType: { name: 'desc' } }),
  updatedAtAsc: order('updatedAtAsc', { createdAt: 'asc' }),
  updatedAtDesc: order('updatedAtDesc', { createdAt: 'desc' }),
};
