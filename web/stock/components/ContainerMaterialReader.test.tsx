// The container output's reader where the kiosk's prefix is checked: a code without it is asked as
// an item, and said to be invalid until that answer lands.
import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

vi.hoisted(() => localStorage.setItem('quarn_config', JSON.stringify({ qrCodePrefix: 'VD' })));

import { renderPage, setUpPageServer } from '@web/testing';
import { ContainerMaterialReader } from './ContainerMaterialReader';

const getServer = setUpPageServer();

/** How long the server keeps each answer: long enough to see what shows while it is on its way. */
const ANSWER_MS = 200;

const settle = () => act(async () => vi.advanceTimersByTimeAsync(0));
const answer = () => act(async () => vi.advanceTimersByTimeAsync(ANSWER_MS));
/** The reply still travels through the real event loop once its delay is over: wait for what it leads to. */
const landed = (check: () => void) => vi.waitFor(check, { timeout: 10_000 });

function scan(code: string) {
  for (const character of code) fireEvent.keyUp(document.body, { key: character });
  fireEvent.keyUp(document.body, { key: 'Enter' });
}

const asked = () =>
  getServer()
    .requestsFor('GetStockOutputDetails')
    .map((request) => {
      const input = (request.variables as { stockOutputInput: { barcode: string; entity: string } }).stockOutputInput;
      return `${input.barcode}:${input.entity}`;
    });
const invalidShown = () => screen.queryByText('QR Code inválido') !== null;
const back = () => act(async () => fireEvent.click(screen.getByRole('button', { name: 'Voltar' })));

function render(checkPrefix: boolean) {
  const onRead = vi.fn();
  renderPage(
    <ContainerMaterialReader surgeryId={11} checkPrefix={checkPrefix} isDuplicate={() => false} onRead={onRead} />,
  );
  getServer().inject({ operationName: 'GetStockOutputDetails', delayMs: ANSWER_MS, times: Infinity });
  return onRead;
}

beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] }));
afterEach(() => vi.useRealTimers());

describe('the container reader with the prefix checked', () => {
  it.each([
    // code, prefix checked, asked, invalid while asked, what shows once answered, read
    ['ITEM-101', true, ['ITEM-101:Item'], true, null, 'ITEM-101'],
    ['XYZ-9', true, ['XYZ-9:Item'], true, 'QR Code inexistente', null],
    ['VD-CIR-3002', true, ['VD-CIR-3002:Kit'], false, null, 'VD-CIR-3002'],
    ['ITEM-101', false, ['ITEM-101:Kit', 'ITEM-101:Item'], false, null, 'ITEM-101'],
  ])('%s (prefix checked: %s)', async (code, checkPrefix, lookups, invalid, after, read) => {
    const onRead = render(checkPrefix);
    scan(code);
    await settle();
    expect(invalidShown()).toBe(invalid);
    for (const index of lookups.keys()) {
      await landed(() => expect(asked()).toHaveLength(index + 1));
      await answer();
    }
    await landed(() => {
      expect(invalidShown()).toBe(false);
      if (after) expect(screen.getByText(after)).toBeTruthy();
      if (read) expect(onRead).toHaveBeenCalledExactlyOnceWith(expect.objectContaining({ barcode: read }));
    });
    expect(asked()).toEqual(lookups);
    if (!read) expect(onRead).not.toHaveBeenCalled();
  });

  it('back on the invalid-code dialog lets the code go: its answer is dropped and the next code is read', async () => {
    const onRead = render(true);
    scan('ITEM-101');
    await settle();
    expect(invalidShown()).toBe(true);
    await back();
    // The dialog leaves once the browser's next frame has checked it has no closing animation.
    await landed(() => expect(invalidShown()).toBe(false));
    await answer();
    expect(onRead).not.toHaveBeenCalled();
    scan('VD-CIR-3002');
    await answer();
    await landed(() =>
      expect(onRead).toHaveBeenCalledExactlyOnceWith(expect.objectContaining({ barcode: 'VD-CIR-3002' })),
    );
  });

  it('once a code went from the kit to the item look-up, a code without the prefix is not said invalid', async () => {
    render(true);
    scan('VD-NADA-1');
    await answer();
    await landed(() => expect(asked()).toHaveLength(2));
    await answer();
    expect(asked()).toEqual(['VD-NADA-1:Kit', 'VD-NADA-1:Item']);
    await landed(() => expect(screen.getByRole('button', { name: 'Voltar' })).toBeTruthy());
    await back();
    scan('XYZ-9');
    await settle();
    expect(invalidShown()).toBe(false);
    await answer();
    await landed(() => expect(screen.getByText('QR Code inexistente')).toBeTruthy());
  });
});
