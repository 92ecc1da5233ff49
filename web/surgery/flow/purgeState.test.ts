import { describe, expect, it } from 'vitest';
import { initialPurgeState, purgeProgress, purgeReducer, readEntitiesOf, type PurgeAction } from './purgeState';

const kit = (barcode: string, code: string) => ({ id: 0, barcode, status: { code } });

describe('the purge state', () => {
  it('keeps each read once per surgery and kind, and a reset puts the lists back', () => {
    const actions: PurgeAction[] = [
      { type: 'READ_ENTITY', surgeryId: 1, barcode: 'K1', entityType: 'Kit' },
      { type: 'READ_ENTITY', surgeryId: 1, barcode: 'K1', entityType: 'Kit' },
      { type: 'READ_ENTITY', surgeryId: 1, barcode: 'I1', entityType: 'Item' },
      { type: 'READ_ENTITY', surgeryId: 2, barcode: 'K9', entityType: 'Kit' },
    ];
    const state = actions.reduce(purgeReducer, initialPurgeState);
    expect(readEntitiesOf(state, 1)).toEqual({ kits: ['K1'], items: ['I1'] });
    expect(readEntitiesOf(state, 2)).toEqual({ kits: ['K9'], items: [] });
    const reset = purgeReducer(state, {
      type: 'RESET_READ_ENTITIES',
      surgeryId: 1,
      prevReadEntities: { kits: [], items: [] },
    });
    expect(readEntitiesOf(reset, 1)).toEqual({ kits: [], items: [] });
    expect(readEntitiesOf(reset, 2)).toEqual({ kits: ['K9'], items: [] });
  });

  it.each([
    [
      'three in purge, one already received',
      [kit('A', 'PURGE'), kit('B', 'PURGE'), kit('C', 'PURGE'), kit('D', 'INITIAL')],
      [],
      [1, 4],
    ],
    [
      'a read counts once, also when the server already received it',
      [kit('A', 'PURGE'), kit('D', 'INITIAL')],
      ['D', 'A'],
      [2, 2],
    ],
    ['material returned to the arsenal does not count', [kit('A', 'PURGE'), kit('R', 'STOCK_RETURN')], [], [0, 1]],
  ])('progress: %s', (_name, kits, reads, [completed, total]) => {
    const progress = purgeProgress({ kits: kits as never, items: [] }, { kits: reads, items: [] });
    expect([progress.completedEntities, progress.totalEntities]).toEqual([completed, total]);
    expect(progress.pendingEntities).toBe(total - completed);
  });
});
