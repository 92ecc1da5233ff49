// The configuration screen in Chromium with its fake camera, and the tare through the fake bridge.
import { authUserFixture, cameraLaunchOptions, expect, test } from '../fixtures';

test.use({ launchOptions: cameraLaunchOptions });

test.describe('the configuration screen', () => {
  test('a FULL kiosk with one camera shows it live beside "Sem conexão" and saves only the camera ids', async ({
    page,
    app,
  }) => {
    await app.open('/configuration', {
      local: { quarn_config: app.settings({ quarnType: 'FULL', extra: 'kept' }) },
      session: { authUser: authUserFixture() },
    });
    await page.getByRole('tab', { name: 'Câmera' }).click();
    const login = page.locator('[data-camera-preview="cameraLogin"]');
    await expect(login.locator('video[data-camera-state="live"]')).toBeVisible();
    await expect(page.locator('[data-camera-preview="cameraSensor"]')).toContainText('Sem conexão');
    const device = await login.getAttribute('data-device');
    expect(device).toBeTruthy();

    const before = await page.evaluate(() => JSON.parse(localStorage.getItem('quarn_config')!));
    await page.getByRole('button', { name: 'Salvar' }).click();
    await expect(page.getByText('Configurações Salvas')).toBeVisible();
    const after = await page.evaluate(() => JSON.parse(localStorage.getItem('quarn_config')!));
    expect(after).toEqual({ ...before, cameraLogin: device, cameraSensor: '' });
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page).toHaveURL(/\/home$/);
  });

  test('shows the address and the folder as they are written, where the case counts', async ({ page, app }) => {
    await app.open('/configuration', {
      local: { quarn_config: app.settings({ quarnType: 'LITE', thermometerDirectory: '/srv/Logger' }) },
      session: { authUser: authUserFixture() },
    });
    const field = (name: string) => page.locator(`[name="${name}"]`);
    await expect(field('thermometerDirectory')).toHaveValue('/srv/Logger');
    await expect(field('serverAddress')).toHaveCSS('text-transform', 'none');
    await expect(field('thermometerDirectory')).toHaveCSS('text-transform', 'none');
    await expect(field('quarnType')).toHaveCSS('text-transform', 'uppercase');
  });

  test('the tare reports the host failure, then its success', async ({ page, app, bridge }) => {
    await app.open('/configuration', {
      local: { quarn_config: app.settings({ quarnType: 'LITE' }) },
      session: { authUser: authUserFixture() },
    });
    await page.getByRole('tab', { name: 'Calibração' }).click();
    await expect(page.locator('[name="sensorCheck"]')).toHaveCount(0);
    bridge.reject('tare_scale', 'Failed to open port.');
    await page.getByRole('button', { name: 'Tarar sensor' }).click();
    await expect(page.getByText('Erro no sensor')).toBeVisible();
    await expect(page.getByText('Bom Trabalho')).toHaveCount(0);
    await page.getByRole('button', { name: 'OK' }).click();
    bridge.reply('tare_scale', 0);
    await page.getByRole('button', { name: 'Tarar sensor' }).click();
    await expect(page.getByText('Seu sensor foi configurado com sucesso')).toBeVisible();
    expect(bridge.callsOf('tare_scale').map((call) => call.args)).toEqual([{}, {}]);
  });
});
