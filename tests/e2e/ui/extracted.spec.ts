// A style the build could not read (a value known only when the page runs) leaves a class on the
// element and no rule for it: the screens' checks must tell, and must not flag what the build read.
import { unextracted } from '../screens/layout';
import { expect, test } from '../controls/harness';

test.describe('classes without a rule', () => {
  const cases: { what: string; path: string; faults: string[] }[] = [
    { what: 'literal styles only', path: '/extraction', faults: [] },
    {
      what: 'a width known only at run time',
      path: '/extraction?width=123px',
      faults: ['the class "w_123px" of <div> has no rule in the style sheets'],
    },
    { what: 'a palette named at run time', path: '/extraction?palette=teal', faults: [] },
  ];
  for (const { what, path, faults } of cases) {
    test(what, async ({ page, harness }) => {
      await harness.open(path);
      const literal = page.locator('[data-literal]');
      await expect(literal).toBeVisible();
      // The literals reached the sheet: the box has the size they set.
      expect(await literal.boundingBox()).toMatchObject({ width: 37, height: 13 });
      if (path.includes('width')) await expect(page.locator('[data-computed]')).toBeAttached();
      // teal's solid shade
      if (path.includes('palette'))
        await expect(page.locator('[data-palette]')).toHaveCSS('background-color', 'rgb(13, 148, 136)');
      expect(await unextracted(page)).toEqual(faults);
    });
  }
});
