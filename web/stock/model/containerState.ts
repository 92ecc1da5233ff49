// The reading of a container output: materials go into the last container opened, or outside every
// container once the operator says so. Each change gives a new state; nothing is changed in place.
import type { StockMaterial } from '../api/singleStockOutputDetails';
import type { SurgeryContainers } from '../api/containers';

export const ContainerReadMode = { CONTAINER: 'container', LOOSE: 'loose' } as const;
export type ContainerReadMode = (typeof ContainerReadMode)[keyof typeof ContainerReadMode];

export const ContainerOutputStep = {
  START_STEP: 0,
  READ_STEP: 1,
  NEW_CONTAINER_STEP: 2,
  CONFERENCE_STEP: 3,
  PRINT_TAG_STEP: 4,
  NOTE_STEP: 5,
  PRINT_LIST_STEP: 6,
  PRINT_AGAIN_STEP: 7,
} as const;

export interface ReadContainer {
  entities: StockMaterial[];
}

export interface ContainerOutputState {
  containers: ReadContainer[];
  looseEntities: StockMaterial[];
  mode: ContainerReadMode;
  createManyContainersResponse?: SurgeryContainers;
  description?: string;
  entitiesOutsideContainers?: SurgeryContainers['entitiesOutsideContainers'];
  containersData?: SurgeryContainers['containers'];
  isPrinting?: boolean;
}

export const initialContainerState = (): ContainerOutputState => ({
  containers: [],
  looseEntities: [],
  mode: ContainerReadMode.CONTAINER,
});

const dropEmpty = (containers: ReadContainer[]) => containers.filter((container) => container.entities.length > 0);

export function readBarcodes(state: ContainerOutputState): Set<string> {
  const codes = new Set<string>();
  for (const material of allEntities(state)) if (material.barcode) codes.add(material.barcode);
  return codes;
}

export function addEntity(
  state: ContainerOutputState,
  material: StockMaterial,
  mode: ContainerReadMode = ContainerReadMode.CONTAINER,
): ContainerOutputState {
  if (!material.barcode) return state;
  if (mode === ContainerReadMode.LOOSE)
    return { ...state, looseEntities: [...state.looseEntities, material], mode: ContainerReadMode.LOOSE };
  const containers =
    state.containers.length === 0
      ? [{ entities: [material] }]
      : state.containers.map((container, index) =>
          index === state.containers.length - 1 ? { entities: [...container.entities, material] } : container,
        );
  return { ...state, containers: dropEmpty(containers), mode: ContainerReadMode.CONTAINER };
}

export const createNewContainer = (state: ContainerOutputState): ContainerOutputState => ({
  ...state,
  containers: [...state.containers, { entities: [] }],
  mode: ContainerReadMode.CONTAINER,
});

export const switchToLooseMode = (state: ContainerOutputState): ContainerOutputState => ({
  ...state,
  mode: ContainerReadMode.LOOSE,
});

export function removeEntity(state: ContainerOutputState, barcode: string): ContainerOutputState {
  const keep = (material: StockMaterial) => material.barcode !== barcode;
  return {
    ...state,
    containers: dropEmpty(state.containers.map((container) => ({ entities: container.entities.filter(keep) }))),
    looseEntities: state.looseEntities.filter(keep),
  };
}

/** The materials of the filled containers in order, then the loose ones. */
export const allEntities = (state: ContainerOutputState): StockMaterial[] => [
  ...dropEmpty(state.containers).flatMap((container) => container.entities),
  ...state.looseEntities,
];

export const hasFilledContainer = (state: ContainerOutputState) =>
  state.containers.some((container) => container.entities.length > 0);

/** Every container opened, an empty one too; loose materials are not packed, so not sent. */
export function prepareBackendData(state: ContainerOutputState, surgeryId: number) {
  return {
    surgeryId,
    containers: state.containers.map((container) => ({
      entities: container.entities.map((material) =>
        material.entity === 'Kit' ? { kitId: material.id } : material.entity === 'Item' ? { itemId: material.id } : {},
      ),
    })),
  };
}
