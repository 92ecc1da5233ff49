// Face sign-in and enrolment with Chromium's fake camera fed from pictures cut out of the face
// package's sample photos. The camera picture is fixed per browser, so each group launches its own.
import type { Page } from '@playwright/test';
import { chromiumFlags } from '../../../playwright.config';
import { expect, PAGE_LOAD_TIMEOUT, test as base } from '../fixtures';
import { cameraArgs } from '../support/face-video.mjs';

// A detecting page keeps a processor core busy (one pass per display frame): these tests run one
// after another in one worker, beside the other specs, rather than four detecting browsers at once.
base.describe.configure({ mode: 'default' });

type Picture = 'enrolled' | 'enrolledFar' | 'enrolledClose' | 'stranger' | 'noFace' | 'farThenNobody' | 'none';

// A browser of its own per test: the fake camera's picture is a launch flag.
const test = base.extend<{ cameraPicture: Picture }>({
  cameraPicture: ['noFace', { option: true }],
  page: async ({ cameraPicture, playwright }, use) => {
    const browser = await playwright.chromium.launch({
      executablePath: '/usr/bin/chromium',
      args: [...chromiumFlags, ...(cameraPicture === 'none' ? [] : cameraArgs(cameraPicture))],
    });
    const page = await (await browser.newContext()).newPage();
    // Keeps what the page asks of the camera.
    await page.addInitScript(() => {
      const asked: unknown[] = [];
      Object.defineProperty(window, '__cameraRequests', { value: asked });
      const media = navigator.mediaDevices;
      if (!media) return;
      const original = media.getUserMedia.bind(media);
      media.getUserMedia = (constraints) => {
        asked.push(JSON.parse(JSON.stringify(constraints ?? null)));
        return original(constraints);
      };
    });
    await use(page);
    await browser.close();
  },
});

function withCamera(picture: Picture) {
  test.use({ cameraPicture: picture });
  // Detection runs on a software renderer: a pass takes most of a second, the first one longer.
  test.setTimeout(120_000);
}

const hint = (page: Page) => page.locator('[data-face-hint]');
const oval = (page: Page) => page.locator('[data-face-oval]');
const DETECTION = { timeout: 45_000 };
const passes = async (page: Page) => Number(await oval(page).getAttribute('data-face-passes'));

/** Waits until `count` more detection passes have finished than when it was called. */
async function morePasses(page: Page, count: number) {
  const start = await passes(page);
  await expect.poll(() => passes(page), DETECTION).toBeGreaterThanOrEqual(start + count);
}

/** Every `FacialLogin` the page sends, each settling to whether the server signed the face in. */
function watchFacialLogins(page: Page) {
  const sent: Promise<boolean>[] = [];
  page.on('request', (request) => {
    if (request.method() !== 'POST' || !request.postData()?.includes('"operationName":"FacialLogin"')) return;
    sent.push(
      request
        .response()
        .then(async (response) => Boolean((await response?.json())?.data?.facialLogin))
        .catch(() => false),
    );
  });
  return { settled: () => Promise.all(sent) };
}

/** Once the face screen has gone, exactly one request signed in, and it was the last one sent. */
async function expectOneSignIn(page: Page, logins: ReturnType<typeof watchFacialLogins>) {
  await expect(oval(page)).toHaveCount(0);
  const outcomes = await logins.settled();
  expect(outcomes.filter(Boolean)).toHaveLength(1);
  expect(outcomes.at(-1)).toBe(true);
}
const cameraRequests = (page: Page) =>
  page.evaluate(() => (window as unknown as { __cameraRequests: unknown[] }).__cameraRequests);

interface FacialLoginRecord {
  at: number;
  variables: { input: { photoDescriptor: unknown; locationId?: unknown } };
}

function expectPlainDescriptor(descriptor: unknown) {
  expect(Array.isArray(descriptor)).toBe(true);
  const numbers = descriptor as unknown[];
  expect(numbers).toHaveLength(128);
  expect(numbers.every((value) => typeof value === 'number' && Number.isFinite(value))).toBe(true);
}

test.describe('face hints', () => {
  const cases: [Picture, string, string][] = [
    ['enrolledFar', 'Aproxime seu rosto da câmera', 'primary.500'],
    ['enrolledClose', 'Afaste seu rosto da câmera', 'primary.500'],
    ['noFace', 'Enquadre seu rosto até o círculo ficar verde', 'primary.500'],
  ];
  for (const [picture, text, border] of cases) {
    test.describe(picture, () => {
      withCamera(picture);
      test(`shows "${text}" and sends nothing`, async ({ page, app, server }) => {
        await app.open('/login/face-scan', { local: { quarn_config: app.settings() } });
        await expect(oval(page)).toHaveAttribute('data-ready', 'true', DETECTION);
        // The default hint shows before any pass too: only a finished pass makes the hint its outcome.
        await expect(oval(page)).toHaveAttribute('data-face-passes', /^[1-9]\d*$/, DETECTION);
        await expect(hint(page)).toHaveText(text);
        await expect(oval(page)).toHaveAttribute('data-border', border);
        // A few more passes over the same picture still send nothing.
        await morePasses(page, 5);
        await expect(hint(page)).toHaveText(text);
        expect(server.requestsFor('FacialLogin')).toHaveLength(0);
        // No camera id anywhere in the settings: the camera facing the user, square, 768 wide, no sound.
        expect(await cameraRequests(page)).toEqual([{ video: { width: 768, aspectRatio: 1, facingMode: 'user' } }]);
      });
    });
  }
});

test.describe('a face that comes and goes', () => {
  withCamera('farThenNobody');

  test('the hint always reflects the latest pass', async ({ page, app }) => {
    await app.open('/login/face-scan', { local: { quarn_config: app.settings() } });
    await expect(hint(page)).toHaveText('Aproxime seu rosto da câmera', DETECTION);
    await expect(hint(page)).toHaveText('Enquadre seu rosto até o círculo ficar verde', { timeout: 10_000 });
    await expect(hint(page)).toHaveText('Aproxime seu rosto da câmera', { timeout: 10_000 });
  });
});

test.describe('without a usable camera', () => {
  withCamera('none');

  test('the configured camera is required exactly; when it cannot open, the oval stays black with its spinner', async ({
    page,
    app,
  }) => {
    await app.open('/login/face-scan', {
      local: { quarn_config: app.settings({ cameraLogin: 'camera-at-the-door' }) },
    });
    await expect
      .poll(() => cameraRequests(page))
      .toEqual([{ video: { width: 768, aspectRatio: 1, deviceId: { exact: 'camera-at-the-door' } } }]);
    await page.waitForTimeout(1000);
    await expect(oval(page)).not.toHaveAttribute('data-ready', 'true');
    await expect(oval(page)).toHaveAttribute('data-border', 'gray.300');
    await expect(oval(page).getByRole('progressbar')).toBeVisible();
    await expect(hint(page)).toHaveText('Enquadre seu rosto até o círculo ficar verde');
  });
});

test.describe('the aiming frame', () => {
  withCamera('none');

  test('animates only transform and opacity: the line sweeps down the frame, the corners pulse', async ({
    page,
    app,
  }) => {
    await app.open('/login/face-scan', { local: { quarn_config: app.settings() } });
    const frame = page.locator('[data-face-frame]');
    await expect(frame.locator('[data-face-corner]')).toHaveCount(4);
    // The dialog's own opening (a scale) has ended: only endless animations still run.
    await page.waitForFunction(() =>
      document
        .getAnimations()
        .every(
          (animation) => animation.playState !== 'running' || animation.effect?.getTiming().iterations === Infinity,
        ),
    );
    // Every animation of the frame held at a moment of its cycle.
    const at = (ms: number) =>
      frame.evaluate((element, time) => {
        const animations = element.getAnimations({ subtree: true });
        for (const animation of animations) {
          animation.pause();
          animation.currentTime = time;
        }
        const box = element.getBoundingClientRect();
        const scan = element.querySelector('[data-face-scan]') as HTMLElement;
        const line = (scan.firstElementChild as HTMLElement).getBoundingClientRect();
        const corners = Array.from(element.querySelectorAll<HTMLElement>('[data-face-corner]')).map((corner) => {
          const style = getComputedStyle(corner);
          return { scale: new DOMMatrix(style.transform).a, opacity: Number(style.opacity) };
        });
        const properties = new Set<string>();
        for (const animation of animations)
          for (const keyframe of (animation.effect as KeyframeEffect).getKeyframes())
            for (const key of Object.keys(keyframe))
              if (!['offset', 'computedOffset', 'easing', 'composite'].includes(key)) properties.add(key);
        return {
          count: animations.length,
          properties: [...properties].sort(),
          frameHeight: box.height,
          lineTop: line.top - box.top,
          lineHeight: line.height,
          lineOpacity: Number(getComputedStyle(scan).opacity),
          blend: getComputedStyle(scan).mixBlendMode,
          corners,
        };
      }, ms);

    const start = await at(0);
    expect(start.count).toBe(5);
    expect(start.properties).toEqual(['opacity', 'transform']);
    expect(start.blend).toBe('screen');
    expect(start.lineHeight).toBeCloseTo(2, 1);
    const height = start.frameHeight;
    // The 2.4 s sweep: from 2 px above the frame, faded in by 10 %, at the bottom edge half way, faded out there.
    const sweep: [number, number, number][] = [
      [0, -2, 0],
      [240, -2 + 0.2 * height, 0.7],
      [1200, height - 2, 0.7],
      [1800, height - 2, 0.35],
    ];
    for (const [ms, top, opacity] of sweep) {
      const moment = await at(ms);
      expect(moment.lineTop, `line at ${ms} ms`).toBeCloseTo(top, 0);
      expect(moment.lineOpacity, `line at ${ms} ms`).toBeCloseTo(opacity, 2);
    }
    // The 1.8 s pulse: at rest at the start, 1.2 times larger and opaque half way.
    expect(start.corners).toEqual(Array(4).fill({ scale: 1, opacity: 0.7 }));
    const pulse = await at(900);
    for (const corner of pulse.corners) {
      expect(corner.scale).toBeCloseTo(1.2, 3);
      expect(corner.opacity).toBeCloseTo(1, 3);
    }
  });
});

test.describe('a numeric backend that cannot start', () => {
  withCamera('none');

  test("without its WebAssembly files the library's own backend takes over", async ({ page, app }) => {
    const asked: string[] = [];
    await page.route('**/wasm/**', (route) => {
      asked.push(new URL(route.request().url()).pathname);
      return route.abort();
    });
    await app.open('/login/face-scan', { local: { quarn_config: app.settings() } });
    await expect(oval(page)).toHaveAttribute('data-face-backend', /^(webgl|cpu)$/, DETECTION);
    // One thread, with SIMD where the engine has it.
    expect(asked).toEqual(['/wasm/tfjs-backend-wasm-simd.wasm']);
  });
});

test.describe('models that cannot be loaded', () => {
  withCamera('enrolled');

  test('detection never starts: the picture shows with the default hint and the detecting border', async ({
    page,
    app,
    server,
  }) => {
    await page.route('**/models/**', (route) => route.abort());
    await app.open('/login/face-scan', { local: { quarn_config: app.settings() } });
    await expect(oval(page)).toHaveAttribute('data-ready', 'true', DETECTION);
    await expect(oval(page)).toHaveAttribute('data-face-models', 'failed', DETECTION);
    await expect(oval(page)).toHaveAttribute('data-face-passes', '0');
    await expect(hint(page)).toHaveText('Enquadre seu rosto até o círculo ficar verde');
    await expect(oval(page)).toHaveAttribute('data-border', 'primary.500');
    expect(server.requestsFor('FacialLogin')).toHaveLength(0);
  });
});

test.describe('a face nobody enrolled', () => {
  withCamera('stranger');

  test('is refused, retried after the pause one request at a time, and the redo dialog follows the last retry', async ({
    page,
    app,
    server,
  }) => {
    test.setTimeout(240_000);
    server.inject({ operationName: 'FacialLogin', delayMs: 700, times: 1 });
    await app.open('/login/face-scan', { local: { quarn_config: app.settings({ locationId: 3 }) } });
    const dialog = page
      .getByRole('dialog')
      .filter({ hasText: 'Não conseguimos localizar nenhum usuário. Por gentileza, tente novamente.' });
    await expect(dialog).toBeVisible({ timeout: 100_000 });
    const requests = server.requestsFor('FacialLogin') as unknown as FacialLoginRecord[];
    expect(requests).toHaveLength(21);
    for (const request of requests) {
      expectPlainDescriptor(request.variables.input.photoDescriptor);
      expect(request.variables.input.locationId).toBe(3);
    }
    // The first reply took 700 ms: no second request went out meanwhile, and each retry waited for the pause.
    expect(requests[1].at - requests[0].at).toBeGreaterThanOrEqual(700 + 250);
    for (let i = 2; i < requests.length; i++) expect(requests[i].at - requests[i - 1].at).toBeGreaterThanOrEqual(250);
    await expect(dialog.getByRole('button', { name: 'Sair' })).toHaveCount(0);

    // Detection stays off while the dialog is open.
    await page.waitForTimeout(1500);
    expect(server.requestsFor('FacialLogin')).toHaveLength(21);
    await dialog.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect(dialog).toBeHidden();
    // The counter starts again at 1: twenty more refusals open the dialog again.
    await expect(dialog).toBeVisible({ timeout: 100_000 });
    expect(server.requestsFor('FacialLogin')).toHaveLength(41);
  });
});

test.describe('the enrolled face', () => {
  withCamera('enrolled');

  test('turns the oval green, is refused while unknown and signs in at the retry once the server knows it', async ({
    page,
    app,
    server,
  }) => {
    const logins = watchFacialLogins(page);
    await app.open('/login/face-scan', { local: { quarn_config: app.settings() } });
    await expect(oval(page)).toHaveAttribute('data-face-backend', 'wasm', DETECTION);
    await expect.poll(() => server.requestsFor('FacialLogin').length, DETECTION).toBeGreaterThan(0);
    const [first] = server.requestsFor('FacialLogin') as unknown as FacialLoginRecord[];
    expectPlainDescriptor(first.variables.input.photoDescriptor);
    // The newcomer enrols this very face: the next attempt finds her.
    const newcomer = server.data.users.find((user: { id: number }) => user.id === 4);
    newcomer.photoDescriptor = first.variables.input.photoDescriptor;
    await expect(page).toHaveURL(/\/first-access$/, DETECTION);
    await expectOneSignIn(page, logins);
    expect(server.requestsFor('FacialLogin').length).toBe((await logins.settled()).length);
    expect(await page.evaluate(() => JSON.parse(sessionStorage.getItem('authUser') ?? 'null')?.user?.id)).toBe(4);
    await expect(page.getByText('Nova Colaboradora')).toBeVisible();
  });

  test('first access: contact data, password and photo in one request, no password left in any store', async ({
    page,
    app,
    server,
  }) => {
    test.setTimeout(180_000);
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await page.locator('input[name="username"]').fill('nova');
    await page.locator('input[name="password"]').fill('provisoria1');
    await page.getByRole('button', { name: 'Entrar', exact: true }).click();
    await expect(page).toHaveURL(/\/first-access$/);

    await page.locator('input[name="email"]').fill('nova.colaboradora@example.test');
    const phone = page.locator('input[name="phone"]');
    await phone.click();
    await phone.press('Control+a');
    await phone.press('Backspace');
    await expect(phone).toHaveValue('');
    await phone.pressSequentially('2134567890');
    await page.locator('input[name="password"]').fill('Segredo#2026');
    await page.locator('input[name="confirmPassword"]').fill('Segredo#2027');
    await page.getByRole('button', { name: 'Continuar' }).click();
    await expect(page.getByText('Telefone deve ser um número válido')).toBeVisible();
    await expect(page.getByText('As senhas não conferem')).toBeVisible();

    await phone.pressSequentially('1');
    await expect(phone).toHaveValue('(21) 3 4567-8901');
    await page.locator('input[name="confirmPassword"]').fill('Segredo#2026');
    await page.getByRole('button', { name: 'Continuar' }).click();
    await expect(page).toHaveURL(/\/first-access\/face-scan-instructions$/);
    await expect(page.getByRole('img', { name: 'Instruções' })).toBeVisible();
    await page.getByRole('button', { name: 'Continuar' }).click();
    // The address changes once the camera screen's script is in, loaded on this first visit.
    await expect(page).toHaveURL(/\/first-access\/face-scan$/, { timeout: PAGE_LOAD_TIMEOUT });

    // Waiting: the camera shows, nothing is detected until the countdown has run. The countdown is
    // timed once the models have loaded and warmed up, work that holds the page's thread a while.
    await expect(oval(page)).toHaveAttribute('data-ready', 'true', DETECTION);
    await expect(oval(page)).toHaveAttribute('data-face-models', 'loaded', DETECTION);
    await expect(oval(page)).toHaveAttribute('data-face-passes', '0');
    await expect(hint(page)).toHaveText('');
    // Every text the countdown shows, however briefly: a look now and then can miss a second.
    await page.evaluate(() => {
      const shown: string[] = [];
      (window as unknown as { __countdown: string[] }).__countdown = shown;
      new MutationObserver(() => {
        const text = document.querySelector('[data-countdown]')?.textContent;
        if (text && shown.at(-1) !== text) shown.push(text);
      }).observe(document.body, { childList: true, subtree: true, characterData: true });
    });
    await page.getByRole('button', { name: 'Fotografar' }).click();
    await expect(page.locator('[data-countdown]')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Fotografar' })).toHaveCount(0);

    await expect(page.getByText('Foto tirada com sucesso!')).toBeVisible(DETECTION);
    const countdown = await page.evaluate(() => (window as unknown as { __countdown: string[] }).__countdown);
    expect(countdown.slice(0, 3)).toEqual([3, 2, 1].map((second) => `Sua foto será tirada em: ${second}`));
    const photo = page.locator('[data-enrolment-photo]');
    await expect(photo).toHaveAttribute('src', /^data:image\/webp;base64,/);

    // Redo goes back to the instructions; the photo starts again from the waiting state.
    await page.getByRole('button', { name: 'Refazer Foto' }).click();
    await expect(page).toHaveURL(/\/first-access\/face-scan-instructions$/);
    await page.getByRole('button', { name: 'Continuar' }).click();
    await expect(page.getByRole('button', { name: 'Fotografar' })).toBeVisible();
    await page.getByRole('button', { name: 'Fotografar' }).click();
    await expect(page.getByText('Foto tirada com sucesso!')).toBeVisible(DETECTION);

    // A refused update asks for a new photo; the entry and the held password stay for the next try.
    server.inject({ operationName: 'SelfUpdateUser', error: { message: 'Photo rejected', code: 'BAD_USER_INPUT' } });
    await page.getByRole('button', { name: 'Finalizar' }).click();
    const failed = page.getByRole('dialog').filter({ hasText: 'Ops, um erro ocorreu!' });
    await expect(failed).toContainText('Por gentileza, refaça sua foto.');
    await failed.getByRole('button', { name: 'Por gentileza, refaça sua foto.' }).click();
    await expect(page).toHaveURL(/\/first-access\/face-scan-instructions$/);
    await page.getByRole('button', { name: 'Continuar' }).click();
    await page.getByRole('button', { name: 'Fotografar' }).click();
    await expect(page.getByText('Foto tirada com sucesso!')).toBeVisible(DETECTION);

    await page.getByRole('button', { name: 'Finalizar' }).click();
    await expect(page.getByText('Cadastro Concluído')).toBeVisible();
    expect(server.requestsFor('SelfUpdateUser')).toHaveLength(2);
    const [, update] = server.requestsFor('SelfUpdateUser');
    expect(update.valid).toBe(true);
    expect(update.headers.authorization).toMatch(/^Bearer [0-9a-f]{32}$/);
    const input = update.variables.input;
    expect(input).toMatchObject({
      email: 'nova.colaboradora@example.test',
      phone: '(21) 3 4567-8901',
      password: 'Segredo#2026',
    });
    expect(input.photo).toMatch(/^data:image\/webp;base64,/);
    expectPlainDescriptor(input.photoDescriptor);

    const stores = await page.evaluate(async () => {
      const databases = await indexedDB.databases();
      const records: unknown[] = [];
      for (const { name } of databases) {
        if (!name) continue;
        const db = await new Promise<IDBDatabase>((resolve, reject) => {
          const open = indexedDB.open(name);
          open.onsuccess = () => resolve(open.result);
          open.onerror = () => reject(open.error);
        });
        for (const storeName of Array.from(db.objectStoreNames)) {
          const all = await new Promise<unknown[]>((resolve) => {
            const request = db.transaction(storeName).objectStore(storeName).getAll();
            request.onsuccess = () => resolve(request.result);
          });
          records.push({ name, storeName, all });
        }
        db.close();
      }
      return {
        local: JSON.stringify({ ...localStorage }),
        session: JSON.stringify({ ...sessionStorage }),
        indexed: JSON.stringify(records),
        records,
      };
    });
    for (const text of [stores.local, stores.session, stores.indexed]) {
      expect(text).not.toContain('Segredo#2026');
      expect(text).not.toContain('provisoria1');
    }
    expect(stores.records).toContainEqual({
      name: 'user',
      storeName: 'user',
      all: [expect.objectContaining({ id: 4, email: 'nova.colaboradora@example.test', phone: '(21) 3 4567-8901' })],
    });
    expect(await page.evaluate(() => JSON.parse(sessionStorage.getItem('authUser') ?? '{}').user)).toMatchObject({
      id: 4,
      email: 'nova.colaboradora@example.test',
      phone: '(21) 3 4567-8901',
    });

    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page).toHaveURL(/\/home$/);

    // Signed out, the same face now signs in straight away, with one request.
    const logins = watchFacialLogins(page);
    await app.open('/login/face-scan', { local: { quarn_config: app.settings() } });
    await expect(page).toHaveURL(/\/home$/, DETECTION);
    await expectOneSignIn(page, logins);
    expect(server.requestsFor('FacialLogin')).toHaveLength(1);
  });

  test('after a reload the held password is gone: "Finalizar" sends nothing and leads back to the form', async ({
    page,
    app,
    server,
  }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await page.locator('input[name="username"]').fill('nova');
    await page.locator('input[name="password"]').fill('provisoria1');
    await page.getByRole('button', { name: 'Entrar', exact: true }).click();
    await expect(page).toHaveURL(/\/first-access$/);
    await page.locator('input[name="password"]').fill('Outra#1');
    await page.locator('input[name="confirmPassword"]').fill('Outra#1');
    await page.getByRole('button', { name: 'Continuar' }).click();
    // The instructions' own button, not the form's one still on screen.
    await expect(page).toHaveURL(/\/first-access\/face-scan-instructions$/);
    await page.getByRole('button', { name: 'Continuar' }).click();
    await expect(page).toHaveURL(/\/first-access\/face-scan$/);
    await page.reload();

    await page.getByRole('button', { name: 'Fotografar' }).click();
    await expect(page.getByText('Foto tirada com sucesso!')).toBeVisible(DETECTION);
    await page.getByRole('button', { name: 'Finalizar' }).click();
    await expect(page).toHaveURL(/\/first-access$/);
    await expect(page.locator('input[name="confirmPassword"]')).toBeVisible();
    expect(server.requestsFor('SelfUpdateUser')).toHaveLength(0);
  });
});
