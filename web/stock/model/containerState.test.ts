import { describe, expect, it } from 'vitest';
import {
  addEntity,
  allEntities,
  ContainerReadMode,
  createNewContainer,
  initialContainerState,
  prepareBackendData,
  readBarcodes,
  removeEntity,
  switchToLooseMode,
  type ContainerOutputState,
} from './containerState';

const kit = (id: number) => ({ id, entity: 'Kit', barcode: `K${id}` });
const item = (id: number) => ({ id, entity: 'Item', barcode: `I${id}` });

type Change = (state: ContainerOutputState) => ContainerOutputState;
const read =
  (material: ReturnType<typeof kit>): Change =>
  (state) =>
    addEntity(state, material, state.mode);
const run = (...changes: Change[]) => changes.reduce((state, change) => change(state), initialContainerState());
const codes = (state: ContainerOutputState) => state.containers.map((c) => c.entities.map((m) => m.barcode));

describe('container reading', () => {
  it.each<[string, Change[], (string | null | undefined)[][], string[], object]>([
    ['the first read opens a container', [read(kit(1))], [['K1']], [], [{ entities: [{ kitId: 1 }] }]],
    [
      'a new container takes the next read',
      [read(kit(1)), createNewContainer, read(item(2))],
      [['K1'], ['I2']],
      [],
      [{ entities: [{ kitId: 1 }] }, { entities: [{ itemId: 2 }] }],
    ],
    [
      'loose reads stay out of every container and are not sent',
      [read(kit(1)), read(kit(2)), switchToLooseMode, read(item(3))],
      [['K1', 'K2']],
      ['I3'],
      [{ entities: [{ kitId: 1 }, { kitId: 2 }] }],
    ],
    [
      'an opened container left empty by loose reads is sent empty',
      [read(kit(1)), createNewContainer, switchToLooseMode, read(item(3))],
      [['K1'], []],
      ['I3'],
      [{ entities: [{ kitId: 1 }] }, { entities: [] }],
    ],
    [
      'a deletion drops the empty container, so the next read goes to the one before',
      [read(kit(1)), createNewContainer, (s) => removeEntity(s, 'K9'), read(kit(2))],
      [['K1', 'K2']],
      [],
      [{ entities: [{ kitId: 1 }, { kitId: 2 }] }],
    ],
  ])('%s', (_name, changes, containers, loose, sent) => {
    const state = run(...changes);
    expect(codes(state)).toEqual(containers);
    expect(state.looseEntities.map((m) => m.barcode)).toEqual(loose);
    expect(prepareBackendData(state, 7)).toEqual({ surgeryId: 7, containers: sent });
  });

  it('lists the packed materials before the loose ones and knows every code read', () => {
    const state = run(read(kit(1)), switchToLooseMode, read(item(2)), createNewContainer, read(kit(3)));
    expect(state.mode).toBe(ContainerReadMode.CONTAINER);
    expect(allEntities(state).map((m) => m.barcode)).toEqual(['K1', 'K3', 'I2']);
    expect([...readBarcodes(state)].sort()).toEqual(['I2', 'K1', 'K3']);
    expect(addEntity(state, { id: 9, entity: 'Kit', barcode: null })).toBe(state);
  });
});
