import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

vi.hoisted(() => localStorage.setItem('quarn_config', JSON.stringify({ qrCodePrefix: 'VD' })));

import { renderPage, setUpPageServer } from '@web/testing';
import { QR_LOOKUP_TIMEOUT_MS, QRReadPanel, type QRReadPanelProps } from './QRReadPanel';
import { QR_PAUSE_MS } from './useQRCodeReader';

const getServer = setUpPageServer();

const settle = () => act(async () => vi.advanceTimersByTimeAsync(0));
const wait = (ms: number) => act(async () => vi.advanceTimersByTimeAsync(ms));

function scan(code: string, { enter = true } = {}) {
  for (const character of code) fireEvent.keyUp(document.body, { key: character });
  if (enter) fireEvent.keyUp(document.body, { key: 'Enter' });
}

function Panel(props: Partial<QRReadPanelProps>) {
  return <QRReadPanel {...props} />;
}

const lookups = () =>
  getServer()
    .requestsFor('ConsultBarcode')
    .map((request) => request.variables?.barcode);
const back = () => fireEvent.click(screen.getByRole('button', { name: 'Voltar' }));

beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] }));
afterEach(() => vi.useRealTimers());

describe('the read panel', () => {
  it('reports a material, releases the code at once and reads on', async () => {
    const onRead = vi.fn();
    renderPage(<Panel onReadQRCode={onRead} />);
    scan('vd-1001');
    await settle();
    expect(onRead).toHaveBeenCalledWith(expect.objectContaining({ id: 1001, entity: 'Kit', weight: 1000 }));
    scan('vd-2001');
    await settle();
    expect(onRead).toHaveBeenLastCalledWith(expect.objectContaining({ id: 2001, entity: 'Item' }));
    expect(lookups()).toEqual(['VD-1001', 'VD-2001']);
  });

  it.each<[string, Partial<QRReadPanelProps>, string, string]>([
    ['stray characters', {}, '#$%&*', 'QR Code inexistente'],
    ['a code longer than any real one', {}, 'A'.repeat(1000), 'QR Code inexistente'],
    ['an item where only kits are read', { expectedEntities: ['Kit'] }, 'VD-2001', 'QR Code inexistente'],
    ['a code without the prefix where it is checked', { checkIsValidQRCode: true }, 'KIT-1', 'QR Code inválido'],
    [
      'a code the screen refuses before any look-up',
      { validateQRCode: (code) => code !== 'VD-1001' },
      'VD-1001',
      'QR Code inexistente',
    ],
  ])('%s ends in a dialog; while it shows nothing is read; back reads again', async (_name, props, code, title) => {
    const onRead = vi.fn();
    const onCloseUnexisting = vi.fn();
    renderPage(<Panel {...props} onReadQRCode={onRead} onCloseUnexistingQRCode={onCloseUnexisting} />);
    scan(code);
    await settle();
    expect(screen.getByText(title)).toBeTruthy();
    const asked = lookups().length;
    // Keys of a later scan while the dialog shows are lost.
    await wait(QR_PAUSE_MS);
    scan('VD-1001');
    await settle();
    expect(lookups()).toHaveLength(asked);
    back();
    await settle();
    expect(onCloseUnexisting).toHaveBeenCalledTimes(title === 'QR Code inexistente' ? 1 : 0);
    scan('VD-1003');
    await settle();
    expect(onRead).toHaveBeenCalledExactlyOnceWith(expect.objectContaining({ id: 1003 }));
  });

  it('a scanner without Enter is read after the pause', async () => {
    const onRead = vi.fn();
    renderPage(<Panel onReadQRCode={onRead} />);
    scan('VD-1001', { enter: false });
    await wait(500);
    await settle();
    expect(onRead).toHaveBeenCalledWith(expect.objectContaining({ id: 1001 }));
  });

  it.each([
    ['a server error', { error: { message: 'Internal', code: 'INTERNAL_SERVER_ERROR' } }, 0],
    ['no connection', { network: true }, 0],
    ['no answer in time', { delayMs: 60_000 }, QR_LOOKUP_TIMEOUT_MS],
  ])('%s on look-up shows an error and releases the code', async (_name, injection, after) => {
    const onRead = vi.fn();
    renderPage(<Panel onReadQRCode={onRead} />);
    getServer().inject({ operationName: 'ConsultBarcode', ...injection });
    scan('VD-1001');
    await settle();
    if (after) {
      await wait(after - 1);
      expect(screen.queryByText('Ops, um erro ocorreu!')).toBeNull();
      await wait(1);
    }
    expect(screen.getByText('Ops, um erro ocorreu!')).toBeTruthy();
    back();
    await settle();
    scan('VD-1002');
    await settle();
    expect(onRead).toHaveBeenCalledExactlyOnceWith(expect.objectContaining({ id: 1002 }));
    // A late answer to the abandoned look-up changes nothing.
    await wait(60_000);
    expect(onRead).toHaveBeenCalledOnce();
  });

  it('a code already read opens its dialog and is still reported', async () => {
    const onRead = vi.fn();
    renderPage(<Panel qrCodeList={['VD-1001']} onReadQRCode={onRead} />);
    scan('VD-1001');
    await settle();
    expect(screen.getByText('Kit já foi lido nessa Inspeção!')).toBeTruthy();
    expect(onRead).toHaveBeenCalledWith(expect.objectContaining({ id: 1001 }));
    // The code was released: the next read goes on and clears the dialog.
    scan('VD-1003');
    await settle();
    expect(onRead).toHaveBeenCalledTimes(2);
    expect(screen.queryByText('Kit já foi lido nessa Inspeção!')).toBeNull();
  });

  it('an existing material where a new one is expected shows that material and holds the code', async () => {
    renderPage(<Panel />);
    getServer().inject({
      operationName: 'ConsultBarcode',
      error: { message: 'Exists', code: 'EXISTING_QR_CODE', data: { id: 7, name: 'Kit Antigo', entity: 'Kit' } },
    });
    scan('VD-7');
    await settle();
    expect(screen.getByText('Kit Antigo')).toBeTruthy();
    await wait(QR_PAUSE_MS);
    scan('VD-1001');
    await settle();
    expect(lookups()).toEqual(['VD-7']);
    back();
    await settle();
    scan('VD-1001');
    await settle();
    expect(lookups()).toEqual(['VD-7', 'VD-1001']);
  });
});
