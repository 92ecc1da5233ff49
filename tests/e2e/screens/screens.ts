// The kiosk's screens as staff reach them, and the screen sizes the kiosk meets. A feature adds its
// screens as rows here; the layout spec looks at every row in every size.
import type { Page } from '@playwright/test';
import { authUserFixture, expect, type App, type FakeBridge } from '../fixtures';
import { scriptScale, sharedPrinter, typeCode } from '../inspection/support';
import { editedKit } from '../registration/editFixtures';
import { reachable, type Primary } from './layout';
import { scanCode } from '../support/scanner';
import { seedSurgeriesToday } from '../surgery/support';
import { surgerySeed } from '../../server/surgery-data.mjs';

// A step shown in its dialog below the stepper: staff must read what to do without scrolling.
const stepTitle = ['[data-scope="dialog"][data-part="body"] h1'];

// A step's own message under its title, and the step's way on.
const stepHeading = '[data-scope="dialog"][data-part="body"] [data-page-heading]';
const stepNext = '[data-step-next]';
// The question or result a dialog stands for, over whatever it opened on, with its buttons.
const openDialog = '[role="dialog"][data-state="open"]:has([data-page-heading])';
const dialogPrimary: Primary = {
  content: [`${openDialog} [data-page-heading]`],
  buttons: [`${openDialog} [data-scope="dialog"][data-part="footer"] button`],
};

export interface Size {
  name: string;
  width: number;
  height: number;
}

export const sizes: Size[] = [
  { name: 'portrait-1080x1920', width: 1080, height: 1920 },
  { name: 'landscape-1280x800', width: 1280, height: 800 },
  { name: 'window-800x600', width: 800, height: 600 },
];

export interface ScreenContext {
  page: Page;
  app: App;
  bridge: FakeBridge;
  server: { data: Record<string, any>; requestsFor(name: string): { variables: any }[] };
  size: Size;
}

export interface Screen {
  name: string;
  path: string;
  /** The screen opens the camera. */
  camera?: boolean;
  /** Kiosk settings beside the table's own (a code prefix, say). */
  settings?: Record<string, unknown>;
  /** Who is signed in when the screen opens: nobody by default. */
  user?: 'staff' | 'newcomer';
  /** Shown once the screen has its data. */
  ready: string;
  /** Sets the server's records up before the screen opens. */
  prepare?: (context: ScreenContext) => void;
  /** The presses that bring the screen up from `path` (a panel, a tab, a dialog); ends when it shows. */
  reach?: (context: ScreenContext) => Promise<void>;
  /** Elements the first view must hold whole, before any scroll. */
  firstView?: string[];
  /** Elements whose start the first view must show. */
  inSight?: string[];
  /** What the screen is for: its content and the buttons that carry its work on (see `primaryOf`). */
  primary?: Primary | ((size: Pick<Size, 'width' | 'height'>) => Primary);
  /** What staff must be able to do on the screen at every size. */
  use?: (context: ScreenContext) => Promise<void>;
  /** A main screen of its feature, also checked in the real window (opened from its path alone). */
  window?: boolean;
}

// A profile that opens most of the menu, as an administrator's does.
const modules = [
  '/home',
  '/register',
  '/stock-list',
  '/inspection-full',
  '/inspection-light',
  '/surgery/schedule',
  '/stock-view',
  '/equipment',
  '/compliance',
].map((path) => ({ name: path, path }));

export function staffUser() {
  const fixture = authUserFixture();
  return {
    ...fixture,
    user: {
      ...fixture.user,
      name: 'Maria Aparecida dos Santos',
      currentLocation: {
        id: 3,
        code: 'ADMINISTRATIVE',
        name: 'Administrativo',
        department: { id: 1, name: 'Central de Material e Esterilização' },
        profile: { alwaysConnected: false, modules },
      },
    },
  };
}

export function newcomerUser() {
  const fixture = authUserFixture();
  return {
    ...fixture,
    user: { ...fixture.user, id: 4, name: 'Nova Colaboradora', email: 'nova@example.test', isFirstAccess: true },
  };
}

/** Presses the element where staff would, at its centre, once it is reachable without a scroll. */
async function press(page: Page, selector: string) {
  const target = page.locator(selector);
  expect(await reachable(target), selector).toBeUndefined();
  const box = (await target.boundingBox())!;
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

const signInForm = ['input[name="username"]', 'input[name="password"]', 'button[type="submit"]'];
// The sign-in form and its two ways in: the password and the face.
const signInPrimary: Primary = {
  content: ['[data-screen="password-login"] form'],
  buttons: ['[data-screen="password-login"] button[type="submit"]', '[data-face-sign-in]'],
};
// A face screen: the camera's oval starts in the first view, with the dialog's buttons under it.
const facePrimary: Primary = {
  starts: ['[data-face-oval]'],
  buttons: ['[role="dialog"] [data-scope="dialog"][data-part="footer"] button'],
};
const dashboardList: Primary = { content: ['[data-dashboard-list] input[type="search"]'], starts: ['table tbody tr'] };

async function signInAsStaff({ page }: ScreenContext) {
  await press(page, signInForm[0]);
  await page.keyboard.type('operador');
  await press(page, signInForm[1]);
  await page.keyboard.type('senha123');
  await press(page, signInForm[2]);
  await expect(page).toHaveURL(/\/home$/);
}

async function signInWrongly({ page }: ScreenContext) {
  await page.locator(signInForm[0]).fill('operador');
  await page.locator(signInForm[1]).fill('errada');
  await page.locator(signInForm[2]).click();
  await expect(page.locator('[data-field-error]')).toHaveCount(2);
}

async function openKitItem({ page }: ScreenContext) {
  await page.locator('[data-image-card]').first().click();
  await expect(page.locator('[data-kit-item-details]')).toBeVisible();
}

async function openHistoryTab({ page }: ScreenContext) {
  await page.getByRole('tab', { name: 'Histórico' }).click();
  await expect(page.locator('[data-history-row]').first()).toBeVisible();
}

async function openHistory(context: ScreenContext) {
  await openHistoryTab(context);
  await context.page.locator('[data-history-row]').first().getByRole('button', { name: 'Details' }).click();
  await expect(context.page.locator('[data-history-dialog]')).toBeVisible();
}

async function openSidebar({ page }: ScreenContext) {
  await page.getByRole('button', { name: 'Menu' }).first().click();
  await expect(page.locator('[data-open] [role="menu"]')).toBeVisible();
}

/** Opens the list; one that arrives meanwhile shows in it, and the page under it, header row too, stays dimmed. */
async function openNotifications({ page, server }: ScreenContext) {
  await page.locator('[data-layout="app"] > header').getByRole('button', { name: 'Notificações' }).last().click();
  await expect(page.locator('[data-notification]').first()).toBeVisible();
  const [arrival] = notificationsOf('ADMINISTRATIVE');
  server.data.notifications.unshift({ ...arrival, id: 799, read: false, createdAt: '2026-12-15T09:00:00' });
  // The next poll brings it: within two periods of 5 s.
  await expect(page.locator('[data-notification="799"]')).toBeVisible({ timeout: 12_000 });
  await headerDimmed(page);
}

/** Every entry of the open menu can be scrolled to and pressed, none under the panel's footer. */
async function everyMenuEntryReachable({ page }: ScreenContext) {
  const entries = page.locator('[data-open] [role="menuitem"]');
  const count = await entries.count();
  expect(count).toBeGreaterThan(5);
  for (let index = 0; index < count; index++) {
    const entry = entries.nth(index);
    await entry.scrollIntoViewIfNeeded();
    expect(await reachable(entry), await entry.innerText()).toBeUndefined();
  }
}

/** With the list open, the whole page under it is dimmed: the header row too. */
async function headerDimmed(page: Page) {
  const covered = await page.evaluate(() => {
    const header = document.querySelector('[data-layout="app"] > header')!;
    return [...header.querySelectorAll('img, p, [data-part="root"]')]
      .map((element) => element.getBoundingClientRect())
      .filter((box) => box.width > 0 && box.top >= 0)
      .map((box) => document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2))
      .map((top) =>
        top?.closest('[data-notifications-dim], [data-scope="popover"]') ? '' : top?.outerHTML.slice(0, 120),
      );
  });
  expect(covered.length).toBeGreaterThan(0);
  expect(covered.filter(Boolean)).toEqual([]);
}

/** A home that fits the screen keeps its counters at the foot of the column. */
async function countersAtTheFoot({ page, size }: ScreenContext) {
  const scrolls = await page.evaluate(() => document.documentElement.scrollHeight > window.innerHeight);
  if (scrolls) return;
  const box = (await page.locator('[data-counters]').boundingBox())!;
  expect(size.height - (box.y + box.height)).toBeLessThan(80);
}

/** The item's dialog closes with its own leave button. */
async function leaveKitItem({ page }: ScreenContext) {
  const dialog = page.getByRole('dialog').filter({ has: page.locator('[data-kit-item-details]') });
  const leave = dialog.getByRole('button', { name: 'Sair' });
  await leave.scrollIntoViewIfNeeded();
  expect(await reachable(leave)).toBeUndefined();
  await leave.click();
  await expect(page.locator('[data-kit-item-details]')).toHaveCount(0);
  await expect(page.locator('[data-image-card]').first()).toBeVisible();
}

export const notificationsOf = (location: string) =>
  [1, 2, 3].map((n) => ({
    id: 700 + n,
    location,
    title: n === 1 ? 'Troca de local' : 'Inspeção concluída',
    createdAt: `2026-12-1${n}T0${n}:15:00`,
    read: n > 1,
    entityHistory: {
      id: 9100 + n,
      kit: { id: n, name: `KIT CARDIO ${n}`, status: { variant: 'SUCCESS' } },
      item: null,
      historyType: {
        id: 1,
        code: n === 1 ? 'LOCATION_CHANGE' : 'INSPECTION',
        color: 'purple',
        description: '{entity} {name} foi para {location}',
        name: 'Troca de local',
      },
      newData: { location: { name: 'Arsenal Central' }, status: { variant: 'WARNING' } },
      entityType: 'Kit',
      createdAt: `2026-12-1${n}T0${n}:15:00`,
    },
  }));

/** Shows a tab of a tabbed page. */
const openTab =
  (name: string, shown: string) =>
  async ({ page }: ScreenContext) => {
    await page.getByRole('tab', { name }).click();
    await expect(page.locator(shown).first()).toBeVisible();
  };

/** A manual label created and printed, up to the question whether it came out. */
async function printManualLabel({ page }: ScreenContext) {
  await page.locator('input[name="entityName"]').fill('Cuba rim');
  await page.getByRole('button', { name: 'Avançar' }).click();
  await expect(page.locator('[data-manual-label-step="check"]')).toBeVisible();
}

async function openComplianceTopic({ page }: ScreenContext) {
  await page.getByRole('button', { name: /Climatização/ }).click();
  await expect(page.locator('[data-topic="climatizacao"][data-state="open"]')).toBeVisible();
}

// The inspection flows read codes of the prefix "VD"; an empty scale for the sensor, then the kit.
const inspectionSettings = { qrCodePrefix: 'VD' };

/** A surgery of today whose three materials the arsenal is to send, two of them packed in a container. */
function stockOutputSurgery({ server }: ScreenContext) {
  const start = new Date();
  start.setHours(23, 0, 0, 0);
  server.data.surgeryRecords = server.data.surgeryRecords.filter((surgery: { id: number }) => surgery.id !== 96);
  server.data.surgeryRecords.push({
    id: 96,
    name: 'Osteossíntese de fêmur',
    startDate: start.toISOString(),
    endDate: new Date(start.getTime() + 50 * 60 * 1000).toISOString(),
    notifyAt: start.toISOString(),
    mainDoctor: 'Dra. Helena Prado',
    medicalTeam: ['Dr. Caio Menezes'],
    surgeryType: { id: 1, name: 'Eletiva', color: 'blue.500' },
    isReadyForCenter: false,
    isReadyForRoom: false,
    isPurgedCME: false,
    isCancelled: false,
    startedAt: null,
    endedAt: null,
    location: { id: 12, name: 'Sala 01', code: 'SURGERY_ROOM', department: { id: 5, name: 'Centro Cirúrgico Norte' } },
    kitIds: [3002, 3003],
    itemIds: [3101],
  });
  server.data.surgeryContainers = [
    ...(server.data.surgeryContainers ?? []).filter((container: { id: number }) => container.id !== 40),
    { id: 40, barcode: 'CONTAINER-40', surgeryId: 96, kitIds: [3002], itemIds: [3101] },
  ];
}
function inspectionDevices({ bridge }: ScreenContext, kitWeight = 500.3) {
  scriptScale(bridge, [0, kitWeight]);
  bridge.reply('list_printers', [sharedPrinter]);
  bridge.reply('print_zpl', null);
}

async function readKit({ page }: ScreenContext, code = 'VD-1005') {
  await expect(page.locator('[data-read-panel]').getByRole('heading').first()).toBeVisible();
  await typeCode(page, code);
  await expect(page.locator('[data-kit-checklist]')).toBeVisible();
}

async function checkKit(context: ScreenContext) {
  const { page } = context;
  await readKit(context);
  const checklist = page.locator('[data-kit-checklist]');
  await checklist.locator('[data-checklist-row]').first().waitFor();
  await page.getByText('Selecionar todos os Itens').click();
  await expect(checklist.locator('[data-bottom-hint]')).toHaveText('4 itens selecionados de 4 Itens');
}

async function weighKit(context: ScreenContext) {
  await checkKit(context);
  await context.page.locator('[data-step-next]').click();
  await expect(context.page.locator('[data-result-step="kit"][data-status-color="green"]')).toBeVisible({
    timeout: 15_000,
  });
}

async function choosePrinter(context: ScreenContext) {
  await weighKit(context);
  await context.page.locator('[data-step-next]').click();
  await expect(context.page.getByRole('heading', { name: 'Imprima o código' })).toBeVisible();
  await expect(context.page.locator('[data-printer-grid]')).toBeVisible();
}

async function readLinkedItem({ page }: ScreenContext) {
  await expect(page.locator('[data-read-panel]').getByRole('heading').first()).toBeVisible();
  await typeCode(page, 'VD-2002');
  await expect(page.getByRole('heading', { name: /Confira os Itens Vinculados/ })).toBeVisible();
}

const inspection = (name: string, path: string, reach?: Screen['reach'], prepare = inspectionDevices): Screen => ({
  name,
  path,
  user: 'staff',
  settings: inspectionSettings,
  ready: '[data-stepper]',
  prepare,
  reach,
});

/**
 * A registration opened afresh: the draft an earlier size left is dropped (its restore question
 * would stand over the screen), and kit codes carry the prefix "VD".
 */
async function freshRegistration(page: Page, store: 'items' | 'kits') {
  await page.evaluate((name) => {
    const config = JSON.parse(localStorage.getItem('quarn_config') ?? '{}');
    localStorage.setItem('quarn_config', JSON.stringify({ ...config, qrCodePrefix: 'VD' }));
    indexedDB.deleteDatabase(`quarn-drafts-${name}`);
  }, store);
  await page.reload();
  await expect(page.locator('[data-register-qr]')).toBeVisible({ timeout: 15_000 });
}

/** The item's data step, registered without a code. */
async function itemWithoutCode({ page }: ScreenContext) {
  await freshRegistration(page, 'items');
  await page.locator('[data-without-qr]').click();
  await expect(page.locator('[data-item-fields] input[name="name"]')).toBeVisible({ timeout: 15_000 });
}

/** The kit's data step, after a free code of the kit prefix was read. */
async function kitCodeRead({ page }: ScreenContext) {
  await freshRegistration(page, 'kits');
  await page.locator('body').click({ position: { x: 5, y: 5 } });
  await scanCode(page, 'VD-950');
  await expect(page.locator('[data-kit-fields] input[name="name"]')).toBeVisible({ timeout: 15_000 });
}

/** A kit on the server to edit: a package and two items. */
function seedEditedKit({ server }: ScreenContext) {
  if (server.data.kits.some((kit: { id: number }) => kit.id === 7001)) return;
  server.data.kits.push(editedKit());
}

/** The flow surgery "Gastrectomia" released to its room, or finished with its material in the purge. */
function flowSurgeryAt(stage: 'room' | 'purge') {
  return ({ server }: ScreenContext) => {
    const surgery = server.data.surgeryRecords.find((record: { id: number }) => record.id === 11);
    const now = new Date().toISOString();
    Object.assign(surgery, { isReadyForRoom: true, readyForRoomAt: now });
    if (stage !== 'purge') return;
    Object.assign(surgery, { startedAt: now, endedAt: now });
    for (const material of [...server.data.surgeryKits, ...server.data.surgeryItems])
      if (material.id !== 3003) material.status = { id: 6, name: 'Expurgo', code: 'PURGE', variant: 'DANGER' };
  };
}

/** The details dialog of the first row of a stock list, once its panel shows `mark`. */
const openFirstStockRow =
  (mark: string) =>
  async ({ page }: ScreenContext) => {
    await page.locator('[data-stock-list] [data-entity-card]').first().click();
    await expect(page.locator(`[data-stock-details] ${mark}`).first()).toBeVisible();
  };

/** Makes a seeded batch a test routine's, without materials. */
const routineBatch =
  (id: number) =>
  ({ server }: ScreenContext) => {
    const batch = server.data.equipmentBatches.find((entry: { id: number }) => entry.id === id);
    Object.assign(batch, { testRoutineId: 1, kitLinks: [], itemLinks: [] });
  };

const firstOfMonth = () => {
  const day = new Date();
  day.setDate(1);
  day.setHours(10, 0, 0, 0);
  return day;
};
const localDay = (day: Date) =>
  `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, '0')}-${String(day.getDate()).padStart(2, '0')}`;

/** What a screen is for at a size, as its row names it. */
export function primaryOf(screen: Screen, size: Pick<Size, 'width' | 'height'>): Primary {
  if (typeof screen.primary === 'function') return screen.primary(size);
  return screen.primary ?? {};
}

/** Several entries in the first view where the screen is at least the landscape panel's height, else the first. */
const severalFrom =
  (entry: string, buttons: string[] = []) =>
  ({ height }: Pick<Size, 'height'>): Primary =>
    height >= 800 ? { several: [entry], buttons } : { starts: [entry], buttons };

const stepPrimary = (content: string, buttons: string[] = [stepNext]): Primary => ({ content: [content], buttons });

/** A record's edit tab: its content starts in the first view, and the save beside it. */
const editPrimary = (content: string): Primary => ({ starts: [content], buttons: ['[data-tab-next]'] });

/** The kit's checklist read and ticked whole, then the kit weighed, up to its verdict. */
async function weighKitTo({ page }: ScreenContext, mark: string) {
  await page.locator('[data-step-next]').click();
  await expect(page.locator(mark)).toBeVisible({ timeout: 15_000 });
}

/** The question that opens when a registration with something typed in is left. */
async function leaveTypedRegistration(context: ScreenContext) {
  await itemWithoutCode(context);
  await context.page.locator('[data-item-fields] input[name="name"]').fill('Pinça Kelly');
  await context.page.getByRole('button', { name: 'Close' }).first().click();
  await expect(context.page.getByRole('heading', { name: 'Cancelar Cadastro' })).toBeVisible();
}

/** A registration whose draft was kept, opened again: it asks whether to go on with it. */
async function reopenDraft({ page }: ScreenContext) {
  await freshRegistration(page, 'items');
  await page.locator('[data-without-qr]').click();
  await page.locator('[data-item-fields] input[name="name"]').fill('Pinça Kelly');
  await expect
    .poll(() =>
      page.evaluate(
        () =>
          new Promise<number>((resolve) => {
            const open = indexedDB.open('quarn-drafts-items');
            open.onsuccess = () => {
              const names = [...open.result.objectStoreNames];
              if (!names.length) return resolve(0);
              const count = open.result.transaction(names[0]).objectStore(names[0]).count();
              count.onsuccess = () => resolve(count.result);
              count.onerror = () => resolve(0);
            };
            open.onerror = () => resolve(0);
          }),
      ),
    )
    .toBeGreaterThan(0);
  await page.reload();
  await expect(page.getByRole('heading', { name: 'Cadastro já iniciado!' })).toBeVisible({ timeout: 15_000 });
}

// A page's own footer, a tabbed page's, and the open dialog's (the one over the others).
const pageFooter = '[data-footer] button';
// A select view's cards (at least two of them) and its way out, at every size.
const selectViewPrimary: Primary = { several: ['[data-card]'], buttons: [pageFooter] };
// The support screens are pictures of the service's pages, with the way back under them.
const supportPicture: Primary = { starts: ['[data-support-screen] img'], buttons: [pageFooter] };
const tabsFooter = '[data-tabs-footer] button';
const dialogFooter = (mark: string) => `[role="dialog"]:has(${mark}) [data-scope="dialog"][data-part="footer"] button`;

export const screens: Screen[] = [
  {
    name: 'stock-input',
    window: true,
    path: '/stock-input',
    user: 'staff',
    settings: inspectionSettings,
    // The step's own heading: the stepper stands before its first step is drawn.
    ready: stepHeading,
    firstView: stepTitle,
    // A reading step: its work is the scanner's, its only button the way out.
    primary: { content: [stepHeading] },
  },
  {
    name: 'stock-single-output',
    window: true,
    firstView: stepTitle,
    primary: { content: [stepHeading] },
    path: '/stock-single-output',
    user: 'staff',
    settings: inspectionSettings,
    ready: stepHeading,
  },
  {
    name: 'stock-scheduled-output',
    path: '/stock-scheduled-output',
    user: 'staff',
    prepare: stockOutputSurgery,
    ready: '[data-surgery-list-card="96"]',
    primary: { starts: ['[data-surgery-list-card]'] },
  },
  {
    name: 'stock-scheduled-output-details',
    primary: { starts: ['[data-surgery-card="96"]'] },
    path: '/stock-scheduled-output',
    user: 'staff',
    prepare: stockOutputSurgery,
    ready: '[data-surgery-list-card="96"]',
    reach: async ({ page }) => {
      await page.locator('[data-surgery-list-card="96"]').click();
      await expect(page.locator('[data-surgery-card="96"]')).toBeVisible();
    },
  },
  {
    name: 'stock-scheduled-output-check',
    firstView: stepTitle,
    // Its own footer stands for the stepper's.
    primary: { starts: ['[data-material-list] [data-entity-card]'] },
    path: '/stock-scheduled-output-steps/96/3',
    user: 'staff',
    settings: inspectionSettings,
    prepare: stockOutputSurgery,
    ready: '[data-reader]',
    reach: async ({ page }) => {
      await scanCode(page, 'CONTAINER-40');
      await page.getByRole('button', { name: 'OK' }).click();
      await expect(page.locator('[data-material-list]')).toBeVisible();
    },
  },
  {
    name: 'stock-container-output-read',
    primary: { starts: ['[data-container-list]'] },
    path: '/stock-output-container-steps/96/3',
    user: 'staff',
    settings: inspectionSettings,
    prepare: (context) => {
      stockOutputSurgery(context);
      context.server.data.surgeryContainers = [];
    },
    ready: '[data-reader]',
    reach: async ({ page }) => {
      await scanCode(page, 'VD-CIR-3002');
      await expect(page.locator('[data-container-list]')).toContainText('Container 1');
    },
  },
  {
    name: 'stock-container-output-invalid-code',
    primary: dialogPrimary,
    path: '/stock-output-container-steps/96/3',
    user: 'staff',
    // The look-up is held: the dialog stays while the screen is looked at in every size.
    settings: { ...inspectionSettings, requestTimeoutSeconds: 600 },
    prepare: (context) => {
      stockOutputSurgery(context);
      context.server.data.surgeryContainers = [];
    },
    ready: '[data-reader]',
    reach: async ({ page, server }) => {
      server.inject({ operationName: 'GetStockOutputDetails', hold: true });
      await page.locator('[data-read-panel="listening"]').waitFor();
      await scanCode(page, 'ITEM-101');
      await expect(page.getByText('QR Code inválido')).toBeVisible();
    },
  },
  {
    name: 'stock-list-kits',
    window: true,
    path: '/stock-list/kits',
    user: 'staff',
    ready: '[data-stock-list]',
    primary: { starts: ['[data-stock-list]'] },
  },
  {
    name: 'stock-list-filter',
    primary: { starts: ['[data-option-picker]'] },
    path: '/stock-list/kits',
    user: 'staff',
    ready: '[data-stock-list]',
    reach: async ({ page }) => {
      await page.getByRole('button', { name: 'Filter' }).click();
      await page.locator('[data-filter-field="statusId"] button').click();
      await expect(page.locator('[data-option-picker]').getByText('Disponível', { exact: true })).toBeVisible();
    },
  },
  {
    name: 'stock-list-filter-chosen',
    primary: { starts: ['[data-option-picker]'] },
    path: '/stock-list/kits',
    user: 'staff',
    ready: '[data-stock-list]',
    reach: async ({ page }) => {
      await page.getByRole('button', { name: 'Filter' }).click();
      await page.locator('[data-filter-field="statusId"] button').click();
      await page.locator('[data-option-picker]').getByText('Disponível', { exact: true }).click();
      await expect(page.locator('[data-option-picker] [data-info-tag]')).toContainText('Disponível');
    },
  },
  {
    name: 'stock-list-filter-applied',
    primary: { content: ['[data-filter-tag="statusId"]'], starts: ['[data-stock-list]'] },
    path: '/stock-list/kits',
    user: 'staff',
    ready: '[data-stock-list]',
    reach: async ({ page }) => {
      await page.getByRole('button', { name: 'Filter' }).click();
      await page.locator('[data-filter-field="statusId"] button').click();
      await page.locator('[data-option-picker]').getByText('Disponível', { exact: true }).click();
      await page.getByRole('button', { name: 'Salvar' }).click();
      await page.getByRole('button', { name: 'Filtrar' }).click();
      await expect(page.locator('[data-filter-tag="statusId"]')).toBeVisible();
    },
  },
  {
    name: 'stock-list-items',
    path: '/stock-list/items',
    user: 'staff',
    ready: '[data-stock-list]',
    primary: { starts: ['[data-stock-list]'] },
  },
  {
    name: 'stock-list-kit-details',
    primary: { starts: ['[data-kit-items-browser]'] },
    path: '/stock-list/kits',
    user: 'staff',
    ready: '[data-stock-list] [data-entity-card]',
    reach: openFirstStockRow('[data-kit-items-browser]'),
  },
  {
    name: 'stock-list-delete-kit',
    path: '/stock-list/kits',
    user: 'staff',
    ready: '[data-stock-list] [data-entity-card]',
    reach: async (context) => {
      await openFirstStockRow('[data-kit-items-browser]')(context);
      await context.page
        .getByRole('button', { name: /^Excluir/ })
        .first()
        .click();
      await expect(context.page.getByRole('heading', { name: 'Excluir Kit' })).toBeVisible();
    },
    primary: dialogPrimary,
  },
  {
    name: 'stock-list-item-details',
    primary: { starts: ['[data-item-linked-items]'] },
    path: '/stock-list/items',
    user: 'staff',
    ready: '[data-stock-list] [data-entity-card]',
    reach: openFirstStockRow('[data-item-linked-items] [data-detail-value]'),
  },
  {
    name: 'stock-query',
    primary: { content: ['[data-stock-query] [data-read-panel]'] },
    window: true,
    path: '/stock-view',
    user: 'staff',
    ready: '[data-stock-query] [data-read-panel]',
  },
  {
    name: 'stock-view-kit',
    primary: { starts: ['[data-kit-items-browser] [data-image-card]'] },
    path: '/stock-view/kit/4',
    user: 'staff',
    ready: '[data-kit-items-browser] [data-image-card]',
  },
  {
    name: 'stock-view-kit-history',
    primary: { starts: ['[data-history-row]'] },
    path: '/stock-view/kit/4',
    user: 'staff',
    ready: '[data-kit-items-browser]',
    reach: async ({ page }) => {
      await page.getByRole('tab', { name: 'Histórico' }).click();
      await expect(page.locator('[data-history-row]').first()).toBeVisible();
    },
  },
  {
    name: 'stock-view-item',
    primary: { starts: ['[data-item-linked-items]'] },
    path: '/stock-view/item/101',
    user: 'staff',
    ready: '[data-item-linked-items] [data-detail-value]',
  },
  {
    name: 'stock-view-kit-item',
    path: '/stock-view/kit-item/4001',
    user: 'staff',
    ready: '[data-kit-item-details] [data-linked-kit]',
    primary: { starts: ['[data-kit-item-details]'] },
  },
  {
    ...inspection('inspection-full-read', '/inspection-full'),
    ready: '[data-read-panel] :is(h1, h2, h3, h4, [role="heading"])',
    window: true,
    primary: { content: ['[data-read-panel]'] },
  },
  {
    // The scale not yet answered: the step says what it waits for.
    ...inspection('inspection-sensor-check', '/inspection-full', undefined, ({ bridge }) => {
      bridge.reply('is_scale_port_available', true);
      bridge.handle('get_scale_weight', () => new Promise(() => undefined));
    }),
    ready: '[data-sensor-check]',
    primary: { content: ['[data-sensor-check] [data-page-heading]'] },
  },
  {
    ...inspection('inspection-full-checklist', '/inspection-full', checkKit),
    // What to tick starts in the first view, and the count under it.
    inSight: ['[data-kit-checklist] [data-checklist-row]'],
    firstView: ['[data-kit-checklist] [data-bottom-hint]'],
    primary: { content: ['[data-kit-checklist] [data-checklist-row]'], buttons: [stepNext] },
  },
  {
    // A kit of 31 items: the first view holds items to tick, not only the panel's top.
    ...inspection('inspection-full-checklist-long', '/inspection-full', (context) => readKit(context, 'VD-1003')),
    primary: severalFrom('[data-kit-checklist] [data-entry]', [stepNext]),
  },
  {
    ...inspection('inspection-full-result', '/inspection-full', weighKit),
    primary: stepPrimary('[data-result-step="kit"] [data-page-heading]'),
  },
  {
    // Lighter than registered: the divergence and what to do about it.
    ...inspection(
      'inspection-full-divergence',
      '/inspection-full',
      async (context) => {
        await checkKit(context);
        await weighKitTo(context, '[data-result-step="kit"] [data-weight-result="lower"]');
      },
      (context) => inspectionDevices(context, 300),
    ),
    primary: stepPrimary('[data-result-step="kit"] [data-page-heading]'),
  },
  {
    ...inspection('inspection-full-print', '/inspection-full', choosePrinter),
    // The printer choice before anything else: without it a kit leaves without its tag.
    firstView: ['[data-printer-grid] [data-printer]'],
    primary: { content: ['[data-printer-grid]'], buttons: ['[data-printer-grid] [data-printer]'] },
    use: async ({ page }) => {
      await expect(page.locator('[data-step-next]')).not.toHaveAttribute('data-color', 'green');
    },
  },
  {
    // The host cannot list the printers: the step says so, and how to leave.
    ...inspection(
      'inspection-printers-failed',
      '/inspection-full',
      async (context) => {
        await weighKit(context);
        await context.page.locator('[data-step-next]').click();
        await expect(context.page.getByRole('heading', { name: 'Erro ao listar impressoras' })).toBeVisible();
      },
      (context) => {
        inspectionDevices(context);
        context.bridge.reject('list_printers', 'Printer listing failed');
      },
    ),
    primary: dialogPrimary,
  },
  {
    // A kit without a registered weight: no verdict, and why.
    ...inspection(
      'inspection-no-reference-weight',
      '/inspection-light',
      async (context) => {
        await expect(context.page.locator('[data-read-panel]').getByRole('heading').first()).toBeVisible();
        await typeCode(context.page, 'VD-1004');
        await expect(context.page.locator('[data-no-reference-weight]')).toBeVisible({ timeout: 15_000 });
      },
      (context) => inspectionDevices(context, 990),
    ),
    primary: { content: ['[data-no-reference-weight] [data-page-heading]'] },
  },
  {
    ...inspection(
      'inspection-light-result',
      '/inspection-light',
      async (context) => {
        await expect(context.page.locator('[data-read-panel]').getByRole('heading').first()).toBeVisible();
        await typeCode(context.page, 'VD-1006');
        await expect(context.page.locator('[data-result-step="kit"][data-status-color="green"]')).toBeVisible({
          timeout: 15_000,
        });
      },
      (context) => inspectionDevices(context, 300),
    ),
    primary: stepPrimary('[data-result-step="kit"] [data-page-heading]'),
  },
  {
    ...inspection('inspection-qrcode-checklist', '/inspection-qrcode', readLinkedItem),
    primary: stepPrimary('[data-item-checklist] [data-entry]'),
  },
  {
    // A kit's item read among an item's linked ones.
    ...inspection('inspection-other-kit-item', '/inspection-qrcode', async (context) => {
      await readLinkedItem(context);
      await typeCode(context.page, 'VD-1001-1');
      await expect(context.page.locator('[data-item-of-another-kit]')).toBeVisible();
    }),
    primary: dialogPrimary,
  },
  {
    name: 'register-item-code',
    window: true,
    path: '/register/item',
    user: 'staff',
    ready: '[data-register-qr] [data-without-qr]',
    primary: { content: ['[data-register-qr]'], buttons: ['[data-register-qr] [data-without-qr]'] },
  },
  {
    name: 'register-item-data',
    path: '/register/item',
    user: 'staff',
    ready: '[data-register-qr] [data-without-qr]',
    reach: itemWithoutCode,
    primary: { starts: ['[data-item-fields]'], buttons: [stepNext] },
  },
  {
    name: 'register-item-cancel',
    path: '/register/item',
    user: 'staff',
    ready: '[data-register-qr] [data-without-qr]',
    reach: leaveTypedRegistration,
    primary: dialogPrimary,
  },
  {
    name: 'register-item-draft',
    path: '/register/item',
    user: 'staff',
    ready: '[data-register-qr] [data-without-qr]',
    reach: reopenDraft,
    primary: dialogPrimary,
  },
  {
    name: 'register-kit-code',
    window: true,
    path: '/register/kit',
    user: 'staff',
    ready: '[data-register-qr]',
    primary: { content: ['[data-register-qr]'] },
  },
  {
    name: 'register-kit-data',
    path: '/register/kit',
    user: 'staff',
    ready: '[data-register-qr]',
    reach: kitCodeRead,
    primary: { starts: ['[data-kit-fields]'], buttons: [stepNext] },
  },
  {
    name: 'register-equipment',
    window: true,
    path: '/equipment/register',
    user: 'staff',
    ready: '[data-equipment-fields]',
    primary: { starts: ['[data-equipment-fields]'], buttons: [stepNext] },
  },
  {
    name: 'edit-item',
    window: true,
    path: '/edit/item/101',
    user: 'staff',
    ready: '[data-edit-details="item"] input[name="name"]',
    primary: editPrimary('[data-edit-details="item"]'),
  },
  {
    name: 'edit-kit',
    path: '/edit/kit/7001',
    user: 'staff',
    prepare: seedEditedKit,
    ready: '[data-edit-details="kit"] input[name="name"]',
    primary: editPrimary('[data-edit-details="kit"]'),
  },
  {
    name: 'edit-kit-items',
    path: '/edit/kit/7001',
    user: 'staff',
    prepare: seedEditedKit,
    ready: '[data-edit-details="kit"]',
    reach: openTab('Itens', '[data-kit-items-tab] [data-image-card]'),
    primary: editPrimary('[data-kit-items-tab] [data-image-card]'),
  },
  {
    name: 'edit-kit-photo',
    path: '/edit/kit/7001',
    user: 'staff',
    camera: true,
    prepare: seedEditedKit,
    ready: '[data-edit-details="kit"]',
    reach: openTab('Foto', '[data-edit-photo="shown"]'),
    primary: editPrimary('[data-edit-photo="shown"]'),
  },
  {
    name: 'edit-equipment',
    path: '/edit/equipment/1',
    user: 'staff',
    ready: '[data-edit-details="equipment"] input[name="name"]',
    primary: editPrimary('[data-edit-details="equipment"]'),
  },
  {
    name: 'sign-in',
    window: true,
    path: '/login',
    ready: '[data-screen="password-login"]',
    firstView: [...signInForm, '[data-face-sign-in]'],
    primary: signInPrimary,
    use: signInAsStaff,
  },
  {
    name: 'sign-in-refused',
    path: '/login',
    ready: '[data-screen="password-login"]',
    reach: signInWrongly,
    primary: { ...signInPrimary, content: [...signInPrimary.content!, '[data-field-error]'] },
  },
  {
    name: 'sign-in-languages',
    path: '/login',
    ready: '[data-screen="password-login"]',
    reach: async ({ page }) => {
      await page.locator('[data-language-button]').click();
      await expect(page.getByRole('menuitemradio').first()).toBeVisible();
    },
    primary: { content: ['[role="menu"]'], buttons: ['[role="menuitemradio"]'] },
  },
  {
    name: 'face-sign-in',
    path: '/login/face-scan',
    camera: true,
    ready: '[data-face-oval][data-ready="true"]',
    primary: facePrimary,
  },
  {
    name: 'first-access',
    window: true,
    path: '/first-access',
    user: 'newcomer',
    ready: 'input[name="email"]',
    primary: {
      content: ['[role="dialog"] [data-page-heading]'],
      starts: ['[role="dialog"] input[name="email"]'],
      buttons: ['[role="dialog"] [data-scope="dialog"][data-part="footer"] button'],
    },
  },
  {
    name: 'face-scan-instructions',
    path: '/first-access/face-scan-instructions',
    user: 'newcomer',
    ready: 'img[alt="Instruções"]',
    primary: {
      content: ['[role="dialog"] [data-scope="dialog"][data-part="body"] p'],
      starts: ['[role="dialog"] img[alt="Instruções"]'],
      buttons: ['[role="dialog"] [data-scope="dialog"][data-part="footer"] button'],
    },
  },
  {
    name: 'face-enrolment',
    path: '/first-access/face-scan',
    camera: true,
    user: 'newcomer',
    ready: '[data-face-oval][data-ready="true"]',
    primary: facePrimary,
  },
  {
    name: 'not-found',
    path: '/no-such-screen',
    ready: '[data-page="not-found"]',
    primary: { content: ['[data-page="not-found"] p'], buttons: ['[data-page="not-found"] button'] },
  },
  {
    name: 'home',
    window: true,
    path: '/home',
    user: 'staff',
    ready: '[data-home-screen] [data-counter-tile]',
    // The ways into the kiosk's work.
    primary: { content: ['[data-home-screen] [data-card]'] },
    use: countersAtTheFoot,
  },
  {
    name: 'sidebar',
    path: '/home',
    user: 'staff',
    ready: '[data-home-screen]',
    reach: openSidebar,
    primary: { starts: ['[data-open] [role="menu"] [role="menuitem"]'] },
    use: everyMenuEntryReachable,
  },
  {
    name: 'notifications',
    path: '/home',
    user: 'staff',
    ready: '[data-home-screen]',
    // Polled as often as the kiosk allows (every 5 s), so an arrival shows while the list is open.
    prepare: ({ server }) => (server.data.configs = { ...server.data.configs, notificationSecondsInterval: 5 }),
    reach: openNotifications,
    primary: { starts: ['[data-notification]'] },
  },
  {
    name: 'register-select-view',
    window: true,
    path: '/home/register-select-view',
    user: 'staff',
    ready: '[data-card]',
    primary: selectViewPrimary,
  },
  {
    name: 'stock-select-view',
    path: '/home/stock-select-view',
    user: 'staff',
    ready: '[data-card]',
    primary: selectViewPrimary,
  },
  {
    name: 'stock-output-select-view',
    path: '/home/stock-output-select-view',
    user: 'staff',
    ready: '[data-card]',
    primary: selectViewPrimary,
  },
  {
    name: 'inspection-select-view',
    window: true,
    path: '/home/inspection-select-view',
    user: 'staff',
    ready: '[data-card]',
    primary: selectViewPrimary,
  },
  {
    name: 'schedule-select-view',
    path: '/home/schedule-select-view',
    user: 'staff',
    ready: '[data-card]',
    primary: selectViewPrimary,
  },
  {
    name: 'dashboard',
    window: true,
    path: '/dashboard',
    user: 'staff',
    ready: '[data-chart-area] .recharts-bar-rectangle',
    // The figures and the chart under them: the chart starts in the first view at every size.
    primary: { starts: ['[data-dashboard-card]', '[data-chart-area]'] },
  },
  {
    name: 'surgeries-done',
    path: '/dashboard/surgeries-done',
    user: 'staff',
    ready: 'table tbody tr',
    primary: dashboardList,
  },
  {
    name: 'kits-in-stock',
    window: true,
    path: '/dashboard/kits-in-stock',
    user: 'staff',
    ready: 'table tbody tr',
    primary: dashboardList,
  },
  {
    name: 'kits-in-surgery',
    path: '/dashboard/kits-in-surgery',
    user: 'staff',
    ready: 'table tbody tr',
    primary: dashboardList,
  },
  {
    name: 'kits-in-cleaning',
    path: '/dashboard/kits-in-cleaning',
    user: 'staff',
    ready: 'table tbody tr',
    primary: dashboardList,
  },
  {
    name: 'kit-details',
    path: '/dashboard/kit-details?id=1',
    user: 'staff',
    ready: '[data-image-card]',
    inSight: ['[data-image-card]'],
    // The kit's own card; its items start under it.
    primary: { content: ['[data-details-panel]'], starts: ['[data-kit-items-browser]'] },
  },
  {
    name: 'kit-item',
    path: '/dashboard/kit-details?id=1',
    user: 'staff',
    ready: '[data-image-card]',
    reach: openKitItem,
    primary: { starts: ['[data-kit-item-details]'] },
    use: leaveKitItem,
  },
  {
    name: 'kit-history',
    path: '/dashboard/kit-details?id=1',
    user: 'staff',
    ready: '[data-image-card]',
    reach: openHistoryTab,
    primary: { starts: ['[data-history-row]'] },
  },
  {
    name: 'history-details',
    path: '/dashboard/kit-details?id=1',
    user: 'staff',
    ready: '[data-image-card]',
    reach: openHistory,
    primary: { content: ['[data-history-dialog]'] },
  },
  {
    name: 'surgery-schedule',
    window: true,
    path: '/surgery/schedule',
    user: 'staff',
    ready: '.surgery-event',
    primary: { starts: ['.rbc-month-view'], buttons: ['[data-calendar-toolbar] button'] },
  },
  {
    // A day of several surgeries: where there is room its cell shows more than one, not a count.
    name: 'surgery-schedule-busy-day',
    path: '/surgery/schedule',
    user: 'staff',
    ready: '.surgery-event',
    // The seeded day is the month's first, so its week is the first view's.
    prepare: ({ server }) => {
      server.data.surgeryRecords = surgerySeed(firstOfMonth().getTime()).surgeryRecords;
    },
    primary: severalFrom(`[data-month-day="${localDay(firstOfMonth())}"]`),
  },
  {
    name: 'surgery-schedule-day',
    primary: { starts: ['.rbc-time-content'], buttons: ['[data-week-strip] button'] },
    path: '/surgery/schedule',
    user: 'staff',
    ready: '.surgery-event',
    // Surgeries whose boxes meet, and one that ends at midnight.
    prepare: ({ server }) => seedSurgeriesToday(server),
    reach: async ({ page }) => {
      await page.getByRole('button', { name: 'Dia', exact: true }).click();
      await expect(page.locator('[data-day-event]').filter({ hasText: 'Herniorrafia' })).toBeVisible();
    },
  },
  {
    name: 'surgery-details',
    path: '/dashboard/surgery-details?id=1',
    user: 'staff',
    ready: '[data-surgery-kits] [data-entity-card]',
    // The kits start in the first view under the card where the screen is as tall as a landscape one.
    primary: ({ height }) => ({
      starts: height >= 800 ? ['[data-surgery-kits] [data-entity-card]'] : ['[data-surgery-card]'],
    }),
  },
  {
    name: 'surgery-details-items',
    primary: ({ height }) => ({
      starts: height >= 800 ? ['[data-surgery-kits] [data-entity-card]'] : ['[data-surgery-card]'],
    }),
    path: '/dashboard/surgery-details?id=11',
    user: 'staff',
    ready: '[data-surgery-items] [data-list-header]',
  },
  {
    name: 'surgery-creation',
    window: true,
    path: '/surgery/creation',
    user: 'staff',
    ready: 'input[name="name"]',
    primary: { starts: ['[data-form-step-grid]'], buttons: [stepNext] },
  },
  {
    // The day picker's cells are sized for a gloved finger; the month must fit the dialog at every size.
    name: 'surgery-creation-date',
    path: '/surgery/creation',
    user: 'staff',
    ready: 'input[name="name"]',
    reach: async ({ page }) => {
      await page.locator('[data-picker="date"] [data-picker-input]').first().click();
      await expect(page.locator('[data-calendar] .rdp-day:not(.rdp-hidden)').first()).toBeVisible();
    },
    primary: {
      content: ['[data-calendar] .rdp-month_grid'],
      buttons: ['[role="dialog"][data-state="open"] [data-scope="dialog"][data-part="footer"] button'],
    },
  },
  {
    name: 'surgery-creation-birth-date',
    path: '/surgery/creation',
    user: 'staff',
    settings: { client: 'VESTRA' },
    ready: 'input[name="name"]',
    reach: async ({ page }) => {
      await page.getByRole('button', { name: 'Choose birth date' }).click();
      await expect(page.locator('.rdp-day:not(.rdp-hidden)').first()).toBeVisible();
    },
    primary: {
      content: ['[role="dialog"][data-state="open"] .rdp-month_grid'],
      buttons: ['[role="dialog"][data-state="open"] [data-scope="dialog"][data-part="footer"] button'],
    },
  },
  {
    name: 'unit-surgery-creation',
    path: '/surgery/unit-creation',
    user: 'staff',
    ready: 'select[name="location"]',
    primary: { content: ['select[name="location"]'], buttons: [stepNext] },
  },
  {
    name: 'unit-surgery-materials',
    path: '/surgery/unit-creation',
    user: 'staff',
    ready: 'select[name="location"]',
    reach: async ({ page }) => {
      await page.locator('select[name="location"]').selectOption('41');
      await page.locator('[data-step-next]').click();
      await expect(page.locator('[data-reservation-card]').first()).toBeVisible();
    },
    primary: severalFrom('[data-reservation-card]', [stepNext]),
  },
  {
    name: 'surgery-center',
    window: true,
    path: '/surgery-center',
    user: 'staff',
    ready: '[data-surgery-list-card="11"]',
    primary: { content: ['[data-surgery-list-card="11"]'] },
  },
  {
    name: 'surgery-center-details',
    // The containers start under the card where the screen is as tall as a landscape one.
    primary: ({ height }) => ({
      starts: height >= 800 ? ['[data-container-list]'] : ['[data-surgery-card]'],
      buttons: ['[role="dialog"][data-state="open"] [data-scope="dialog"][data-part="footer"] button'],
    }),
    path: '/surgery-center',
    user: 'staff',
    ready: '[data-surgery-list-card="11"]',
    reach: async ({ page }) => {
      await page.locator('[data-surgery-list-card="11"]').first().click();
      await expect(page.locator('[data-container-list]')).toBeVisible();
    },
  },
  {
    name: 'surgery-center-reception',
    primary: { starts: ['[data-material-list] [data-entity-card]'] },
    firstView: stepTitle,
    path: '/surgery-center-steps/11/3',
    user: 'staff',
    ready: '[data-reader]',
    reach: async ({ page }) => {
      await scanCode(page, 'CONTAINER-31');
      await page.getByRole('button', { name: 'OK' }).click();
      await expect(page.locator('[data-material-list]')).toBeVisible();
    },
  },
  {
    name: 'surgery-room',
    window: true,
    path: '/surgery-room',
    user: 'staff',
    ready: '[data-surgery-list-card="11"]',
    prepare: flowSurgeryAt('room'),
    primary: { content: ['[data-surgery-list-card="11"]'] },
  },
  {
    name: 'surgery-room-input',
    primary: { content: [stepHeading] },
    firstView: stepTitle,
    path: '/surgery-room/input-steps/11/3',
    user: 'staff',
    ready: '[data-reader]',
    prepare: flowSurgeryAt('room'),
  },
  {
    name: 'surgery-room-separation',
    firstView: stepTitle,
    path: '/surgery-room/separation-steps/11/3',
    user: 'staff',
    ready: '[data-pending-materials]',
    // What is still to be read, by name.
    primary: { content: [stepHeading], starts: ['[data-pending-materials] [data-entity-card] p'] },
    prepare: (context) => {
      flowSurgeryAt('room')(context);
      context.bridge.reply('is_scale_port_available', true);
      context.bridge.reply('get_scale_weight', 0);
    },
  },
  {
    name: 'purge-cme',
    window: true,
    path: '/purge-cme',
    user: 'staff',
    ready: '[data-purge-surgery="11"]',
    prepare: flowSurgeryAt('purge'),
    primary: { content: ['[data-purge-surgery="11"]'] },
  },
  {
    name: 'purge-cme-details',
    primary: { starts: ['[data-purge-details="11"]'] },
    path: '/purge-cme',
    user: 'staff',
    ready: '[data-purge-surgery="11"]',
    prepare: flowSurgeryAt('purge'),
    reach: async ({ page }) => {
      await page.locator('[data-purge-surgery="11"]').click();
      await expect(page.locator('[data-purge-details="11"] [data-history-entry]').first()).toBeVisible();
    },
  },
  {
    name: 'configuration',
    window: true,
    path: '/configuration',
    user: 'staff',
    ready: '[data-tab-content="general"]',
    primary: { starts: ['[data-tab-content="general"] [data-field]'], buttons: [tabsFooter] },
  },
  {
    name: 'configuration-cameras',
    path: '/configuration',
    camera: true,
    user: 'staff',
    ready: '[data-tab-content="general"]',
    reach: openTab('Câmera', '[data-camera-preview]'),
    primary: { starts: ['[data-camera-preview]'], buttons: ['[data-tab-content="camera"] button', tabsFooter] },
  },
  {
    name: 'configuration-calibration',
    path: '/configuration',
    user: 'staff',
    ready: '[data-tab-content="general"]',
    reach: openTab('Calibração', '[data-tare-button]'),
    primary: { starts: ['[data-tab-content="calibration"] [data-field]'], buttons: ['[data-tare-button]', tabsFooter] },
  },
  {
    name: 'configuration-tare-result',
    path: '/configuration',
    user: 'staff',
    ready: '[data-tab-content="general"]',
    prepare: ({ bridge }) => bridge.reply('tare_scale', 0),
    reach: async (context) => {
      await openTab('Calibração', '[data-tare-button]')(context);
      await context.page.locator('[data-tare-button]').click();
      await expect(context.page.getByText('Seu sensor foi configurado com sucesso')).toBeVisible();
    },
    primary: dialogPrimary,
  },
  {
    name: 'manual-label',
    window: true,
    path: '/manual-label',
    user: 'staff',
    ready: '[data-manual-label-form]',
    primary: { content: ['[data-manual-label-form] [data-field="entityName"]'], buttons: [pageFooter] },
  },
  {
    name: 'manual-label-printed',
    path: '/manual-label',
    user: 'staff',
    ready: '[data-manual-label-form]',
    reach: printManualLabel,
    primary: { content: ['[data-manual-label-step="check"] [data-page-heading]'], buttons: [pageFooter] },
  },
  {
    name: 'compliance',
    window: true,
    path: '/compliance',
    user: 'staff',
    ready: '[data-topic]',
    primary: severalFrom('[data-topic]'),
  },
  {
    name: 'compliance-topic',
    path: '/compliance',
    user: 'staff',
    ready: '[data-topic]',
    reach: openComplianceTopic,
    primary: { starts: ['[data-topic="climatizacao"][data-state="open"]'] },
  },
  {
    name: 'support',
    window: true,
    path: '/support',
    user: 'staff',
    ready: '[data-card]',
    primary: { content: ['[data-support-screen] [data-card]'], buttons: [pageFooter] },
  },
  {
    name: 'support-tickets',
    path: '/support/tickets',
    user: 'staff',
    ready: '[data-support-screen] img',
    primary: supportPicture,
  },
  {
    name: 'support-ticket-details',
    path: '/support/ticket-details',
    user: 'staff',
    ready: '[data-support-screen] img',
    primary: supportPicture,
  },
  {
    name: 'support-new-ticket',
    path: '/support/new-ticket',
    user: 'staff',
    ready: '[data-support-screen] img',
    primary: supportPicture,
  },
  {
    name: 'support-suggestions',
    path: '/support/suggestions',
    user: 'staff',
    ready: '[data-support-screen] img',
    primary: supportPicture,
  },
  {
    name: 'support-suggestion-details',
    path: '/support/suggestion-details',
    user: 'staff',
    ready: '[data-support-screen] img',
    primary: supportPicture,
  },
  {
    name: 'support-new-suggestion',
    path: '/support/new-suggestion',
    user: 'staff',
    ready: '[data-support-screen] img',
    primary: supportPicture,
  },
  {
    name: 'marbeck-select-view',
    path: '/home/marbeck-select-view',
    user: 'staff',
    ready: '[data-card]',
    primary: { content: ['[data-select-view="marbeck"] [data-card]'], buttons: [pageFooter] },
  },
  {
    name: 'marbeck-catalog',
    path: '/home/marbeck-catalog',
    user: 'staff',
    ready: '[data-marbeck-catalog] object',
    primary: { starts: ['[data-marbeck-catalog] object'], buttons: [dialogFooter('[data-marbeck-catalog]')] },
  },
  {
    name: 'marbeck-maintenance',
    path: '/home/marbeck-maintenance',
    user: 'staff',
    ready: '[data-marbeck-maintenance]',
    primary: {
      starts: ['[data-marbeck-maintenance] [data-field]'],
      buttons: [dialogFooter('[data-marbeck-maintenance]')],
    },
  },
  {
    name: 'marbeck-maintenance-photo',
    path: '/home/marbeck-maintenance',
    user: 'staff',
    camera: true,
    ready: '[data-marbeck-maintenance]',
    reach: async ({ page }) => {
      await page.locator('[data-maintenance-photo]').click();
      await expect(page.locator('[role="dialog"] [data-camera] video')).toBeVisible();
    },
    primary: { starts: ['[role="dialog"] [data-camera] video'], buttons: [dialogFooter('[data-camera]')] },
  },

  {
    name: 'equipment-list',
    window: true,
    path: '/equipment',
    user: 'staff',
    ready: '[data-equipment-row]',
    primary: severalFrom('[data-equipment-row]'),
  },
  // The material cards' own buttons sit on their pictures (a shared card's design), so the batch
  // screens are laid out here with batches whose cards are not shown: no batch, or a test routine.
  {
    name: 'equipment-details',
    path: '/equipment/details/4',
    user: 'staff',
    ready: '[data-batch-view] [data-empty-state]',
    primary: { starts: ['[data-batch-view] [data-empty-state]'] },
  },
  {
    name: 'equipment-history-tab',
    path: '/equipment/details/2',
    user: 'staff',
    ready: '[data-tabs-page]',
    reach: async ({ page }) => {
      await page.getByRole('tab', { name: 'Histórico dos equipamentos' }).click();
      await expect(page.locator('[data-batch-row]').first()).toBeVisible();
    },
    primary: { starts: ['[data-equipment-history] [data-batch-row]'] },
  },
  {
    name: 'batch-history',
    path: '/equipment/history',
    user: 'staff',
    ready: '[data-batch-row]',
    primary: severalFrom('[data-batch-row]'),
  },
  {
    name: 'equipment-link-select-view',
    path: '/equipment/link-select-view',
    user: 'staff',
    ready: '[data-card]',
    primary: { content: ['[data-select-view="equipment-link"] [data-card]'], buttons: [pageFooter] },
  },
  {
    name: 'equipment-link',
    path: '/equipment/link',
    user: 'staff',
    ready: '[data-equipment-step] select',
    primary: stepPrimary('[data-equipment-step] [data-field="equipment"]'),
  },
  {
    name: 'equipment-link-test-routine',
    path: '/equipment/link-test-routine',
    user: 'staff',
    ready: '[data-field="testRoutine"] select',
    primary: stepPrimary('[data-equipment-step] [data-field="testRoutine"]'),
  },
  {
    name: 'equipment-link-completion',
    path: '/equipment/link-test-routine',
    user: 'staff',
    ready: '[data-field="testRoutine"] select',
    reach: async ({ page }) => {
      for (const [field, label] of [
        ['equipment', 'AUTOCLAVE PLASMA'],
        ['testRoutine', 'BOWIE-DICK'],
      ]) {
        const select = page.locator(`[data-field="${field}"] select`);
        await expect(select).toBeEnabled();
        await select.selectOption({ label });
      }
      await expect(page.locator('input[name="batch"]')).toHaveValue('11');
      await page.locator('[data-step-next]').click();
      await expect(page.locator('[data-link-review]')).toBeVisible();
    },
    firstView: ['[data-link-review] h1', '[data-step-next]'],
    primary: stepPrimary('[data-link-review]'),
  },
  {
    name: 'batch-running',
    path: '/equipment/batch-details/2/3',
    user: 'staff',
    prepare: routineBatch(3),
    ready: '[data-batch-details="3"] [data-test-routine]',
    primary: { starts: ['[data-batch-details="3"] [data-test-routine]'] },
  },
  {
    name: 'batch-period',
    path: '/equipment/batch-details/2/3',
    user: 'staff',
    prepare: routineBatch(3),
    ready: '[data-batch-details="3"] [data-test-routine]',
    reach: async ({ page }) => {
      await page.getByRole('button', { name: 'Finalizar Ciclo' }).click();
      await expect(page.locator('[data-period-dialog]')).toBeVisible();
    },
    primary: { content: ['[data-period-dialog]'], buttons: [dialogFooter('[data-period-dialog]')] },
  },
  {
    name: 'batch-failed',
    path: '/equipment/batch-details/3/4',
    user: 'staff',
    ready: '[data-batch-details="4"]',
    primary: {
      starts: ['[data-batch-details="4"] [data-equipment-card]'],
      buttons: [dialogFooter('[data-batch-details="4"]')],
    },
  },
  {
    name: 'batch-redone',
    path: '/equipment/batch-details/3/7',
    user: 'staff',
    prepare: routineBatch(7),
    ready: '[data-previous-batch="6"] [data-equipment-card]',
    primary: {
      starts: ['[data-batch-details="7"] [data-equipment-card]'],
      buttons: [dialogFooter('[data-batch-details="7"]')],
    },
  },
  {
    name: 'batch-cleaning-check',
    path: '/equipment/batch-details/3/5',
    user: 'staff',
    prepare: routineBatch(5),
    ready: '[data-cleaning-check="5"] [data-test-routine]',
    // The routine whose result is being confirmed, whole, under the batch's card at every size.
    primary: { content: ['[data-cleaning-check="5"] [data-test-routine]'] },
  },
  {
    name: 'batch-failure-flow',
    path: '/equipment/failure-flow/3/5',
    user: 'staff',
    ready: '[data-closing-details="failure"]',
    primary: stepPrimary('[data-closing-details="failure"] [data-page-heading]'),
  },
  {
    name: 'batch-success-flow',
    path: '/equipment/success-flow/3/5',
    user: 'staff',
    ready: '[data-closing-details="success"]',
    primary: stepPrimary('[data-closing-details="success"] [data-page-heading]'),
  },
];
