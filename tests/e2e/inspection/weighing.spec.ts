import { expect, test } from '../controls/harness';
import { openInspection, scriptScale, typeCode } from './support';

test.describe('weighing through the fake bridge', () => {
  test('a negative reading asks for a tare, 0 asks for the kit, a short kit lists its likely missing items', async ({
    page,
    harness,
    server,
    bridge,
  }) => {
    // Sensor check: -2 (tare), then empty; the kit: nothing on the scale, then 880 g, then 1000.4 g.
    const scale = scriptScale(bridge, [-2, 0, 0, 880, 1000.4]);
    await openInspection(harness, server, 'flow');

    await expect(page.getByText('Identificamos uma alteração no sensor.')).toBeVisible();
    await page.getByRole('button', { name: 'Tarar' }).click();
    await expect(page.getByText('Bom Trabalho')).toBeVisible();
    await page.getByRole('button', { name: 'OK' }).click();

    await expect(page.getByRole('heading', { name: 'Leia o código' })).toBeVisible();
    await typeCode(page, 'VD-1001');

    await expect(page.getByRole('heading', { name: 'Insira o Kit no Sensor' })).toBeVisible();
    const next = page.locator('[data-step-next]');
    await expect(next).toBeEnabled();
    await next.click();

    const result = page.locator('[data-result-step]');
    await expect(result.locator('[data-weight-result="lower"]')).toBeVisible();
    await expect(result).toHaveAttribute('data-status-color', 'red');
    await expect(result.locator('[data-image-card]')).toHaveText([/PINÇA KELLY/i, /TESOURA MAYO/i]);
    expect(server.data.inspections).toEqual([{ document: 'InspectKit', id: 1001, success: false, generateFlow: true }]);

    await page.getByRole('button', { name: 'Refazer Processo' }).click();
    await expect(result.locator('[data-weight-result="success"]')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Imprimir', exact: true })).toBeVisible();
    expect(server.data.inspections[1]).toMatchObject({ id: 1001, success: true });
    expect(scale.mostAtOnce()).toBe(1);
    expect(bridge.callsOf('tare_scale')).toHaveLength(1);
  });

  test('the removal check polls every 1.5 s until the load is off', async ({ page, harness, server, bridge }) => {
    const scale = scriptScale(bridge, [1200], [1200, 1199.6, 0.2]);
    await openInspection(harness, server, 'removal');
    await expect(page.getByRole('heading', { name: 'Remova o Kit do Sensor.' })).toBeVisible();
    await expect
      .poll(async () => (await harness.json<{ finished: number }>('removal')).finished, { timeout: 10_000 })
      .toBe(1);
    const removal = scale.stamps.filter((stamp) => stamp.checkRemoved).map((stamp) => stamp.at);
    expect(removal).toHaveLength(3);
    for (let index = 1; index < removal.length; index++) {
      expect(removal[index] - removal[index - 1]).toBeGreaterThanOrEqual(1450);
    }
    expect(scale.mostAtOnce()).toBe(1);
  });

  test('a scale that cannot be reached shows its dialog', async ({ page, harness, server, bridge }) => {
    scriptScale(bridge, ['Failed to open port.']);
    await openInspection(harness, server, 'flow');
    await expect(page.getByRole('heading', { name: 'Erro no sensor' })).toBeVisible();
  });
});
