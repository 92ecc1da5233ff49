import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { LOCAL_SETTINGS_KEY } from '@web/foundation';
import { deferred, installBridge, renderPage, routesSettled, setUpPageServer, signedInAt } from '@web/testing';
import { configurationRoutes } from '../routes';

setUpPageServer();

// The screens load lazily; load them once here, so a cold start on a busy machine does not count against a wait.
beforeAll(async () => {
  await import('./ConfigurationScreen');
});

const camera = (deviceId: string) => ({ kind: 'videoinput', deviceId, label: deviceId, groupId: '' });

function withCameras(ids: string[], { refused = false } = {}) {
  const getUserMedia = vi.fn(async () => {
    if (refused) throw new DOMException('Permission denied', 'NotAllowedError');
    const tracks = [{ stop: vi.fn(), kind: 'video' }];
    return {
      getTracks: () => tracks,
      getVideoTracks: () => tracks,
      getAudioTracks: () => [],
      removeTrack: () => undefined,
    } as unknown as MediaStream;
  });
  Object.defineProperty(navigator, 'mediaDevices', {
    configurable: true,
    value: {
      getUserMedia,
      enumerateDevices: async () => [
        { kind: 'audioinput', deviceId: 'mic', label: 'mic', groupId: '' },
        ...(refused ? [] : ids.map(camera)),
      ],
    },
  });
  return getUserMedia;
}

afterEach(() => {
  Object.defineProperty(navigator, 'mediaDevices', { configurable: true, value: undefined });
  vi.restoreAllMocks();
});

const stored = () => JSON.parse(localStorage.getItem(LOCAL_SETTINGS_KEY) ?? '{}') as Record<string, unknown>;
const previews = () =>
  [...document.querySelectorAll('[data-camera-preview]')].map((preview) => [
    preview.getAttribute('data-camera-preview'),
    preview.getAttribute('data-device') ?? 'Sem conexão',
  ]);

async function open(configs: Record<string, unknown>, location: Record<string, unknown> = {}) {
  const view = renderPage(null, {
    authUser: signedInAt('INSPECTION', { location }),
    routes: [...configurationRoutes, { path: 'home', element: <p>home screen</p> }],
    path: '/configuration',
    configs,
  });
  await routesSettled(view.router);
  await screen.findByRole('tab', { name: 'Geral' });
  return view;
}

async function showCameras() {
  fireEvent.click(screen.getByRole('tab', { name: 'Câmera' }));
  await screen.findByRole('button', { name: 'Mudar' });
}

describe('the configuration screen', () => {
  it('shows the effective settings read-only, with the profile as location and department', async () => {
    withCameras([]);
    await open({ quarnType: 'FULL', serverAddress: 'http://cme.local', inactivityMinutes: 3 });
    const field = (name: string) => document.querySelector<HTMLInputElement>(`[name="${name}"]`)!;
    await waitFor(() => expect(field('quarnProfile').value).toBe('Inspeção - CME'));
    expect(field('quarnType').value).toBe('FULL');
    expect(field('inactivityMinutes').value).toBe('3');
    for (const name of ['quarnType', 'quarnProfile', 'serverAddress', 'thermometerDirectory', 'inactivityMinutes'])
      expect(field(name)).toBeDisabled();
    // Both tab names and the footer.
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual(['Geral', 'Câmera', 'Calibração']);
    expect(screen.getByRole('button', { name: 'Sair' })).toBeInTheDocument();
  });

  // How the case shows is the style sheet's, checked in the browser (tests/e2e/periphery/configuration.spec.ts).
  it('keeps the folder as it is written, where the case counts', async () => {
    withCameras([]);
    await open({ thermometerDirectory: '/srv/Logger' });
    const field = (name: string) => document.querySelector<HTMLInputElement>(`[name="${name}"]`)!;
    await waitFor(() => expect(field('thermometerDirectory').value).toBe('/srv/Logger'));
  });

  it('a location without a department shows its name alone', async () => {
    withCameras([]);
    await open({ quarnType: 'LITE' }, { department: null });
    await waitFor(() =>
      expect(document.querySelector<HTMLInputElement>('[name="quarnProfile"]')!.value).toBe('Inspeção'),
    );
  });

  it.each([
    ['LITE', [], [['cameraLogin', 'Sem conexão']], { cameraLogin: '', cameraSensor: '' }],
    ['LITE', ['front'], [['cameraLogin', 'front']], { cameraLogin: 'front', cameraSensor: '' }],
    ['LITE', ['front', 'back'], [['cameraLogin', 'front']], { cameraLogin: 'front', cameraSensor: '' }],
    [
      'FULL',
      [],
      [
        ['cameraLogin', 'Sem conexão'],
        ['cameraSensor', 'Sem conexão'],
      ],
      { cameraLogin: '', cameraSensor: '' },
    ],
    [
      'FULL',
      ['front'],
      [
        ['cameraLogin', 'front'],
        ['cameraSensor', 'Sem conexão'],
      ],
      { cameraLogin: 'front', cameraSensor: '' },
    ],
    [
      'FULL',
      ['front', 'back'],
      [
        ['cameraLogin', 'front'],
        ['cameraSensor', 'back'],
      ],
      { cameraLogin: 'front', cameraSensor: 'back' },
    ],
    ['unknown type', ['front', 'back'], [['cameraLogin', 'front']], { cameraLogin: 'front', cameraSensor: '' }],
  ])('a %s kiosk with cameras %j shows %j and saves %j', async (quarnType, ids, shown, saved) => {
    withCameras(ids);
    const { router } = await open({ quarnType, serverAddress: 'http://cme.local' });
    await showCameras();
    await waitFor(() => expect(previews()).toEqual(shown));
    // Stored meanwhile by another part of the page: saving keeps it.
    localStorage.setItem(LOCAL_SETTINGS_KEY, JSON.stringify({ ...stored(), extra: 'kept' }));
    const before = stored();
    fireEvent.click(screen.getByRole('button', { name: 'Salvar' }));
    await screen.findByText('Configurações Salvas');
    expect(stored()).toEqual({ ...before, ...saved });
    expect(stored()).not.toHaveProperty('quarnProfile');
    fireEvent.click(screen.getByRole('button', { name: 'OK' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/home'));
  });

  it('"Mudar" swaps two cameras and saving stores them swapped', async () => {
    withCameras(['front', 'back']);
    await open({ quarnType: 'FULL' });
    await showCameras();
    await waitFor(() =>
      expect(previews()).toEqual([
        ['cameraLogin', 'front'],
        ['cameraSensor', 'back'],
      ]),
    );
    fireEvent.click(screen.getByRole('button', { name: 'Mudar' }));
    await waitFor(() =>
      expect(previews()).toEqual([
        ['cameraLogin', 'back'],
        ['cameraSensor', 'front'],
      ]),
    );
    // The order holds while another tab is shown.
    fireEvent.click(screen.getByRole('tab', { name: 'Geral' }));
    fireEvent.click(screen.getByRole('button', { name: 'Salvar' }));
    await screen.findByText('Configurações Salvas');
    expect(stored()).toMatchObject({ cameraLogin: 'back', cameraSensor: 'front' });
  });

  it('refused camera access leaves no cameras: both saved empty', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const asked = withCameras(['front'], { refused: true });
    await open({ quarnType: 'FULL' });
    await waitFor(() => expect(asked).toHaveBeenCalledWith({ video: true, audio: false }));
    fireEvent.click(screen.getByRole('button', { name: 'Salvar' }));
    await screen.findByText('Configurações Salvas');
    expect(stored()).toMatchObject({ cameraLogin: '', cameraSensor: '' });
  });

  it('leaving without saving changes nothing', async () => {
    withCameras(['front', 'back']);
    const { router } = await open({ quarnType: 'FULL' });
    await router.navigate('/configuration');
    const before = localStorage.getItem(LOCAL_SETTINGS_KEY);
    fireEvent.click(screen.getByRole('button', { name: 'Sair' }));
    await waitFor(() => expect(router.state.historyAction).toBe('POP'));
    expect(localStorage.getItem(LOCAL_SETTINGS_KEY)).toBe(before);
  });
});

describe('the tare', () => {
  it.each([
    ['FULL', true],
    ['LITE', false],
  ])('a %s kiosk offers the tare; the sensor check field only with a sensor (%s)', async (quarnType, sensor) => {
    withCameras([]);
    await open({ quarnType, sensorCheck: 'ok' });
    fireEvent.click(screen.getByRole('tab', { name: 'Calibração' }));
    await screen.findByRole('button', { name: 'Tarar sensor' });
    expect(document.querySelector('[name="sensorCheck"]') !== null).toBe(sensor);
    expect(document.querySelector('[name="qrCodeCheck"]')).toBeDisabled();
  });

  it('calls the host without arguments and reports the result; a rejection is shown as a failure', async () => {
    withCameras([]);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const answers = [deferred<number>(), deferred<number>()];
    let call = 0;
    const bridge = installBridge({ tare_scale: () => answers[call++].promise });
    await open({ quarnType: 'FULL' });
    fireEvent.click(screen.getByRole('tab', { name: 'Calibração' }));
    const tare = await screen.findByRole('button', { name: 'Tarar sensor' });

    fireEvent.click(tare);
    // One tare at a time: the button waits for the host.
    await waitFor(() => expect(tare).toBeDisabled());
    answers[0].reject('Failed to open port.');
    const failure = await screen.findByRole('dialog');
    expect(within(failure).getByText('Erro no sensor')).toBeInTheDocument();
    expect(screen.queryByText('Bom Trabalho')).toBeNull();
    fireEvent.click(within(failure).getByRole('button', { name: 'OK' }));
    await waitFor(() => expect(screen.queryByText('Erro no sensor')).toBeNull());

    fireEvent.click(tare);
    answers[1].resolve(-0.5);
    await screen.findByText('Seu sensor foi configurado com sucesso');
    expect(bridge.callsOf('tare_scale')).toEqual([{}, {}]);
    fireEvent.click(screen.getByRole('button', { name: 'OK' }));
    await waitFor(() => expect(screen.queryByText('Bom Trabalho')).toBeNull());
  });
});
