// Opening the surgery screens signed in at a kiosk of a given location.
import type { Page } from '@playwright/test';
import { authUserFixture, type App } from '../fixtures';

export async function openSignedIn(
  page: Page,
  app: App,
  path: string,
  code = 'ADMINISTRATIVE',
  extra = {},
  settings: Record<string, unknown> = {},
) {
  const authUser = authUserFixture();
  authUser.user.currentLocation = { ...authUser.user.currentLocation, code, ...extra };
  await app.open(path, { local: { quarn_config: app.settings(settings) }, session: { authUser } });
}
