import { ItemFieldsWithState } from '@web/foundation';
import { MaterialKitFields } from './fields';

export const UnitSurgeryFields = `
  id
  observation
  shippingDate
  createdAt
  location { id name }
  kits { ${MaterialKitFields} }
  items { ${ItemFieldsWithState} }
`;
