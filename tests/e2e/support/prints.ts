// What the page hands to the browser's print.
import type { Page } from '@playwright/test';

/**
 * Records the text of every page the browser is asked to print from a frame (react-to-print's way);
 * headless Chromium closes its print dialog at once. Returns a reader of the texts so far.
 */
export async function countPrints(page: Page) {
  await page.addInitScript(() => {
    const prints: string[] = [];
    (window as unknown as { __prints: string[] }).__prints = prints;
    new MutationObserver((changes) => {
      for (const change of changes)
        for (const node of change.addedNodes)
          if (node instanceof HTMLIFrameElement)
            node.addEventListener('load', () => {
              const frame = node.contentWindow!;
              const print = frame.print.bind(frame);
              frame.print = () => {
                prints.push(node.contentDocument?.body.innerText ?? '');
                print();
              };
            });
    }).observe(document, { childList: true, subtree: true });
  });
  return () => page.evaluate(() => (window as unknown as { __prints: string[] }).__prints);
}
