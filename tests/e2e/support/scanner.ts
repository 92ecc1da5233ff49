// The keyboard-wedge scanner as it types: each code's keys and its Enter in one burst, on the element
// that has the focus. Pressing key by key through the driver leaves gaps between keys on a busy
// machine, which the reader rightly takes for the pause that ends a code.
import type { Page } from '@playwright/test';

/** Scans the codes one after the other in a single burst, each ended by Enter unless `enter` is false. */
export async function scanCodes(page: Page, codes: string[], { enter = true } = {}) {
  await page.evaluate(
    ({ codes: sent, enter: withEnter }) => {
      const target = document.activeElement ?? document.body;
      const press = (key: string) => {
        for (const type of ['keydown', 'keyup'])
          target.dispatchEvent(new KeyboardEvent(type, { key, bubbles: true, cancelable: true }));
      };
      for (const code of sent) {
        [...code].forEach(press);
        if (withEnter) press('Enter');
      }
    },
    { codes, enter },
  );
}

export const scanCode = (page: Page, code: string, options?: { enter?: boolean }) => scanCodes(page, [code], options);
