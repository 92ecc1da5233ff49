// The containers of a surgery's output: created from the reading, given their seals and notes,
// read back for a restored draft, and deleted when the work is discarded.
import { FindContainersBySurgeryDocument } from '@web/controls';
import {
  runDocument,
  typedDocument,
  useFinalMutation,
  useServerMutation,
  type MutationOptionsOf,
} from '@web/foundation';
import type { StockEntityInput } from './finishStockInput';

export { FindContainersBySurgeryDocument };

export interface ContainerMaterial {
  id: number;
  name?: string | null;
  entity?: string | null;
  photo?: string | null;
  containerId?: number | null;
  containerBarcode?: string | null;
  isInCurrentContainer?: boolean | null;
  kitItemsCount?: number | null;
}

export interface SurgeryContainers {
  description?: string | null;
  surgery?: { id: number; name?: string | null; startDate?: string | null; endDate?: string | null } | null;
  containers?:
    | {
        id: number;
        barcode?: string | null;
        seals?: { id?: number | null; name?: string | null }[] | null;
        entities?: ContainerMaterial[] | null;
      }[]
    | null;
  entitiesOutsideContainers?: ContainerMaterial[] | null;
}

const materialFields = `id name entity photo containerId containerBarcode isInCurrentContainer kitItemsCount`;

export const CreateManyContainersDocument = typedDocument<
  SurgeryContainers,
  { input: { surgeryId: number; containers: { entities: { kitId?: number; itemId?: number }[] }[] } }
>(/* GraphQL */ `
  mutation CreateManyContainers($input: CreateManyContainersInput!) {
    createManyContainers(createManyContainersInput: $input) {
      description
      surgery { id name startDate endDate }
      containers { id barcode entities { ${materialFields} } }
      entitiesOutsideContainers { ${materialFields} }
    }
  }
`);

type ContainersInput = {
  input: { surgeryId: number; containers: { entities: { kitId?: number; itemId?: number }[] }[] };
};

const entityKey = (entry: { kitId?: number; itemId?: number }) =>
  entry.kitId != null ? `Kit:${entry.kitId}` : `Item:${entry.itemId}`;
const keysOf = (keys: string[]) => [...keys].sort().join();

/** The containers a lost reply may have made: one of the surgery's holding exactly each container sent. */
async function containersMadeBy({ input }: ContainersInput): Promise<SurgeryContainers | undefined> {
  const found = await runDocument(FindContainersBySurgeryDocument, { surgeryId: input.surgeryId });
  const held = (found?.containers ?? []).map((container) =>
    keysOf((container.entities ?? []).map((material) => `${material.entity}:${material.id}`)),
  );
  const made = input.containers.every((container) => {
    const at = held.indexOf(keysOf(container.entities.map(entityKey)));
    if (at < 0) return false;
    held.splice(at, 1);
    return true;
  });
  return made && found ? found : undefined;
}

export const useCreateManyContainers = (options?: MutationOptionsOf<typeof CreateManyContainersDocument>) =>
  useFinalMutation<SurgeryContainers, ContainersInput>(
    CreateManyContainersDocument,
    { readBack: containersMadeBy },
    options,
  );

export interface UpdateManyContainersInput {
  containers: { id: number; seals: { id?: number; name: string }[] }[];
  entities: StockEntityInput[];
  description?: string;
}

export const UpdateManyContainersDocument = typedDocument<
  SurgeryContainers,
  { input: UpdateManyContainersInput }
>(/* GraphQL */ `
    mutation UpdateManyContainers($input: UpdateManyContainersInput!) {
      updateManyContainers(updateManyContainersInput: $input) {
        description
        containers { id seals { id name } barcode entities { ${materialFields} } }
        entitiesOutsideContainers { ${materialFields} }
      }
    }
  `);

export const useUpdateManyContainers = (options?: MutationOptionsOf<typeof UpdateManyContainersDocument>) =>
  useServerMutation(UpdateManyContainersDocument, options);

export const DeleteManyContainersDocument = typedDocument<boolean | null, { containerIds: number[] }>(/* GraphQL */ `
  mutation DeleteManyContainers($containerIds: [Int!]!) {
    deleteManyContainers(containerIds: $containerIds)
  }
`);

export const useDeleteManyContainers = (options?: MutationOptionsOf<typeof DeleteManyContainersDocument>) =>
  useServerMutation(DeleteManyContainersDocument, options);
