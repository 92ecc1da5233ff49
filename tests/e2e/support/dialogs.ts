// A dialog found by its text. Right after a dialog opens, the page behind it is not yet hidden from
// the accessibility tree, so a button name it shares with that page is found twice.
import type { Locator, Page } from '@playwright/test';

export function dialogOf(page: Page, text: string): Locator {
  return page.getByRole('dialog').filter({ hasText: text });
}
