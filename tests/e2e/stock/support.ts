// Opening the stock screens signed in at an arsenal kiosk, and reading codes as the scanner types them.
import type { Page } from '@playwright/test';
import { authUserFixture, type App } from '../fixtures';
import { scanCode } from '../support/scanner';

export async function openStock(page: Page, app: App, path: string, settings: Record<string, unknown> = {}) {
  const authUser = authUserFixture();
  authUser.user.currentLocation = { ...authUser.user.currentLocation, code: 'STOCK' };
  await app.open(path, {
    local: { quarn_config: app.settings({ qrCodePrefix: 'VD', ...settings }) },
    session: { authUser },
  });
}

export async function scan(page: Page, code: string) {
  await page.locator('[data-read-panel]').first().waitFor();
  await page.locator('[data-read-panel=""]').waitFor({ state: 'detached' });
  await scanCode(page, code);
}

/** The footer button of the dialog on top, by its text. */
export const footerButton = (page: Page, name: string | RegExp) =>
  page.getByRole('button', { name, exact: typeof name === 'string' }).last();

/** A surgery of today with reserved material, not yet released by the arsenal. */
export function stockSurgery(kitIds: number[], itemIds: number[], id = 90) {
  const start = new Date();
  start.setHours(23, 0, 0, 0);
  return {
    id,
    name: 'Osteossíntese de fêmur',
    startDate: start.toISOString(),
    endDate: new Date(start.getTime() + 50 * 60 * 1000).toISOString(),
    notifyAt: start.toISOString(),
    mainDoctor: 'Dra. Helena Prado',
    medicalTeam: [],
    isReadyForCenter: false,
    isReadyForRoom: false,
    isPurgedCME: false,
    isCancelled: false,
    startedAt: null,
    endedAt: null,
    location: { id: 12, name: 'Sala 01', code: 'SURGERY_ROOM' },
    kitIds,
    itemIds,
  };
}
