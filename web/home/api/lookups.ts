// Lookups without variables that feed the item and history filters (the material ones live in the controls).
import type { LookupRecord } from '@web/controls';
import { IdName, typedDocument } from '@web/foundation';

export { ItemTypesDocument, PackageTypesDocument } from '@web/controls';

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
