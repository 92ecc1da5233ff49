// Lookups without variables that feed the item and history filters.
import type { LookupRecord } from '@web/controls';
import { IdName, typedDocument } from '@web/foundation';

export const ItemTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query ItemTypes {
    itemTypes { ${IdName} }
  }
`);

export const PackageTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query PackageTypes {
    packageTypes { ${IdName} }
  }
`);

export const UsersDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query Users {
    users { ${IdName} }
  }
`);

export const EntityHistoryTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query EntityHistoryTypes {
    entityHistoryTypes { ${IdName} }
  }
`);
