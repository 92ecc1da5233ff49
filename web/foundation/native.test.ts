import { afterEach, describe, expect, it, vi } from 'vitest';
import { installBridge, loadPage, removeBridge } from '@web/testing';

afterEach(() => {
  removeBridge();
  vi.restoreAllMocks();
});

describe('load-time values', () => {
  it('are unset, with the default precisions, when nothing is stored', async () => {
    const page = await loadPage();
    expect([
      page.loadedName,
      page.loadedServerAddress,
      page.loadedEnvironment,
      page.loadedClient,
      page.loadedLocationId,
    ]).toEqual([undefined, undefined, undefined, undefined, undefined]);
    expect([page.registerPrecision, page.inspectionPrecision, page.surgeryRoomPrecision]).toEqual([0.2, 0.5, 0.5]);
  });

  it.each([
    ['stored numbers', { register: 0.3, inspection: 1, surgeryRoom: 2 }, [0.3, 1, 2]],
    ['zero, false and empty text', { register: 0, inspection: false, surgeryRoom: '' }, [0.2, 0.5, 0.5]],
    ['numbers stored as texts', { register: '0.4', inspection: '1.5', surgeryRoom: ' 2 ' }, [0.4, 1.5, 2]],
    [
      'negative, non-numeric or infinite',
      { register: -1, inspection: 'abc', surgeryRoom: 'Infinity' },
      [0.2, 0.5, 0.5],
    ],
    ['an inner key missing', { register: 0.7 }, [0.7, 0.5, 0.5]],
  ])('precisions from %s', async (_, scalePrecision, expected) => {
    const page = await loadPage({ local: { quarn_config: { scalePrecision } } });
    expect([page.registerPrecision, page.inspectionPrecision, page.surgeryRoomPrecision]).toEqual(expected);
  });

  it('read the stored keys and keep them until the next load', async () => {
    const stored = {
      name: 'Quiosque 3',
      serverAddress: 'http://srv',
      tauriEnvironment: 'production',
      locationId: '12',
      client: 'DAVRO',
    };
    const page = await loadPage({ local: { quarn_config: stored } });
    page.saveLocalSettings({ name: 'Outro', client: 'VESTRA' });
    expect([
      page.loadedName,
      page.loadedServerAddress,
      page.loadedEnvironment,
      page.loadedLocationId,
      page.loadedClient,
    ]).toEqual(['Quiosque 3', 'http://srv', 'production', 12, 'DAVRO']);
    expect(page.isDavroClient()).toBe(true);
    const next = await loadPage({ local: { quarn_config: page.readLocalSettings() } });
    expect([next.loadedName, next.loadedClient, next.isVestraClient(), next.isDavroClient()]).toEqual([
      'Outro',
      'VESTRA',
      true,
      false,
    ]);
  });

  it('a lower-case client makes both variant tests false', async () => {
    const page = await loadPage({ local: { quarn_config: { client: 'davro' } } });
    expect([page.isDavroClient(), page.isVestraClient()]).toEqual([false, false]);
  });

  it('an unreadable store leaves every value unset, logs each read, and is repaired at boot', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const page = await loadPage({ local: { quarn_config: '{broken' } });
    expect(page.loadedName).toBeUndefined();
    expect(page.registerPrecision).toBe(0.2);
    expect(
      errors.mock.calls.filter((call) => call[0] === 'Error getting quarn configuration path:').map((call) => call[1]),
    ).toEqual([
      'name',
      'tauriEnvironment',
      'scaleEnvironment',
      'serverAddress',
      'locationId',
      'cameraLogin',
      'cameraSensor',
      'thermometerDirectory',
      'qrCodePrefix',
      'scalePrecision',
      'scalePrecision',
      'scalePrecision',
      'client',
    ]);
    expect(() => page.readLocalSettings()).toThrow();
    await import('./boot');
    expect(localStorage.getItem('quarn_config')).toBeNull();
  });
});

describe('local and native settings', () => {
  it('saveLocalSettings lays the given keys over every stored one', async () => {
    const page = await loadPage({
      local: { quarn_config: { serverAddress: 'http://srv', name: 'K1', cameraLogin: 'old' } },
    });
    page.saveLocalSettings({ cameraLogin: 'cam-a', cameraSensor: 'cam-b' });
    expect(page.readLocalSettings()).toEqual({
      serverAddress: 'http://srv',
      name: 'K1',
      cameraLogin: 'cam-a',
      cameraSensor: 'cam-b',
    });
  });

  it('saveLocalSettings replaces a damaged entry instead of failing', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const page = await loadPage({ local: { quarn_config: '[[' } });
    page.saveLocalSettings({ name: 'K2' });
    expect(page.readLocalSettings()).toEqual({ name: 'K2' });
  });

  it.each([
    [
      'the native value wins over the local one',
      { name: 'native', locationId: 3 },
      { name: 'native', serverAddress: 'http://local', locationId: 3 },
    ],
    ['an unreadable native file gives an empty object', null, {}],
  ])('loadKioskSettings: %s', async (_, native, expected) => {
    const page = await loadPage({ local: { quarn_config: { name: 'local', serverAddress: 'http://local' } } });
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { calls } = installBridge({
      read_quarn_config: () => {
        if (native === null) throw 'File not found';
        return native;
      },
    });
    expect(await page.loadKioskSettings()).toEqual(expected);
    expect(calls).toEqual([{ cmd: 'read_quarn_config', args: {} }]);
    if (native === null) {
      expect(errors).toHaveBeenCalledWith('Failed to read config file:', 'File not found');
      expect(errors).toHaveBeenCalledWith(
        'Error getting quarn configuration:',
        new Error('Could not load config file.'),
      );
    }
  });

  it('readNativeSettings rejects with the fixed message; without the bridge every call rejects', async () => {
    const page = await loadPage();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await expect(page.readNativeSettings()).rejects.toThrow('Could not load config file.');
    await expect(page.invokeNative('greet', { name: 'x' })).rejects.toBeDefined();
  });

  it('invokeNative passes the command, arguments and options through and keeps the error text', async () => {
    const page = await loadPage();
    const invoke = vi.fn(async (cmd: string) => {
      if (cmd === 'tare_scale') throw 'Failed to open port.';
      return 12.5;
    });
    window.__quarnBridge = { invoke };
    expect(await page.invokeNative('get_scale_weight', { checkRemoved: true }, { raw: 1 })).toBe(12.5);
    expect(invoke).toHaveBeenCalledWith('get_scale_weight', { checkRemoved: true }, { raw: 1 });
    await page.invokeNative('list_printers');
    expect(invoke).toHaveBeenLastCalledWith('list_printers', {}, undefined);
    await expect(page.invokeNative('tare_scale')).rejects.toBe('Failed to open port.');
  });
});
