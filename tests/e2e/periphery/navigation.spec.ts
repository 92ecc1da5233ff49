// Every card of every home screen and every sidebar entry leads to a screen, not to the not-found page.
import type { Page } from '@playwright/test';
import { authUserFixture, expect, pathOf, test } from '../fixtures';

const everyModule = [
  '/home',
  '/register',
  '/stock-list',
  '/stock-list-light',
  '/stock-input',
  '/stock-output',
  '/inspection-light',
  '/inspection-full',
  '/inspection-batch',
  '/inspection-qrcode',
  '/manual-label',
  '/surgery',
  '/surgery-center',
  '/surgery-room',
  '/stock-view',
  '/equipment',
  '/purge-cme',
  '/compliance',
].map((path) => ({ name: path, path }));

async function openAt(page: Page, app: { open: Function; settings: Function }, code: string, client?: string) {
  const authUser = authUserFixture();
  authUser.user.currentLocation = {
    ...authUser.user.currentLocation,
    code,
    profile: { alwaysConnected: true, modules: everyModule },
  };
  await app.open('/home', {
    local: { quarn_config: app.settings(client ? { client } : {}) },
    session: { authUser },
  });
  // A cold load of the whole page and its home screen, which on two busy processors takes a while.
  await expect(page.locator('[data-home-screen]')).toBeVisible({ timeout: 15_000 });
}

// What each kind of screen shows once it has loaded.
const screenMarks = [
  '[data-home-screen]',
  '[data-equipment-list]',
  '[data-batch-history]',
  '[data-select-view]',
  '[data-support-screen]',
  '[data-compliance-screen]',
  '[data-manual-label-form]',
  '[data-tabs-page]',
  '[data-stepper]',
  '[data-schedule-page]',
  '[data-flow-list]',
  '[data-purge-screen]',
  '[data-stock-list]',
  '[data-scheduled-output]',
  '[role="dialog"]',
].join(', ');

// A profile that holds the light stock lists is sent on to them; the stock output is its select view.
const landsOn: Record<string, string> = {
  '/stock-list/kits': '/stock-list-light/kits',
  '/stock-list/items': '/stock-list-light/items',
  '/stock-output': '/home/stock-output-select-view',
};

/** Opened the screen at this path: a screen of the app, not the not-found page. */
async function expectScreen(page: Page, target: string) {
  await expect.poll(() => pathOf(page)).toBe(landsOn[target] ?? target);
  await expect(page.locator('[data-page="not-found"]')).toHaveCount(0);
  await expect(page.locator(screenMarks).first()).toBeVisible();
}

const homes: [string, string | undefined][] = [
  ...['ADMINISTRATIVE', 'CLEANING', 'DEMONSTRATION', 'EQUIPMENT', 'INSPECTION', 'PURGE_CME', 'SCHEDULING', 'STOCK'].map(
    (code): [string, string | undefined] => [code, undefined],
  ),
  ...['SURGERY_CENTER', 'SURGERY_ROOM', 'TABLET'].map((code): [string, string | undefined] => [code, undefined]),
  ...['EQUIPMENT', 'INSPECTION', 'PURGE_CME', 'SURGERY_ROOM'].map((code): [string, string | undefined] => [
    code,
    'VESTRA',
  ]),
  ['INSPECTION', 'DAVRO'],
];

test.describe('every way out of the home screens', () => {
  for (const [code, client] of homes) {
    test(`the cards of the ${code} home${client ? ` (${client})` : ''} open screens`, async ({ page, app }) => {
      await openAt(page, app, code, client);
      const targets = await page
        .locator('[data-card]')
        .evaluateAll((cards) => cards.map((card) => card.getAttribute('data-card')!));
      expect(targets.length).toBeGreaterThan(0);
      for (const [index, target] of targets.entries()) {
        await page.locator('[data-card]').nth(index).click();
        await expectScreen(page, target);
        await page.goBack();
        await expect(page.locator('[data-home-screen]')).toBeVisible();
      }
      if (code === 'DEMONSTRATION') {
        await page.getByRole('img', { name: 'Marbeck Logo' }).click();
        await expectScreen(page, '/home/marbeck-select-view');
      }
    });
  }

  // The side menu's entries with every group expanded, top to bottom ("Sair" signs out and is left out).
  const sidebarTargets = [
    '/home',
    '/register/kit',
    '/register/item',
    '/stock-list/kits',
    '/stock-list-light/kits',
    '/stock-list/items',
    '/stock-list-light/items',
    '/stock-input',
    '/stock-output',
    '/inspection-light',
    '/inspection-full',
    '/inspection-batch',
    '/inspection-qrcode',
    '/manual-label',
    '/surgery/schedule',
    '/surgery-center',
    '/surgery-room',
    '/stock-view',
    '/equipment/register',
    '/equipment',
    '/equipment/link-select-view',
    '/equipment/history',
    '/purge-cme',
    '/configuration',
    '/support',
    '/compliance',
  ];

  for (const [index, target] of sidebarTargets.entries()) {
    test(`the sidebar entry ${index + 1} opens ${target}`, async ({ page, app }) => {
      await openAt(page, app, 'ADMINISTRATIVE');
      await page.getByRole('button', { name: 'Menu' }).first().click();
      await expect(page.locator('[data-open]')).toBeVisible();
      const menu = page.locator('[role="menu"]');
      const parents = menu.locator('[role="menuitem"][aria-expanded]');
      for (let parent = 0; parent < (await parents.count()); parent++) await parents.nth(parent).click();
      const leaves = menu.locator('[role="menuitem"]:not([aria-expanded])');
      await expect(leaves).toHaveCount(sidebarTargets.length + 1);
      await leaves.nth(index).click();
      // The panel closes once the entry has moved the page.
      await expect(page.locator('[data-open]')).toHaveCount(0);
      await expectScreen(page, target);
    });
  }
});
