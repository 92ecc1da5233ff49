// Opening the equipment screens signed in, and reading codes on them.
import type { Page, Route } from '@playwright/test';
import { authUserFixture, expect, type App } from '../fixtures';
import { scanCode } from '../support/scanner';

export async function openSignedIn(app: App, path: string, settings: Record<string, unknown> = {}) {
  await app.open(path, {
    local: { quarn_config: app.settings({ qrCodePrefix: 'VD', locationId: 1, ...settings }) },
    session: { authUser: authUserFixture() },
  });
}

export const next = (page: Page) => page.locator('[data-step-next]');
export const back = (page: Page) => page.locator('[data-step-back]');

export async function readCode(page: Page, code: string) {
  await page.locator('body').click({ position: { x: 5, y: 5 } });
  await scanCode(page, code);
}

export async function choose(page: Page, field: string, label: string) {
  const select = page.locator(`[data-field="${field}"] select`);
  // The first screen of a test loads its script as well as its choices.
  await expect(select).toBeEnabled({ timeout: 15_000 });
  await select.selectOption({ label: label.toUpperCase() });
}

/** Holds the replies of one server operation until the test lets them go, so a loading state stays on screen. */
export async function holdReplies(page: Page, serverUrl: string, operationName: string) {
  const held: Route[] = [];
  let holding = true;
  await page.route(`${serverUrl}/graphql`, async (route) => {
    const body = route.request().method() === 'POST' ? route.request().postDataJSON() : undefined;
    if (holding && body?.operationName === operationName) held.push(route);
    else await route.continue();
  });
  return {
    held: () => held.length,
    hold: () => {
      holding = true;
    },
    release: async () => {
      holding = false;
      await Promise.all(held.splice(0).map((route) => route.continue()));
    },
  };
}
