// The surgery details card's sizes: large on the portrait terminal, smaller and tight on the short
// extra-large screen (so the kits under it start in the first view), smallest on paper, where the
// status tag never shows.
import { authUserFixture } from '../fixtures';
import { expect, test } from '../controls/harness';

interface Sizes {
  title: string;
  subtitle: string;
  tagText: string;
  tagHeight: string;
  padding: string;
  gap: string;
  statusTags: number;
}

const printed: Sizes = {
  title: '24px',
  subtitle: '18px',
  tagText: '18px',
  tagHeight: '24px',
  padding: '12px',
  gap: '4px',
  statusTags: 0,
};

const cases: [string, { width: number; height: number }, boolean, Sizes][] = [
  [
    'on the portrait terminal',
    { width: 1080, height: 1920 },
    false,
    {
      title: '48px',
      subtitle: '30px',
      tagText: '24px',
      tagHeight: '32px',
      padding: '28px',
      gap: '24px',
      statusTags: 1,
    },
  ],
  [
    'on an extra-large screen',
    { width: 1280, height: 800 },
    false,
    { title: '30px', subtitle: '20px', tagText: '18px', tagHeight: '20px', padding: '16px', gap: '0px', statusTags: 1 },
  ],
  ['printed from the portrait terminal', { width: 1080, height: 1920 }, true, printed],
  ['printed from an extra-large screen', { width: 1280, height: 800 }, true, printed],
];

for (const [name, viewport, print, sizes] of cases) {
  test(`the details card ${name}`, async ({ page, harness }) => {
    await page.setViewportSize(viewport);
    await harness.open(`/surgery/details/2${print ? '?print' : ''}`, {
      session: { authUser: authUserFixture() },
    });
    const card = page.locator('[data-surgery-card]');
    await expect(card).toContainText('Artroscopia de joelho');
    const tag = card.locator('[data-card-tag]').first();
    const title = page.locator('[data-surgery-name]');
    await expect(title).toHaveCSS('font-size', sizes.title);
    // A clamped title cuts whatever passes its lines: they must hold the letters whole.
    const { lineHeight, fontSize } = await title.evaluate((element) => getComputedStyle(element));
    expect(parseFloat(lineHeight)).toBeGreaterThanOrEqual(parseFloat(fontSize));
    // Every text the card clips keeps room for the accents of capitals above and below its letters.
    const clipped = await card.evaluate((root) =>
      [root, ...root.querySelectorAll('*')]
        .map((element) => ({ element, style: getComputedStyle(element) }))
        .filter(({ element, style }) => style.overflow === 'hidden' && element.textContent?.trim())
        .map(({ element, style }) => ({
          text: element.textContent!.trim().slice(0, 20),
          ratio: parseFloat(style.lineHeight) / parseFloat(style.fontSize),
        })),
    );
    expect(clipped.map(({ text }) => text)).toContainEqual(expect.stringMatching(/^Descrição/));
    for (const { text, ratio } of clipped) expect(ratio, text).toBeGreaterThanOrEqual(1.2);
    await expect(card.locator('[data-surgery-date]')).toHaveCSS('font-size', sizes.subtitle);
    await expect(tag.locator(':scope > span').first()).toHaveCSS('font-size', sizes.tagText);
    await expect(tag).toHaveCSS('min-height', sizes.tagHeight);
    await expect(card).toHaveCSS('padding-top', sizes.padding);
    await expect(card).toHaveCSS('row-gap', sizes.gap);
    await expect(card.locator('[data-surgery-status]')).toHaveCount(sizes.statusTags);
  });
}
