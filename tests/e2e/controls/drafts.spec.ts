import { expect, storedDrafts, test } from './harness';

test.describe('form drafts in the browser database', () => {
  test('a creation draft survives a reload and is restored; the edit form never sees it', async ({ page, harness }) => {
    // Three page loads.
    test.slow();
    await harness.open('/kits/new');
    await page.locator('input[name="name"]').fill('Kit de pinças');
    await expect.poll(() => storedDrafts(page, 'kits')).toEqual({ creation: { name: 'Kit de pinças', barcode: '' } });

    await page.reload();
    await expect(page.getByText('Cadastro já iniciado!')).toBeVisible();
    await page.getByRole('button', { name: 'Continuar Cadastro' }).click();
    await expect(page.locator('input[name="name"]')).toHaveValue('Kit de pinças');

    await page.goto(`${harness.url}/kits/42/edit`);
    await expect(page.locator('input[name="name"]')).toHaveValue('Kit 42');
    await expect(page.locator('form[data-draft="looked-up"]')).toBeAttached();
    await expect(page.getByText('Edição já iniciada!')).toHaveCount(0);
    await page.locator('input[name="name"]').fill('Kit 42 revisto');
    await expect
      .poll(async () => Object.keys(await storedDrafts(page, 'kits')).sort())
      .toEqual(['creation', 'edition.42']);

    await page.reload();
    await expect(page.getByText('Edição já iniciada!')).toBeVisible();
    await page.getByRole('button', { name: 'Continuar Edição' }).click();
    await expect(page.locator('input[name="name"]')).toHaveValue('Kit 42 revisto');
    expect((await storedDrafts(page, 'kits')).creation).toEqual({ name: 'Kit de pinças', barcode: '' });
  });

  test('a draft deleted after a successful save never comes back, not even from the periodic save', async ({
    page,
    harness,
  }) => {
    await harness.open('/kits/7/edit');
    await page.locator('input[name="name"]').fill('Kit 7 salvo');
    await expect.poll(async () => (await storedDrafts(page, 'kits'))['edition.7']).toBeTruthy();
    await page.locator('[data-save]').click();
    await expect(page.getByRole('heading', { name: 'Ação realizada com sucesso!' })).toBeVisible();
    await expect.poll(() => storedDrafts(page, 'kits')).toEqual({});
    // Past one more period of the draft save.
    await page.waitForTimeout(5600);
    expect(await storedDrafts(page, 'kits')).toEqual({});
    await page.reload();
    await expect(page.locator('form[data-draft="looked-up"]')).toBeAttached();
    await expect(page.getByText('Edição já iniciada!')).toHaveCount(0);
  });

  test('the start-new answer discards the stored draft', async ({ page, harness }) => {
    await harness.open('/kits/new');
    await page.locator('input[name="name"]').fill('Rascunho velho');
    await expect.poll(async () => (await storedDrafts(page, 'kits')).creation).toBeTruthy();
    await page.reload();
    await page.getByRole('button', { name: 'Iniciar Novo' }).click();
    await expect.poll(() => storedDrafts(page, 'kits')).toEqual({});
    await expect(page.locator('input[name="name"]')).toHaveValue('');
  });

  test('leaving without saving waits for the deletion before going back', async ({ page, harness }) => {
    // Reached inside the page, as the kiosk's screens are, so going back stays in the same document.
    await harness.open('/other');
    await page.locator('[data-go-new]').click();
    await page.locator('input[name="name"]').fill('Kit a descartar');
    await expect.poll(async () => (await storedDrafts(page, 'kits')).creation).toBeTruthy();
    await page.locator('[data-close]').click();
    await expect(page.getByText('Cancelar Cadastro')).toBeVisible();
    const reloaded = page.waitForEvent('load');
    await page.getByRole('button', { name: 'Sair sem salvar' }).click();
    await reloaded;
    await expect(page.locator('[data-other-page]')).toBeVisible();
    expect(await storedDrafts(page, 'kits')).toEqual({});
  });

  test('save for later writes the draft, then goes back', async ({ page, harness }) => {
    // Reached inside the page, as the kiosk's screens are, so going back stays in the same document.
    await harness.open('/other');
    await page.locator('[data-go-new]').click();
    await page.locator('input[name="name"]').fill('Kit para depois');
    await page.locator('[data-close]').click();
    const reloaded = page.waitForEvent('load');
    await page.getByRole('button', { name: 'Salvar para mais tarde' }).click();
    await reloaded;
    await expect(page.locator('[data-other-page]')).toBeVisible();
    expect((await storedDrafts(page, 'kits')).creation).toEqual({ name: 'Kit para depois', barcode: '' });
  });

  test('leaving a form opened as its own page goes back to the page before it', async ({ page, harness }) => {
    await harness.open('/other');
    await page.goto(`${harness.url}/kits/new`);
    await page.locator('input[name="name"]').fill('Kit a descartar');
    await expect.poll(async () => (await storedDrafts(page, 'kits')).creation).toBeTruthy();
    await page.locator('[data-close]').click();
    await page.getByRole('button', { name: 'Sair sem salvar' }).click();
    await expect(page.locator('[data-other-page]')).toBeVisible();
    await expect(page).toHaveURL(`${harness.url}/other`);
    expect(await storedDrafts(page, 'kits')).toEqual({});
  });
});
