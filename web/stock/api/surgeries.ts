// The surgeries whose material the arsenal sends, and one surgery with its reserved material.
import { IdName, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';

export interface StockSurgery {
  id: number;
  name: string;
  startDate: string;
  endDate: string;
  mainDoctor?: string | null;
  isReadyForCenter?: boolean | null;
  isReadyForRoom?: boolean | null;
  location?: { name?: string | null } | null;
  medicalSpecialty?: { name?: string | null } | null;
  kits?: { id: number; name?: string | null; barcode?: string | null }[] | null;
  items?: { id: number; name?: string | null; barcode?: string | null }[] | null;
}

const surgeryFields = `
  id
  name
  startDate
  endDate
  mainDoctor
  isReadyForCenter
  isReadyForRoom
  location { name }
  medicalSpecialty { name }
  kits { ${IdName} barcode }
  items { ${IdName} barcode }
`;

export const StockSurgeriesDocument = typedDocument<
  StockSurgery[],
  { where?: object; orderBy?: object }
>(/* GraphQL */ `
    query Surgeries($where: JSON, $orderBy: JSON) {
      surgeries(where: $where, orderBy: $orderBy) {
        ${surgeryFields}
      }
    }
  `);

export const useStockSurgeries = (
  variables: { where?: object; orderBy?: object },
  options?: QueryOptionsOf<typeof StockSurgeriesDocument>,
) => useServerQuery(StockSurgeriesDocument, variables, options);

export const StockSurgeryDocument = typedDocument<StockSurgery | null, { id: number }>(/* GraphQL */ `
  query Surgery($id: Int!) {
    surgery(id: $id) {
      ${surgeryFields}
    }
  }
`);

export const useStockSurgery = (id: number | undefined, options?: QueryOptionsOf<typeof StockSurgeryDocument>) =>
  useServerQuery(StockSurgeryDocument, { id: id ?? 0 }, { enabled: id !== undefined, ...options });
