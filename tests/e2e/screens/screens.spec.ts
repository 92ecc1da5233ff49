// Every built screen at every screen size the kiosk meets: the layout the browser computed must
// not scroll sideways, cut anything off or put two controls (or a text and a control) on top of
// each other. One screenshot per screen and size goes to test-results/screens/ for people to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { cameraLaunchOptions, expect, test } from '../fixtures';
import { layoutFaults, settle } from './layout';
import { newcomerUser, notificationsOf, primaryOf, screens, sizes, staffUser, type ScreenContext } from './screens';

const shots = fileURLToPath(new URL('../../../test-results/screens/', import.meta.url));
mkdirSync(shots, { recursive: true });

// The face screens need a camera; Chromium's stand-in picture is enough for their layout.
test.use({ launchOptions: cameraLaunchOptions });

for (const screen of screens) {
  test(`${screen.name} at every size`, async ({ page, app, server, bridge }) => {
    test.slow();
    // The face models are not needed to lay the face screens out, and would only load the machine.
    // (A route turns the browser's cache off for the page: only where a camera is on.)
    if (screen.camera) await page.route('**/models/**', (route) => route.abort());
    bridge.reply('plugin:app|version', '3.0.138');
    bridge.reply('get_temperature', { datetime: '15/12/2026 03:00', temperature: 22.5, humidity: 55 });
    bridge.nativeSettings = { name: 'Quiosque da Central de Material', locationId: 3 };
    const session =
      screen.user === 'staff'
        ? { authUser: staffUser() }
        : screen.user === 'newcomer'
          ? { authUser: newcomerUser() }
          : {};

    // The layout is the styles' answer to the window's size (the one script that measures follows
    // a resize), so a screen is opened once and looked at in every size. One that staff use at
    // every size is opened afresh for each, since using it leaves it.
    let opened = false;
    for (const size of sizes) {
      await test.step(size.name, async () => {
        const context: ScreenContext = { page, app, bridge, server, size };
        await page.setViewportSize({ width: size.width, height: size.height });
        if (!opened || screen.use) {
          // Afresh at every open: opening the list marks them read.
          server.data.notifications = notificationsOf('ADMINISTRATIVE');
          screen.prepare?.(context);
          await app.open(screen.path, {
            local: {
              quarn_config: app.settings({
                name: 'Quiosque da Central de Material',
                thermometerDirectory: '/logger',
                ...screen.settings,
              }),
            },
            session,
          });
          // The first visit of a screen loads its script as well as its data.
          await expect(page.locator(screen.ready).first()).toBeVisible({ timeout: 15_000 });
          if (screen.reach) await screen.reach(context);
          opened = true;
        }
        await settle(page);
        await page.screenshot({ path: `${shots}${screen.name}-${size.name}.png`, fullPage: true });
        expect
          .soft(
            await layoutFaults(page, {
              firstView: screen.firstView,
              inSight: screen.inSight,
              primary: primaryOf(screen, size),
            }),
            `${screen.name} at ${size.name}`,
          )
          .toEqual([]);
        if (screen.use) await screen.use(context);
      });
    }
  });
}
