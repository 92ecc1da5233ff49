// Opening the surgery screens signed in at a kiosk of a given location.
import type { Page } from '@playwright/test';
import { surgerySeed } from '../../server/surgery-data.mjs';
import type { TestServer } from '../../server/server.mjs';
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

/**
 * Seeds the surgeries as if the server had started at the given hour of today, so what the day shows
 * does not hang on the hour the test runs: at 16:40 the material flow's surgery starts at 16:10, after
 * the 14:00 to 16:00 one has ended but inside the height of its box.
 */
export function seedSurgeriesToday(server: Pick<TestServer, 'data'>, hours = 16, minutes = 40) {
  const moment = new Date();
  moment.setHours(hours, minutes, 0, 0);
  server.data.surgeryRecords = surgerySeed(moment.getTime()).surgeryRecords;
}
