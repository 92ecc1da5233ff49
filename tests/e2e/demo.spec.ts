// The demonstration as `./run.sh` wires it: its server's sample records and the kiosk at location 1.
// Signed in there, a newcomer must reach the workflows, not a menu of nothing.
import { expect, test } from './fixtures';

test.use({ demo: true });

type Fixtures = Parameters<Parameters<typeof test>[2]>[0];

// The kiosk's settings file names its location, as `./run.sh` writes it.
async function signIn({ page, app, bridge }: Pick<Fixtures, 'page' | 'app' | 'bridge'>, locationId: number) {
  bridge.nativeSettings = { name: 'Quiosque de demonstração', locationId };
  await app.open('/login', { local: { quarn_config: app.settings() } });
  await page.locator('input[name="username"]').fill('demo');
  await page.locator('input[name="password"]').fill('demo');
  await page.getByRole('button', { name: 'Entrar', exact: true }).click();
  await expect(page).toHaveURL(/\/home$/);
}

test.describe('the demonstration', () => {
  test('its default location offers every inspection and the whole menu', async ({ page, app, bridge }) => {
    await signIn({ page, app, bridge }, 1);
    await expect(page.locator('[data-home-screen="InspectionHome"]')).toBeVisible();
    await page.locator('[data-card="/home/inspection-select-view"]').click();
    await expect(page.getByRole('heading', { name: 'Qual inspeção deseja realizar?' })).toBeVisible();
    await expect(page.locator('[data-card]')).toHaveCount(4);
    for (const path of ['/inspection-full', '/inspection-light', '/inspection-qrcode', '/inspection-batch'])
      await expect(page.locator(`[data-card="${path}"]`)).toBeVisible();
  });

  // One sign-in a case: eleven in one test outlast its time on a loaded machine.
  for (const [locationId, screen] of [
    [1, 'InspectionHome'],
    [2, 'StockHome'],
    [3, 'AdministrativeHome'],
    [4, 'CleaningHome'],
    [5, 'SurgeryCenterHome'],
    [6, 'SurgeryRoomHome'],
    [7, 'PurgeCmeHome'],
    [8, 'EquipmentHome'],
    [9, 'SchedulingHome'],
    [10, 'TabletHome'],
    [11, 'DemonstrationHome'],
  ] as const) {
    test(`location ${locationId} opens the ${screen} with its cards`, async ({ page, app, server, bridge }) => {
      expect((server.data.locations as { id: number }[]).map((location) => location.id)).toContain(locationId);
      await signIn({ page, app, bridge }, locationId);
      const home = page.locator(`[data-home-screen="${screen}"]`);
      await expect(home.locator('[data-card]').first()).toBeVisible();
    });
  }
});
