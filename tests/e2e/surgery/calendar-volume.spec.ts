// The schedule with a hospital's month of surgeries: about 65 a day.
import type { Locator } from '@playwright/test';
import { seedSurgeries } from '../../server/bulk-data.mjs';
import { expect, test } from '../fixtures';
import { reachable } from '../screens/layout';
import { openSignedIn, seedSurgeriesToday } from './support';

const MONTH_SURGERIES = 2011;

/** The part of the element its clipping ancestors let show, against its whole box. */
function shownShare(target: Locator) {
  return target.evaluate((element) => {
    const box = element.getBoundingClientRect();
    let [top, bottom, left, right] = [box.top, box.bottom, box.left, box.right];
    for (let up = element.parentElement; up; up = up.parentElement) {
      const style = getComputedStyle(up);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const clip = up.getBoundingClientRect();
      [top, bottom] = [Math.max(top, clip.top), Math.min(bottom, clip.bottom)];
      [left, right] = [Math.max(left, clip.left), Math.min(right, clip.right)];
    }
    const area = Math.max(0, bottom - top) * Math.max(0, right - left);
    return { share: area / (box.width * box.height), width: box.width, height: box.height };
  });
}

const sizes = [
  { name: 'portrait', width: 1080, height: 1920 },
  { name: 'window', width: 800, height: 600 },
];

test.describe('the schedule with a month of a busy hospital', () => {
  test.use({ ownContext: true });
  test.beforeEach(({ server }) => {
    seedSurgeriesToday(server);
    seedSurgeries(server.data, MONTH_SURGERIES);
  });

  for (const size of sizes) {
    test(`at ${size.name} size each cell's "+N" shows whole as a gloved target, counts the day's rest and opens the day`, async ({
      page,
      app,
      server,
    }) => {
      test.setTimeout(120_000);
      await page.setViewportSize(size);
      await openSignedIn(page, app, '/surgery/schedule');
      const more = page.locator('[data-show-more]');
      await expect(more.first()).toBeVisible({ timeout: 30_000 });
      const count = await more.count();
      expect(count).toBeGreaterThan(20);
      for (const index of [0, Math.floor(count / 2), count - 1]) {
        const shown = await shownShare(more.nth(index));
        expect(shown.share, `"+N" ${index} shows whole`).toBeGreaterThan(0.99);
        expect(shown.height).toBeGreaterThanOrEqual(44);
        expect(shown.width).toBeGreaterThanOrEqual(44);
      }

      // The 15th: what its cell draws and its "+N" make up every surgery of that day.
      const now = new Date();
      const day = new Date(now.getFullYear(), now.getMonth(), 15);
      const key = `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, '0')}-15`;
      const ofDay = (server.data.surgeryRecords as { startDate: string; endDate: string }[]).filter((surgery) => {
        const start = new Date(surgery.startDate);
        return start.getDate() === 15 && start.getMonth() === day.getMonth();
      }).length;
      const drawn = await page.locator(`[data-month-event][data-month-day="${key}"]`).count();
      expect(drawn).toBeGreaterThan(0);
      // The "+N" under the day's own events, in its week's row.
      const marked = await page
        .locator(`[data-month-event][data-month-day="${key}"]`)
        .first()
        .evaluate((event) => {
          const x = event.getBoundingClientRect().left + 2;
          const row = event.closest('.rbc-month-row')!;
          const under = [...row.querySelectorAll('[data-show-more]')].find((button) => {
            const box = button.getBoundingClientRect();
            return box.left <= x && x < box.right;
          });
          under?.setAttribute('data-under-test', '');
          return under !== undefined;
        });
      expect(marked).toBe(true);
      const rest = page.locator('[data-under-test]');
      await expect(rest).toHaveText(`+${ofDay - drawn}`);

      const target = rest;
      await target.scrollIntoViewIfNeeded();
      expect(await reachable(target)).toBeUndefined();
      await target.click();
      await expect(page.locator('[data-schedule-page]')).toHaveAttribute('data-calendar-view', 'day');
    });

    test(`at ${size.name} size the busy day draws every box wide enough to read and press, scrolling sideways inside the grid`, async ({
      page,
      app,
    }) => {
      test.setTimeout(120_000);
      await page.setViewportSize(size);
      await openSignedIn(page, app, '/surgery/schedule');
      await expect(page.locator('.surgery-event').first()).toBeVisible({ timeout: 30_000 });
      await page.getByRole('button', { name: 'Dia', exact: true }).click();
      const boxes = page.locator('.rbc-time-content .surgery-event');
      await expect.poll(() => boxes.count(), { timeout: 30_000 }).toBeGreaterThan(60);
      const widths = await boxes.evaluateAll((list) => list.map((box) => box.getBoundingClientRect().width));
      expect(Math.min(...widths)).toBeGreaterThanOrEqual(200);
      // The page keeps its width: only the grid scrolls.
      expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(size.width);
      const grid = page.locator('.rbc-time-content');
      expect(await grid.evaluate((element) => element.scrollWidth > element.clientWidth)).toBe(true);
      // The hours stay beside the boxes when the grid is scrolled to its far end.
      await grid.evaluate((element) => element.scrollTo({ left: element.scrollWidth }));
      const gutter = await page.locator('.rbc-time-gutter').boundingBox();
      const gridBox = await grid.boundingBox();
      expect(Math.abs(gutter!.x - gridBox!.x)).toBeLessThan(2);
      // The last box to the right, and the latest one, each take their own press.
      const far = await boxes.evaluateAll((list) => {
        const right = list.map((box) => box.getBoundingClientRect().right);
        return right.indexOf(Math.max(...right));
      });
      for (const box of [boxes.nth(far), boxes.last()]) {
        await box.evaluate((element) => element.scrollIntoView({ block: 'center', inline: 'center' }));
        expect(await reachable(box), (await box.getAttribute('title')) ?? '').toBeUndefined();
      }
      await boxes.last().click();
      await expect(page.locator('[data-surgery-card]')).toBeVisible();
    });
  }
});
