// The four kiosks of the seeded flow surgery "Gastrectomia" (two kits, one item; one kit and the item
// travel in container CONTAINER-31), each signed in at its own location with the prefix "VD".
import { expect, type Page } from '@playwright/test';
import { authUserFixture, type App } from '../fixtures';
import { scanCode } from '../support/scanner';

export const FLOW_SURGERY = { id: 11, name: 'Gastrectomia' };
export const CODES = {
  container: 'CONTAINER-31',
  laparoscopy: 'VD-CIR-3001',
  gastro: 'VD-CIR-3002',
  needleHolder: 'VD-CIR-3101',
  otherSurgery: 'VD-CIR-3003',
  unknown: 'VD-NADA-1',
};

const department = { id: 5, name: 'Centro Cirúrgico Norte' };

export const kiosks = {
  center: { id: 11, code: 'SURGERY_CENTER', name: 'Centro Cirúrgico', department },
  room: { id: 12, code: 'SURGERY_ROOM', name: 'Sala 01', department },
  purge: { id: 20, code: 'PURGE_CME', name: 'Expurgo', department: { id: 1, name: 'CME' } },
};

export async function openKiosk(
  page: Page,
  app: App,
  path: string,
  kiosk: (typeof kiosks)[keyof typeof kiosks],
  settings: Record<string, unknown> = {},
) {
  const authUser = authUserFixture();
  authUser.user.currentLocation = { ...authUser.user.currentLocation, ...kiosk };
  await app.open(path, {
    local: { quarn_config: app.settings({ qrCodePrefix: 'VD', ...settings }) },
    session: { authUser },
  });
}

/** A code typed by the scanner once the step's reader is on screen (not while the stepper changes step). */
export async function typeCode(page: Page, code: string) {
  await expect(page.locator('[data-stepper-spinner]')).toHaveCount(0);
  await expect(page.locator('[data-reader]').first()).toBeVisible();
  await scanCode(page, code);
}
