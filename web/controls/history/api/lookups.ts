// Lookups without variables that feed the history filters.
import type { LookupRecord } from '../../lookups/lookupDocument';
import { IdName, typedDocument } from '@web/foundation';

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
