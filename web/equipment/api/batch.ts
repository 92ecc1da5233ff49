import { IdName, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';

export interface NextBatch {
  batch?: number | null;
  sterilizationType?: { id: number; name?: string | null } | null;
}

/** The number and sterilization type of the equipment's next batch. */
export const BatchDocument = typedDocument<NextBatch | null, { id: number }>(/* GraphQL */ `
  query Batch($id: Int!) {
    batch(id: $id) {
      batch
      sterilizationType { ${IdName} }
    }
  }
`);

export const useBatch = (variables: { id: number }, options?: QueryOptionsOf<typeof BatchDocument>) =>
  useServerQuery(BatchDocument, variables, options);
