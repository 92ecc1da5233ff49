import { authUserFixture, expect, pathOf, test } from './fixtures';

test.describe('boot and the two branches', () => {
  test('signed out, the root ends at /login in place of the root entry', async ({ page, app }) => {
    await app.open('/', { local: { quarn_config: app.settings() } });
    await expect(page).toHaveURL(/\/login$/);
    await expect(page.locator('[data-layout="public"]')).toBeVisible();
    // The root entry was replaced, not pushed over: one step back is the page before it.
    await page.goBack();
    await expect(page).toHaveURL(/\/__blank$/);
  });

  test('a damaged sign-in result counts as signed out', async ({ page, app }) => {
    await app.open('/', { local: { quarn_config: '{not json' }, session: { authUser: '{not json' } });
    await expect(page).toHaveURL(/\/login$/);
    expect(
      await page.evaluate(() => [sessionStorage.getItem('authUser'), localStorage.getItem('quarn_config')]),
    ).toEqual([null, null]);
  });

  test('signed in, the root shows the signed-in frame and a path no table names the not-found page', async ({
    page,
    app,
  }) => {
    await app.open('/', { local: { quarn_config: app.settings() }, session: { authUser: authUserFixture() } });
    await expect(page.locator('[data-layout="app"]')).toBeVisible();
    expect(await pathOf(page)).toBe('/');
    await app.open('/no/such/screen', {
      local: { quarn_config: app.settings() },
      session: { authUser: authUserFixture() },
    });
    await expect(page.locator('[data-layout="public"] [data-page="not-found"]')).toBeVisible();
    await page.reload();
    await expect(page.locator('[data-layout="public"] [data-page="not-found"]')).toBeVisible();
    expect(await pathOf(page)).toBe('/no/such/screen');
  });
});

test.describe('without the host bridge', () => {
  test.use({ withBridge: false });

  test('boots, and with no server address anywhere no request leaves the page', async ({ page, app, server }) => {
    await app.open('/', { session: { authUser: authUserFixture() } });
    await expect(page.locator('[data-layout="app"]')).toBeVisible();
    expect(await page.evaluate(() => typeof window.__quarnBridge)).toBe('undefined');
    await page.waitForTimeout(300);
    expect(server.requests).toHaveLength(0);
  });
});

test.describe('server requests of the session', () => {
  test('Configs carries every header, the source and the token; reload fetches it again', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    const origins = new Set<string>();
    page.on('request', (request) => origins.add(new URL(request.url()).origin));
    bridge.nativeSettings = { locationId: 7, inactivityMinutes: 3 };
    server.data.configs = { inactivityMinutes: 20, notificationSecondsInterval: 30, quarnType: 'LITE' };
    await app.open('/', {
      local: { quarn_config: app.settings({ quarnType: 'FULL', cameraLogin: 'cam-1' }) },
      session: { authUser: authUserFixture() },
    });
    await expect.poll(() => server.requestsFor('Configs').length).toBe(1);
    const [request] = server.requestsFor('Configs');
    expect(request.valid).toBe(true);
    expect(request.headers['content-type']).toBe('application/json');
    expect(request.headers.accept).toBe('application/graphql-response+json, application/json');
    expect(request.headers.authorization).toBe('Bearer token-of-test');
    expect(request.body).toEqual({
      query: expect.stringContaining('query Configs'),
      variables: { source: 'Quiosque de teste' },
      operationName: 'Configs',
    });

    // Native over local over server, laid over what was stored.
    await expect
      .poll(async () => JSON.parse((await page.evaluate(() => localStorage.getItem('quarn_config'))) ?? '{}'))
      .toEqual({
        serverAddress: server.url,
        name: 'Quiosque de teste',
        cameraLogin: 'cam-1',
        quarnType: 'FULL',
        notificationSecondsInterval: 30,
        inactivityMinutes: 3,
        locationId: 7,
      });
    expect(bridge.callsOf('read_quarn_config').length).toBeGreaterThan(0);

    await page.reload();
    await expect(page.locator('[data-layout="app"]')).toBeVisible();
    await expect.poll(() => server.requestsFor('Configs').length).toBe(2);
    expect([...origins].sort()).toEqual([app.url, server.url].sort());
  });

  test('signed out, nothing is fetched; the address falls back to the native file', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    bridge.nativeSettings = { serverAddress: server.url, name: 'Do arquivo' };
    await app.open('/login');
    await expect(page.locator('[data-layout="public"]')).toBeVisible();
    await page.waitForTimeout(300);
    expect(server.requests).toHaveLength(0);

    await app.open('/', { session: { authUser: authUserFixture() } });
    await expect.poll(() => server.requestsFor('Configs').length).toBe(1);
    expect(server.requestsFor('Configs')[0].body.variables).toEqual({ source: 'Do arquivo' });
  });
});

test('the typeface ships every weight, both styles and the optical sizes, from the page itself', async ({
  page,
  app,
}) => {
  const fontRequests: string[] = [];
  page.on('request', (request) => {
    if (request.resourceType() === 'font') fontRequests.push(request.url());
  });
  await app.open('/login', { local: { quarn_config: app.settings() } });
  await expect(page.getByRole('heading', { name: 'Entrar' })).toBeVisible();
  const faces = await page.evaluate(async () => {
    // A light, an extra-bold and an italic text load the faces they need.
    await Promise.all(
      ['200 16px Inter', '800 16px Inter', 'italic 300 16px Inter'].map((font) => document.fonts.load(font)),
    );
    return [...document.fonts]
      .filter((face) => face.family.replace(/"/g, '') === 'Inter')
      .map((face) => ({ weight: face.weight, style: face.style, status: face.status }));
  });
  expect(faces.length).toBeGreaterThan(0);
  for (const face of faces) expect(face.weight).toBe('100 900');
  expect(
    faces
      .filter((face) => face.status === 'loaded')
      .map((face) => face.style)
      .sort(),
  ).toEqual(expect.arrayContaining(['italic', 'normal']));
  expect(fontRequests.length).toBeGreaterThan(0);
  const origin = new URL(page.url()).origin;
  for (const url of fontRequests) expect(url.startsWith(origin)).toBe(true);
});
