import type { FilterDefinition } from '../filters/where';
import { T } from '@web/foundation';
import { ItemTypesDocument, PackageTypesDocument } from '../lookups/api/materialLookups';

// Placeholders resolved once, in the language of the page when it loads.
export const itemFilterOptions: FilterDefinition[] = [
  {
    name: 'itemTypeId',
    label: 'itemType',
    placeholder: T('placeholder:selectType', { article: T('label:one:masc'), entity: T('label:itemType') }),
    query: ItemTypesDocument,
  },
  {
    name: 'packageTypeId',
    label: 'packageType',
    placeholder: T('placeholder:selectType', { article: T('label:one:fem'), entity: T('label:packageType') }),
    query: PackageTypesDocument,
  },
];
