// Opening the stock screens signed in at an arsenal kiosk, and reading codes as the scanner types them.
import type { Page } from '@playwright/test';
import { authUserFixture, type App } from '../fixtures';

export async function openStock(page: Page, app: App, path: string, settings: Record<string, unknown> = {}) {
  const authUser = authUserFixture();
  authUser.user.currentLocation = { ...authUser.user.currentLocation, code: 'STOCK' };
  await app.open(path, {
    local: { quarn_config: app.settings({ qrCodePrefix: 'VD', ...settings }) },
    session: { authUser },
  });
}

export async function scan(page: Page, code: string) {
  await page.keyboard.type(code);
  await page.keyboard.press('Enter');
}

/** The footer button of the dialog on top, by its text. */
export const footerButton = (page: Page, name: string | RegExp) =>
  page.getByRole('button', { name, exact: typeof name === 'string' }).last();
