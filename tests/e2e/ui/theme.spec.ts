// The theme's looks, read from the built style sheet in the browser.
import { expect, test } from '../controls/harness';

test.describe('the theme', () => {
  test.beforeEach(async ({ harness }) => harness.open('/theme'));

  test('a button with no style of its own has 18 px text at weight 600, 10 px corners, and the primary palette', async ({
    page,
  }) => {
    const button = page.getByRole('button', { name: 'Salvar' });
    for (const [property, value] of [
      ['font-size', '18px'],
      ['font-weight', '600'],
      ['border-radius', '10px'],
      ['letter-spacing', '0.75px'],
      // The size's own inline padding must not win over the padding on all sides.
      ['padding-left', '32px'],
      ['padding-top', '32px'],
      // primary 500
      ['background-color', 'rgb(57, 88, 168)'],
    ])
      await expect(button).toHaveCSS(property, value);
  });

  test('a spinner is gray 400 and 2.5 rem wide', async ({ page }) => {
    const spinner = page.getByTestId('spinner');
    await expect(spinner).toHaveCSS('color', 'rgb(161, 161, 170)');
    await expect(spinner).toHaveCSS('width', '40px');
  });

  test('the tokens follow the palette and the kiosk typeface', async ({ page }) => {
    const tokens = await page.evaluate(() => {
      const style = getComputedStyle(document.documentElement);
      return ['--colors-primary-500', '--colors-red-950', '--fonts-body'].map((name) =>
        style.getPropertyValue(name).trim(),
      );
    });
    expect(tokens).toEqual(['#3958A8', '#410e0e', 'Inter, serif']);
  });
});
