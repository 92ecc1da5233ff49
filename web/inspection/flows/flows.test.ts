import { describe, expect, it } from 'vitest';
import { batchLists, type BatchKit } from '../batch/useBatchKits';
import { strayDialog } from '../checklist/entries';
import { checklistEntriesOf, itemChecklistButtons } from '../checklist/ItemChecklistStep';
import { verdictDocumentOf } from './material';
import { flowSteps, type InspectionFlow } from './steps';

describe('the steps of each flow', () => {
  it.each<[InspectionFlow, boolean, string[]]>([
    [
      'full',
      false,
      [
        'step:common:sensor SensorCheckStep',
        'step:common:read InspectionReadStep',
        'step:inspection:list KitChecklistStep',
        'step:common:conference PlaceOnScaleStep',
        'step:inspection:title InspectionResultStep',
        'step:inspection:print PrintTagStep',
        '- InspectionDoneStep',
      ],
    ],
    [
      'light',
      false,
      [
        'step:common:sensor SensorCheckStep',
        'step:common:read InspectionReadStep',
        'step:common:conference PlaceOnScaleStep',
        '- InspectionResultStep',
      ],
    ],
    [
      'qrcode',
      false,
      [
        'step:common:read InspectionReadStep',
        'step:inspection:list ItemChecklistStep',
        'step:common:conference QRCodeInspectionResultStep',
        'step:inspection:print PrintTagStep',
        '- InspectionDoneStep',
      ],
    ],
    [
      'batch',
      false,
      [
        'step:common:read BatchReadStep',
        'step:inspection:itemsWithQRCode BatchItemsWithQRCodeStep',
        'step:inspection:itemsWithoutQRCode BatchItemsWithoutQRCodeStep',
        'step:common:conference BatchConferenceStep',
        'step:inspection:print BatchPrintStep',
        '- BatchDoneStep',
      ],
    ],
    [
      'batch',
      true,
      [
        'step:common:read BatchReadStep',
        'step:inspection:itemsWithQRCode BatchItemsWithQRCodeStep',
        'step:inspection:itemsWithoutQRCode BatchItemsWithoutQRCodeStep',
        'step:inspection:print BatchPrintStep',
        '- BatchDoneStep',
      ],
    ],
  ])('%s (DAVRO %s)', (flow, davro, expected) => {
    expect(flowSteps(flow, davro).map((step) => `${step.title ?? '-'} ${step.name}`)).toEqual(expected);
  });

  it.each<InspectionFlow>(['full', 'light', 'qrcode'])('%s reads the same steps for DAVRO', (flow) => {
    expect(flowSteps(flow, true).map((step) => step.name)).toEqual(flowSteps(flow, false).map((step) => step.name));
  });
});

describe('the document a verdict is sent with', () => {
  it.each([
    [{ entity: 'Kit' }, 'InspectKit'],
    [{ entity: 'Kit', linkedItems: [{ id: 1 }] }, 'InspectKit'],
    [{ entity: 'Item' }, 'InspectItem'],
    [{ entity: 'Item', linkedItems: [] }, 'InspectItem'],
    [{ entity: 'Item', linkedItems: [{ id: 1 }] }, 'InspectLinkedItems'],
    [{ entity: 'KitItem' }, undefined],
    [{}, undefined],
  ])('%j → %s', (material, document) => {
    expect(verdictDocumentOf(material)).toBe(document);
  });
});

const entry = (id: number, barcode: string | null, isPackage = false) => ({ id, barcode, name: `E${id}`, isPackage });

describe('the item checklist footer', () => {
  const mixed = [entry(1, 'A'), entry(2, null), entry(3, 'B')];
  const coded = [entry(1, 'A'), entry(2, 'B')];
  const uncoded = [entry(1, null), entry(2, null)];
  it.each([
    [
      'mixed, nothing ticked',
      mixed,
      [false, false, false],
      1,
      { nextEnabled: false, next: 'phase2', divergenceEnabled: false },
    ],
    [
      'mixed, coded ticked',
      mixed,
      [true, false, true],
      1,
      { nextEnabled: true, next: 'phase2', divergenceEnabled: true },
    ],
    [
      'mixed, all ticked',
      mixed,
      [true, true, true],
      1,
      { nextEnabled: true, next: 'nextStep', divergenceEnabled: false },
    ],
    [
      'mixed, phase 2 pending',
      mixed,
      [true, false, true],
      2,
      { nextEnabled: false, next: 'nextStep', divergenceEnabled: true },
    ],
    [
      'mixed, phase 2 done',
      mixed,
      [true, true, true],
      2,
      { nextEnabled: true, next: 'nextStep', divergenceEnabled: false },
    ],
    ['all coded, all read', coded, [true, true], 1, { nextEnabled: true, next: 'nextStep', divergenceEnabled: false }],
    [
      'none coded, one ticked',
      uncoded,
      [true, false],
      1,
      { nextEnabled: false, next: 'nextStep', divergenceEnabled: true },
    ],
    ['empty', [], [], 1, { nextEnabled: true, next: 'nextStep', divergenceEnabled: false }],
  ] as const)('%s', (_name, entries, ticks, phase, expected) => {
    expect(itemChecklistButtons([...entries], [...ticks], phase)).toEqual(expected);
  });

  it('linked items are never packages; without them the kit items are checked', () => {
    const linked = checklistEntriesOf({ id: 1, linkedItems: [{ id: 2, isPackage: true }], kitItems: [entry(3, 'C')] });
    expect(linked).toEqual([{ id: 2, isPackage: false }]);
    expect(checklistEntriesOf({ id: 1, linkedItems: [], kitItems: [entry(3, 'C')] })).toEqual([entry(3, 'C')]);
  });
});

describe('a stray code', () => {
  it.each([
    ['no such item', null, undefined, 'notLinked'],
    ['a failed look-up', { id: 1, kit: { id: 9 } }, { message: 'x', code: 'UNKNOWN_ERROR', data: {} }, 'notLinked'],
    ['an item of no kit', { id: 1, name: 'Pinça', kit: null }, undefined, 'notLinked'],
    ['an item of another kit', { id: 1, kit: { id: 9, name: 'Outro' } }, undefined, 'anotherKit'],
    ['an item of this kit', { id: 1, kit: { id: 5 } }, undefined, undefined],
  ])('%s', (_name, found, error, kind) => {
    expect(strayDialog(found as never, 5, error as never)?.kind).toBe(kind);
  });
});

describe('the batch lists', () => {
  const kit = (id: number, items: [string | null, boolean][], extra: Partial<BatchKit> = {}): BatchKit => ({
    id,
    barcode: `K${id}`,
    kitItems: items.map(([barcode, checked], index) => ({ id: id * 10 + index, barcode, checked })),
    ...extra,
  });
  const kits = [
    kit(1, [
      ['A', true],
      [null, false],
    ]),
    kit(2, [['B', false]], { inspected: true }),
    kit(3, [[null, true]]),
  ];
  const ids = (list: BatchKit[]) => list.map((entry) => entry.id);
  const lists = batchLists(kits);

  it('derives every list from the kits', () => {
    expect(lists.kitsQRCodeList).toEqual(['K1', 'K2', 'K3']);
    expect(lists.itemsQRCodeList).toEqual(['A']);
    expect(ids(lists.checkedKits)).toEqual([3]);
    expect(ids(lists.pendingCheckKits)).toEqual([1, 2]);
    expect(ids(lists.checkedKitsWithQRCode)).toEqual([1, 3]);
    expect(ids(lists.pendingKitsWithQRCode)).toEqual([2]);
    expect(ids(lists.pendingKitsWithoutQRCode)).toEqual([1]);
    expect(ids(lists.inspectedKits)).toEqual([2]);
    expect([lists.areAllKitsChecked, lists.areAllKitsInspected]).toEqual([false, false]);
  });
});
