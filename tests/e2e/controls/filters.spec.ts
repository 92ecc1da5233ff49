import { expect, test } from './harness';

type ListState = { where: Record<string, unknown>; orderBy: unknown; take: number; skip: number; page: number };

test.describe('list filters and paging', () => {
  test('the where object, order and paging follow each action', async ({ page, harness }) => {
    await harness.open('/filters');
    const state = () => harness.json<ListState>('list');
    const search = page.getByPlaceholder('Pesquisar');
    const pages = page.locator('[data-pages]');

    // Each row: an action, then the list state the screen would send.
    const steps: { does: string; act: () => Promise<void>; expected: Partial<ListState> }[] = [
      { does: 'nothing yet', act: async () => {}, expected: { where: {}, orderBy: null, take: 12, skip: 0, page: 1 } },
      {
        does: 'page 3',
        act: async () => {
          await page.getByLabel('Próxima página').click();
          await page.getByLabel('Próxima página').click();
        },
        expected: { take: 12, skip: 24, page: 3 },
      },
      {
        does: 'page size 24',
        act: () => page.getByLabel('Itens por página').selectOption('24'),
        expected: { take: 24, skip: 0, page: 1 },
      },
      {
        does: 'page 3 of 24',
        act: () => pages.getByRole('button', { name: '3', exact: true }).click(),
        expected: { take: 24, skip: 48, page: 3 },
      },
      {
        does: 'a number searched',
        act: () => search.fill('123'),
        expected: { where: { barcode: { equals: 123 } }, page: 1, skip: 0 },
      },
      { does: 'a text searched', act: () => search.fill('ABC'), expected: { where: { barcode: { contains: 'ABC' } } } },
      { does: 'a blank search', act: () => search.fill('  '), expected: { where: {} } },
    ];
    for (const step of steps) {
      await step.act();
      await expect.poll(state, { message: step.does }).toMatchObject(step.expected);
    }

    // Two sterilization types chosen in the dialog, and one status by its code.
    await page.getByRole('button', { name: 'Filter' }).click();
    await page.getByRole('button', { name: 'Tipos' }).click();
    await page.getByText('Abcesso xabc 01').click();
    await page.getByText('Pinça xabc 02').click();
    await page.getByRole('button', { name: 'Salvar' }).click();
    await page.getByRole('button', { name: 'Status' }).click();
    await page.getByText('Tesoura xabc 03').click();
    await page.getByRole('button', { name: 'Salvar' }).click();
    await expect(page.locator('[data-selected-count]')).toContainText('3');
    await page.getByRole('button', { name: 'Filtrar' }).click();
    await expect
      .poll(state)
      .toMatchObject({ where: { sterilizationTypeId: { in: [1, 2] }, status: { in: ['CODE_3'] } }, page: 1 });

    // Three options: two tags and the ellipsis; removing a tag keeps the page.
    await expect(page.locator('[data-filter-tag]')).toHaveCount(2);
    await expect(page.getByRole('button', { name: 'More filters' })).toBeVisible();
    await pages.getByRole('button', { name: '2', exact: true }).click();
    await page.locator('[data-filter-tag="sterilizationTypeId"]').first().getByRole('button').click();
    await expect.poll(state).toMatchObject({ where: { sterilizationTypeId: { in: [2] } }, page: 2 });

    // Clearing sets the default order, which shows as a tag.
    await page.getByRole('button', { name: 'Limpar busca' }).click();
    await expect.poll(state).toMatchObject({ where: {}, orderBy: { updatedAt: 'desc' }, page: 1 });
    await expect(page.locator('[data-order-tag]')).toContainText('Ordenação');
  });

  test('an empty list with a search shows the empty state even with a fallback', async ({ page, harness }) => {
    await harness.open('/filters');
    await expect(page.locator('[data-list-fallback]')).toHaveText('Nada ainda');
    await page.getByPlaceholder('Pesquisar').fill('x');
    await expect(page.locator('[data-empty-state]')).toContainText('Nenhum Kit encontrado');
  });
});
