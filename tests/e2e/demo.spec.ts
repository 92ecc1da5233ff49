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

  test('has a location for every home screen', async ({ page, app, server, bridge }) => {
    const homes = new Set<string>();
    for (const location of server.data.locations as { id: number }[]) {
      await signIn({ page, app, bridge }, location.id);
      const home = page.locator('[data-home-screen]');
      await expect(home.locator('[data-card]').first()).toBeVisible();
      homes.add((await home.getAttribute('data-home-screen'))!);
    }
    expect([...homes].sort()).toEqual(
      [
        'AdministrativeHome',
        'CleaningHome',
        'DemonstrationHome',
        'EquipmentHome',
        'InspectionHome',
        'PurgeCmeHome',
        'SchedulingHome',
        'StockHome',
        'SurgeryCenterHome',
        'SurgeryRoomHome',
        'TabletHome',
      ].sort(),
    );
  });
});
