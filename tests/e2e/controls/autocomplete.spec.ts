import { expect, test } from './harness';

test.describe('autocomplete', () => {
  test('one search per quiet typing, suggestions 20 at a time while scrolling, free text kept', async ({
    page,
    harness,
    server,
  }) => {
    await harness.open('/autocomplete');
    const input = page.locator('input[name="doctor"]');
    await input.click();
    const list = page.locator('[data-suggestions]');
    await expect(list).toHaveAttribute('data-shown', '20');
    const before = server.requestsFor('HarnessNames').length;

    await input.pressSequentially('abc', { delay: 40 });
    await expect.poll(() => server.requestsFor('HarnessNames').length).toBe(before + 1);
    expect(server.requestsFor('HarnessNames').at(-1)!.body.variables).toMatchObject({ search: 'abc' });
    await expect(list).toHaveAttribute('data-shown', '20');
    // 45 names hold "xabc" in the middle, in another case than typed.
    for (const shown of ['40', '45']) {
      await list.evaluate((element) => (element.scrollTop = element.scrollHeight));
      await expect(list).toHaveAttribute('data-shown', shown);
    }
    await page.waitForTimeout(400);
    expect(server.requestsFor('HarnessNames').length).toBe(before + 1);

    await input.fill('Nome que não existe');
    await expect(list).toContainText('Nenhum resultado encontrado');
    await page.locator('body').click({ position: { x: 900, y: 10 } });
    await expect(list).toHaveCount(0);
    expect(await harness.json('values')).toEqual({ doctor: 'Nome que não existe' });
  });
});
