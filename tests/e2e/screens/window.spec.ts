// The screen-size check in the kiosk's real window (WebKitGTK under Xvfb), at the window's own
// sizes, for the main screens of every feature: the same faults as in Chromium. Run by CTest
// (label "screens"), which names the program; screenshots go to test-results/screens-window/.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, test } from '../fixtures';
import { layoutFaults, settle } from './layout';
import { notificationsOf, primaryOf, screens, staffUser, newcomerUser, type ScreenContext } from './screens';
import { openRealWindow, type RealWindow } from './window';

const shots = fileURLToPath(new URL('../../../test-results/screens-window/', import.meta.url));
mkdirSync(shots, { recursive: true });

const windowSizes = [
  { name: 'window-800x600', width: 800, height: 600 },
  { name: 'landscape-1280x800', width: 1280, height: 800 },
];

// The main screens of every feature that open from their path alone; those reached by presses and
// the camera's are Chromium's to check.
const mainScreens = screens.filter((screen) => screen.window && !screen.reach && !screen.camera);

// One window for the worker (the runs take turns, one worker), opened by the first test.
let real: RealWindow | undefined;
test.afterAll(async () => {
  await real?.close();
});

for (const screen of mainScreens) {
  test(`${screen.name} in the real window`, async ({ server, bridge }) => {
    test.slow();
    real ??= await openRealWindow({
      program: process.env.QUARN_WINDOW_PROGRAM!,
      x11: process.env.QUARN_WINDOW_X11!,
      dist: process.env.QUARN_WINDOW_DIST!,
      scale: process.env.QUARN_WINDOW_SCALE!,
    });
    server.data.notifications = notificationsOf('ADMINISTRATIVE');
    screen.prepare?.({ server, bridge } as unknown as ScreenContext);
    const session =
      screen.user === 'staff'
        ? { authUser: staffUser() }
        : screen.user === 'newcomer'
          ? { authUser: newcomerUser() }
          : {};
    await real.size(windowSizes[0].width, windowSizes[0].height);
    const settings = { name: 'Quiosque da Central de Material', serverAddress: server.url, ...screen.settings };
    await real.open(screen.path, { local: { quarn_config: settings }, session }, { ...settings, locationId: 3 });
    await real.waitFor(screen.ready);
    for (const size of windowSizes) {
      await test.step(size.name, async () => {
        await real!.size(size.width, size.height);
        await settle(real!);
        await real!.screenshot(`${shots}${screen.name}-${size.name}.png`);
        const faults = await layoutFaults(real!, {
          firstView: screen.firstView,
          inSight: screen.inSight,
          primary: primaryOf(screen, size),
        });
        expect.soft(faults, `${screen.name} at ${size.name} in the real window`).toEqual([]);
      });
    }
  });
}
