import { typedDocument, type Variables } from '@web/foundation';

/** The known material names offered while typing; any other name is accepted too. */
export const ManualLabelEntitiesDocument = typedDocument<{ id: number; name: string }[], Variables>(/* GraphQL */ `
  query ManualLabelEntities {
    manualLabelEntities {
      id
      name
    }
  }
`);
