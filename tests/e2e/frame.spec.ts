import { authUserFixture, expect, test } from './fixtures';
import { staffUser } from './screens/screens';

test.describe('signed-in frame', () => {
  test('home frame with header readings, version, and a notification arriving', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    const origins = new Set<string>();
    page.on('request', (request) => origins.add(new URL(request.url()).origin));
    bridge.reply('plugin:app|version', '3.0.138');
    bridge.reply('get_temperature', { datetime: '15/12/2026 03:00', temperature: 22.5, humidity: 55 });
    server.data.configs = { ...server.data.configs, notificationSecondsInterval: 5 };
    server.data.notifications = [];

    await app.open('/', {
      local: { quarn_config: app.settings({ thermometerDirectory: '/srv/logger' }) },
      session: { authUser: authUserFixture() },
    });

    const row = page.locator('[data-layout="app"] > header');
    // The header proper is the row's right-hand end; the sidebar's panel lives in the row too.
    const header = row.locator('> div').last();
    await expect(header.getByText('Olá, Operador de Teste')).toBeVisible();
    await expect(header.getByText('Inspeção - CME')).toBeVisible();
    await expect(header.getByText('22.5ºC')).toBeVisible();
    await expect(header.getByText('55%')).toBeVisible();
    expect(bridge.callsOf('get_temperature')[0].args).toEqual({ filePath: '/srv/logger' });
    const logo = row.getByRole('img', { name: 'Logo' });
    await expect(logo).toHaveAttribute('src', '/img/logo-horizontal.png');
    await expect.poll(() => logo.evaluate((img: HTMLImageElement) => img.naturalWidth)).toBeGreaterThan(0);

    // The sidebar: the profile allows Home only, besides the entries every user gets.
    await page.getByRole('button', { name: 'Menu' }).first().click();
    const menu = page.getByRole('menu');
    await expect(menu.getByRole('menuitem')).toHaveText(['Início', 'Configurações', 'Suporte', 'Sair']);
    await expect(page.getByText('Quiosque de teste')).toBeVisible();
    await expect(page.getByText('Versão: 3.0.138')).toBeVisible();
    await page.mouse.click(1200, 700);
    await expect(menu).toBeHidden();

    // A notification arrives: the toast announces it and the bell gets its dot.
    // Polled as often as the kiosk allows, every 5 s: each wait below spans two periods.
    await expect.poll(() => server.requestsFor('Notifications').length, { timeout: 12_000 }).toBeGreaterThan(1);
    server.data.notifications.push({
      id: 501,
      location: 'INSPECTION',
      title: 'Troca de local',
      createdAt: '2026-12-15T03:01:00',
      read: false,
      entityHistory: {
        id: 9001,
        kit: { id: 3, name: 'KIT CARDIO', status: { variant: 'SUCCESS' } },
        item: null,
        historyType: {
          id: 1,
          code: 'LOCATION_CHANGE',
          color: 'purple',
          description: '{entity} {name} foi para {location}',
          name: 'Troca de local',
        },
        newData: { location: { name: 'Arsenal' }, status: { variant: 'WARNING' } },
        entityType: 'Kit',
        createdAt: '2026-12-15T03:01:00',
      },
    });
    const toast = page.getByRole('status');
    await expect(toast.getByText('Troca de local')).toBeVisible({ timeout: 12_000 });
    await expect(toast.getByText('15/12/2026 - 03:01')).toBeVisible();
    await expect(toast.getByText('KIT CARDIO')).toBeVisible();
    await expect(toast.getByText('Arsenal')).toBeVisible();
    const bell = header.getByRole('button', { name: 'Notificações' });
    await expect(bell.locator('[data-unread-dot]')).toBeVisible();
    await expect(toast).toBeHidden({ timeout: 8_000 });

    // Opening the list marks every notification of the location read.
    await bell.click();
    const entry = page.locator('[data-notification="501"]');
    await expect(entry).toContainText('Kit KIT CARDIO foi para Arsenal');
    await expect.poll(() => server.requestsFor('MarkAllNotificationsAsRead').length).toBe(1);
    const [mark] = server.requestsFor('MarkAllNotificationsAsRead');
    expect(mark.valid).toBe(true);
    expect(mark.variables).toEqual({ location: 'INSPECTION', source: 'Quiosque de teste' });
    await expect(bell.locator('[data-unread-dot]')).toHaveCount(0);
    expect(server.requestsFor('Notifications').every((request) => request.valid)).toBe(true);
    expect([...origins].sort()).toEqual([app.url, server.url].sort());
  });

  test('a tap outside the open sidebar closes it and reaches nothing under it', async ({ page, app }) => {
    await app.open('/', { session: { authUser: authUserFixture() } });
    const header = page.locator('[data-layout="app"] > header > div').last();
    const bell = header.getByRole('button', { name: 'Notificações' });
    await expect(bell).toBeVisible();
    const menu = page.getByRole('menu');
    const dim = page.locator('[data-notifications-dim]');
    // The press that closes the panel opens no notification list under it.
    const shownAt = page.url();
    await page.getByRole('button', { name: 'Menu' }).first().click();
    await expect(menu).toBeVisible();
    await bell.click();
    await expect(menu).toBeHidden();
    await expect(dim).toHaveCount(0);
    expect(page.url()).toBe(shownAt);
    // Closed, the same press is the bell's own again.
    await bell.click();
    await expect(dim).toHaveCount(1);
  });

  test('a long name without a break wraps inside the notification panel', async ({ page, app, server }) => {
    server.data.notifications = [
      {
        id: 502,
        location: 'INSPECTION',
        title: 'Troca de local',
        createdAt: '2026-12-15T03:01:00',
        read: true,
        entityHistory: {
          id: 9002,
          kit: { id: 3, name: 'KIT'.padEnd(160, 'X'), status: { variant: 'SUCCESS' } },
          item: null,
          historyType: {
            id: 1,
            code: 'LOCATION_CHANGE',
            color: 'purple',
            description: '{entity} {name} foi para {location}',
            name: 'Troca de local',
          },
          newData: { location: { name: 'ARSENAL'.padEnd(120, 'Y') } },
          entityType: 'Kit',
          createdAt: '2026-12-15T03:01:00',
        },
      },
    ];
    for (const [width, height] of [
      [800, 600],
      [1280, 800],
      [1080, 1920],
    ]) {
      await page.setViewportSize({ width, height });
      await app.open('/', { local: { quarn_config: app.settings() }, session: { authUser: authUserFixture() } });
      await page.getByRole('button', { name: 'Notificações' }).click();
      const entry = page.locator('[data-notification="502"]');
      await expect(entry).toContainText('KITXXX');
      const overflow = await entry.evaluate((element) => {
        const panel = element.getBoundingClientRect();
        const inner = [...element.querySelectorAll('*')].map((child) => child.getBoundingClientRect().right);
        return { right: Math.max(...inner), edge: panel.right, page: document.documentElement.scrollWidth };
      });
      expect(overflow.right).toBeLessThanOrEqual(overflow.edge + 1);
      expect(overflow.page).toBeLessThanOrEqual(width);
    }
  });
  test('a server template is drawn as text, its first value bold and the others plain', async ({
    page,
    app,
    server,
  }) => {
    server.data.notifications = [
      {
        id: 503,
        location: 'INSPECTION',
        title: 'Troca de status',
        createdAt: '2026-12-15T03:02:00',
        read: true,
        entityHistory: {
          id: 9003,
          kit: { id: 4, name: 'KIT CARDIO', status: { variant: 'SUCCESS' } },
          item: null,
          historyType: {
            id: 2,
            code: 'STATUS_CHANGE',
            color: 'purple',
            description: '<img src=x onerror="alert(1)"> {entity} {name} em {location} agora {status}',
            name: 'Troca de status',
          },
          newData: { location: '<b>Arsenal</b>', status: { name: 'Disponível', variant: 'DANGER' } },
          entityType: 'Kit',
          createdAt: '2026-12-15T03:02:00',
        },
      },
    ];
    await app.open('/', { local: { quarn_config: app.settings() }, session: { authUser: authUserFixture() } });
    await page.getByRole('button', { name: 'Notificações' }).click();
    const entry = page.locator('[data-notification="503"]');
    await expect(entry).toContainText('<img src=x onerror="alert(1)"> Kit');
    await expect(entry.locator('img, b')).toHaveCount(0);
    const weight = (text: string) =>
      entry.getByText(text, { exact: true }).evaluate((e) => getComputedStyle(e).fontWeight);
    expect(await weight('KIT CARDIO')).toBe('700');
    expect(await weight('<b>Arsenal</b>')).toBe('400');
    await expect(entry.getByText('Disponível', { exact: true })).toBeVisible();
  });
});

test('a screen opens at its top, whatever the screen before it was scrolled to', async ({ page, app, bridge }) => {
  bridge.nativeSettings = { name: 'Quiosque de teste', locationId: 2 };
  await page.setViewportSize({ width: 800, height: 600 });
  await app.open('/home', { local: { quarn_config: app.settings() }, session: { authUser: staffUser() } });
  const arsenal = page.locator('[data-card="/home/stock-select-view"]');
  await expect(arsenal).toBeVisible();
  await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  await expect.poll(() => page.evaluate(() => window.scrollY)).toBeGreaterThan(100);
  await arsenal.click();
  await expect(page.locator('[data-card="/stock-input"], [data-card]').first()).toBeVisible();
  await expect.poll(() => page.evaluate(() => window.scrollY)).toBe(0);
  await expect(page.locator('[data-layout="app"] > header')).toBeInViewport();
});
