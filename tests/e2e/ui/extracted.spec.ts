// A style the build could not read (a value known only when the page runs) leaves a class on the
// element and no rule for it: the screens' checks must tell, and must not flag what the build read.
import { unextracted } from '../screens/layout';
import { expect, test } from '../controls/harness';

test.describe('classes without a rule', () => {
  const cases: [string, string, string[]][] = [
    ['literal styles only', '/extraction', []],
    [
      'a width known only at run time',
      '/extraction?width=123px',
      ['the class "w_123px" of <div> has no rule in the style sheets'],
    ],
  ];
  for (const [what, path, faults] of cases) {
    test(what, async ({ page, harness }) => {
      await harness.open(path);
      await expect(page.locator('[data-literal]')).toBeVisible();
      // The literals reached the sheet: the box has the size they set.
      expect(await page.locator('[data-literal]').boundingBox()).toMatchObject({ width: 37, height: 13 });
      if (path.includes('width')) await expect(page.locator('[data-computed]')).toBeAttached();
      expect(await unextracted(page)).toEqual(faults);
    });
  }
});
