import type { Page } from '@playwright/test';
import { seedKits } from '../server/bulk-data.mjs';
import { expect, pathOf, test } from './fixtures';

type Fixtures = Parameters<Parameters<typeof test>[2]>[0];

// The settings file puts this kiosk in the arsenal (location 2, STOCK); staff sign in by password.
async function signIn({ page, app, bridge }: Pick<Fixtures, 'page' | 'app' | 'bridge'>) {
  bridge.nativeSettings = { locationId: 2, name: 'Quiosque de teste' };
  await app.open('/login', { local: { quarn_config: app.settings() } });
  await page.locator('input[name="username"]').fill('operador');
  await page.locator('input[name="password"]').fill('senha123');
  await page.getByRole('button', { name: 'Entrar', exact: true }).click();
  await expect(page).toHaveURL(/\/home$/);
}

async function openDashboard(page: Page) {
  await page.locator('[data-counter-tile]').nth(0).click();
  await expect.poll(() => pathOf(page)).toBe('/dashboard');
  await expect(page.getByRole('heading', { name: 'Dashboard' })).toBeVisible();
  await expect(page.locator('[data-dashboard-card="arsenal"] [data-dashboard-figure]')).toHaveText('3/15');
}

test.describe('home and dashboard', () => {
  test('signed in, the kiosk lands on its location home and its counters lead to the dashboard', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    const origins = new Set<string>();
    page.on('request', (request) => origins.add(new URL(request.url()).origin));
    await signIn({ page, app, bridge });
    const home = page.locator('[data-home-screen="StockHome"]');
    await expect(home).toBeVisible();
    await expect(home.locator('[data-card]')).toHaveCount(4);
    await expect(page.getByText('Caixas Cirúrgicas a Caminho')).toBeVisible();
    const tiles = page.locator('[data-counter-tile]');
    await expect(tiles.nth(0)).toContainText('2');
    await expect(tiles.nth(0)).toContainText('Em Limpeza');
    await expect(tiles.nth(1)).toContainText('1');
    await expect(tiles.nth(1)).toContainText('Em Autoclave');

    // The tiles line up with the cards above them, clear of the window's edges, at every width.
    for (const width of [800, 1280, 1080]) {
      await page.setViewportSize({ width, height: 800 });
      const card = (await home.locator('[data-card]').first().boundingBox())!;
      const first = (await tiles.nth(0).boundingBox())!;
      const last = (await tiles.nth(1).boundingBox())!;
      expect(first.x, `${width}`).toBeGreaterThanOrEqual(card.x - 1);
      expect(last.x + last.width, `${width}`).toBeLessThanOrEqual(card.x + card.width + 1);
      expect(first.x, `${width}`).toBeGreaterThan(0);
    }

    await openDashboard(page);

    expect(server.requestsFor('Dashboard').every((request) => request.valid)).toBe(true);
    expect([...origins].every((origin) => origin === app.url || origin === server.url)).toBe(true);
  });

  test('the dashboard chart opens a month on a press, not on hover, and hides a series', async ({
    page,
    app,
    bridge,
  }) => {
    await signIn({ page, app, bridge });
    await openDashboard(page);
    // The chart: no tooltip on hover; a press on a month opens it with both series.
    const chart = page.locator('[data-chart-area] .recharts-surface');
    await expect(page.locator('[data-chart-area] .recharts-bar-rectangle path')).toHaveCount(8);
    // The presses below go to points of the chart: it must lie in the view.
    await chart.scrollIntoViewIfNeeded();
    const box = (await chart.boundingBox())!;
    await page.mouse.move(box.x + box.width * 0.8, box.y + box.height / 2);
    await expect(page.locator('[data-chart-tooltip]')).toHaveCount(0);
    await page.mouse.click(box.x + box.width * 0.8, box.y + box.height / 2);
    const tooltip = page.locator('[data-chart-tooltip]');
    await expect(tooltip).toBeVisible();
    await expect(tooltip).toContainText('DEZ/26');
    await expect(tooltip).toContainText('Inspeções com sucesso: 6');
    await expect(tooltip).toContainText('Inspeções com divergência: 3');
    // A press where no month lies changes nothing.
    await page.mouse.click(box.x + 3, box.y + 3);
    await expect(tooltip).toContainText('DEZ/26');
    // Hiding a series keeps it in the tooltip; only the red bars stay.
    await page.locator('[data-legend="success"]').click();
    await expect(tooltip).toHaveCount(0);
    const fills = page.locator('[data-chart-area] .recharts-bar-rectangle path');
    await expect(fills).toHaveCount(4);
    expect(new Set(await fills.evaluateAll((paths) => paths.map((path) => path.getAttribute('fill'))))).toEqual(
      new Set(['#d13231']),
    );
    await expect(page.locator('[data-legend="success"]')).toHaveCSS('opacity', '0.4');
    await page.mouse.click(box.x + box.width * 0.2, box.y + box.height / 2);
    await expect(tooltip).toContainText('SET/26');
    await expect(tooltip).toContainText('Inspeções com sucesso: 12');
    await page.getByRole('heading', { name: 'Dashboard' }).click();
    await expect(tooltip).toHaveCount(0);
  });

  test('a list of two thousand kits shows, wherever it is scrolled to, the kits of that place in order', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    seedKits(server.data, 2000);
    const kits: number[] = server.data.kits.map((kit: { id: number }) => kit.id);
    await signIn({ page, app, bridge });
    await page.locator('[data-counter-tile]').nth(0).click();
    await page.locator('[data-dashboard-card="arsenal"]').click();
    await expect(page.locator('[data-kit-row]').first()).toBeVisible();
    // The rows across the view, and whether each is where its place in the list puts it: past the
    // seeded kits of the start, every row is as tall as the first one of them seen.
    const seeded = kits.length - 2000;
    const view = () =>
      page.evaluate(
        ([seeded, count]) => {
          const body = document.querySelector('[data-dashboard-list] tbody')!;
          const rows = [...body.querySelectorAll<HTMLElement>('[data-kit-row]')];
          const top = body.getBoundingClientRect().top;
          const at = (row: Element) => row.getBoundingClientRect().top - top;
          const kept = window as unknown as { rowOrigin?: number[] };
          const mark = rows.find((row) => Number(row.dataset.index) >= seeded);
          if (!kept.rowOrigin && mark)
            kept.rowOrigin = [Number(mark.dataset.index), at(mark), mark.getBoundingClientRect().height];
          const [from, origin, height] = kept.rowOrigin ?? [Infinity, 0, 0];
          const seen = rows.filter((row) => {
            const box = row.getBoundingClientRect();
            return box.bottom > 0 && box.top < innerHeight;
          });
          // Just after a jump, before the rows there are drawn.
          if (!seen.length) return { ids: [], placed: false, covered: false, drawn: rows.length, index: -1 };
          const first = seen[0].getBoundingClientRect();
          const last = seen[seen.length - 1].getBoundingClientRect();
          return {
            ids: seen.map((row) => Number(row.dataset.kitRow)),
            // Off by no more than the rows' shared borders.
            placed: seen.every((row) => {
              const place = Number(row.dataset.index);
              return place < from || Math.abs(at(row) - origin - (place - from) * height) <= 2;
            }),
            // The view full of rows, but above the first or below the last.
            covered:
              (first.top <= 0 || seen[0].dataset.index === '0') &&
              (last.bottom >= innerHeight || seen[seen.length - 1].dataset.index === String(count - 1)),
            drawn: rows.length,
            index: Number(seen[0].dataset.index),
          };
        },
        [seeded, kits.length],
      );
    const inOrder = async () => {
      const shown = await view();
      const from = kits.indexOf(shown.ids[0]);
      return {
        ...shown,
        ids: shown.ids.join(),
        expected: kits.slice(from, from + shown.ids.length).join(),
        index: shown.index === from,
      };
    };
    const settled = { placed: true, covered: true, index: true };
    // Step by step over several blocks of rows, then jumps far down and back.
    const steps = [
      ...Array.from({ length: 24 }, () => ['by', 150] as const),
      ['to', 90_000],
      ['to', 45_000],
      ['to', 180_000],
      ['by', -700],
      ['to', 0],
    ] as const;
    for (const [how, px] of steps) {
      await page.evaluate(([how, px]) => (how === 'by' ? scrollBy(0, px) : scrollTo(0, px)), [how, px] as const);
      await expect
        .poll(async () => {
          const shown = await inOrder();
          return { ...settled, ...shown, ok: shown.ids === shown.expected && shown.drawn <= 60 };
        })
        .toMatchObject({ ...settled, ok: true });
    }
  });

  test('a dashboard list leads to a kit and its history', async ({ page, app, server, bridge }) => {
    await signIn({ page, app, bridge });
    await openDashboard(page);
    await expect.poll(() => server.requestsFor('Dashboard').length).toBe(1);
    // Into a list, a kit, and its history.
    await page.locator('[data-dashboard-card="kitsInCleaning"]').click();
    await expect(page.getByRole('heading', { name: 'Kits em Limpeza' })).toBeVisible();
    await page.getByText('Kit Alfa').click();
    await expect.poll(() => page.url()).toContain('/dashboard/kit-details?id=1');
    await expect(page.locator('[data-image-card]')).toHaveCount(12);
    // The list was the card's own answer, just read: opening it asked the server nothing again (a
    // read sent as it opened reached the server before the kit's own, which has drawn).
    expect(server.requestsFor('Dashboard')).toHaveLength(1);
    await page.getByRole('tab', { name: 'Histórico' }).click();
    await expect(page.locator('[data-history-row]')).toHaveCount(11);
    await page.locator('[data-history-row]').first().getByRole('button', { name: 'Details' }).click();
    const dialog = page.locator('[data-history-dialog]');
    await expect(dialog).toBeVisible();
    await expect(dialog.getByText('Com Sucesso')).toBeVisible();
    await expect(dialog.getByText('Status alterado para')).toBeVisible();
  });

  test('the kit and kit item panels write in capitals the values that ask for it, and only those', async ({
    page,
    app,
    bridge,
  }) => {
    await signIn({ page, app, bridge });
    await openDashboard(page);
    await page.locator('[data-dashboard-card="kitsInCleaning"]').click();
    await page.getByText('Kit Alfa').click();
    await expect.poll(() => page.url()).toContain('/dashboard/kit-details?id=1');
    const transformOf = (panel: ReturnType<Page['locator']>, label: string) =>
      panel.locator(`[data-detail-value="${label}"]`).evaluate((value) => getComputedStyle(value).textTransform);
    const expectCapitals = async (panel: ReturnType<Page['locator']>, rows: [string, string, string][]) => {
      for (const [label, text, transform] of rows) {
        await expect(panel.locator(`[data-detail-value="${label}"]`)).toHaveText(text);
        expect(await transformOf(panel, label), label).toBe(transform);
      }
    };
    // The observation spans both columns; the other rows are label and value side by side.
    const kitRows: [string, string, string][] = [
      ['label:observation', 'Conferir pinças antes do uso', 'uppercase'],
      ['label:name', 'Kit Alfa', 'uppercase'],
      ['label:supplier', 'Fornecedor Sul', 'uppercase'],
      ['label:items', '30', 'none'],
    ];
    await expectCapitals(page.locator('[data-details-panel]').first(), kitRows);

    // The fifth item is a package: its answer is in capitals, its short name as written.
    await page.locator('[data-image-card]').filter({ hasText: 'Item 05' }).click();
    const details = page.locator('[data-kit-item-details]');
    await expect(details).toBeVisible();
    await expectCapitals(details.locator('[data-details-panel]').first(), [
      ['label:isPackage', 'Sim', 'uppercase'],
      ['label:shortName', 'I5', 'none'],
      ['label:name', 'Item 05', 'none'],
    ]);
    // The kit it belongs to, under it, reads as on the kit's own page.
    await expectCapitals(details.locator('[data-details-panel]').nth(1), kitRows);
  });
});
