import { expect, test } from '../controls/harness';
import type { Page } from '@playwright/test';
import { openInspection } from './support';

// Real key presses: this test is about which keys reach the reader, a field's among them.
async function typeCode(page: Page, code: string, enter = true) {
  await page.keyboard.type(code);
  if (enter) await page.keyboard.press('Enter');
}

test.describe('the QR-code reader in Chromium', () => {
  test('takes a keyboard scanner with and without Enter, never from a field, one code after another', async ({
    page,
    harness,
    server,
  }) => {
    await openInspection(harness, server, 'reader');
    const held = async () => (await harness.json<{ qrCode: string | null; isValidQRCode: boolean }>('held')).qrCode;

    // Two codes in one burst: the second is the next code and waits until the first is let go.
    await typeCode(page, 'vd-12');
    await typeCode(page, 'vd-99');
    await expect.poll(held).toBe('VD-12');
    expect((await harness.json<{ isValidQRCode: boolean }>('held')).isValidQRCode).toBe(true);
    await page.getByRole('button', { name: 'reset' }).click();
    await expect.poll(held).toBe('VD-99');
    await page.getByRole('button', { name: 'reset' }).click();
    await expect.poll(held).toBeNull();

    // A scanner without Enter: committed after the pause, as typed.
    await typeCode(page, 'abc-12', false);
    await expect.poll(held).toBe('abc-12');
    await page.getByRole('button', { name: 'reset' }).click();
    await expect.poll(held).toBeNull();

    // Typing into a field reaches only the field.
    await page.getByLabel('notes').click();
    await typeCode(page, 'vd-7');
    await expect(page.getByLabel('notes')).toHaveValue('vd-7');
    // Had the field's keys reached the reader, this code would be refused or run into them.
    await page.locator('[data-json="held"]').click();
    await typeCode(page, 'vd-8');
    await expect.poll(held).toBe('VD-8');
  });
});
