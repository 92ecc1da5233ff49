// Lookups without variables that feed the item and history filters.
import { IdName } from '@web/foundation';

export const ItemTypesDocument = /* GraphQL */ `
  query ItemTypes {
    itemTypes { ${IdName} }
  }
`;

export const PackageTypesDocument = /* GraphQL */ `
  query PackageTypes {
    packageTypes { ${IdName} }
  }
`;

export const UsersDocument = /* GraphQL */ `
  query Users {
    users { ${IdName} }
  }
`;

export const EntityHistoryTypesDocument = /* GraphQL */ `
  query EntityHistoryTypes {
    entityHistoryTypes { ${IdName} }
  }
`;
