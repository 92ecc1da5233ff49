// What the page hands to the browser's print.
import type { Page } from '@playwright/test';

/** A printed label box as laid out in the print frame. */
export interface PrintedLabel {
  width: number;
  height: number;
  text: string;
  qr: string;
}

/** One page the browser was asked to print: its text and its label boxes. */
export interface Printed {
  text: string;
  labels: PrintedLabel[];
}

/**
 * Records every page the browser is asked to print from a frame (react-to-print's way), read at the
 * moment it prints: the frame is gone soon after, and headless Chromium closes its print dialog at
 * once. Install before the page loads; returns a reader of the prints so far.
 */
export async function recordPrints(page: Page) {
  await page.addInitScript(() => {
    const prints: unknown[] = [];
    (window as unknown as { __prints: unknown[] }).__prints = prints;
    new MutationObserver((changes) => {
      for (const change of changes)
        for (const node of change.addedNodes)
          if (node instanceof HTMLIFrameElement)
            node.addEventListener('load', () => {
              const frame = node.contentWindow!;
              const print = frame.print.bind(frame);
              frame.print = () => {
                const document = node.contentDocument;
                const boxes = [...(document?.querySelectorAll<HTMLElement>('[data-label-box]') ?? [])];
                prints.push({
                  text: document?.body.innerText ?? '',
                  labels: boxes.map((box) => {
                    const { width, height } = box.getBoundingClientRect();
                    const qr = box.querySelector<HTMLImageElement>('img[alt^="QR Code - "]');
                    return { width, height, text: box.innerText, qr: `${qr?.alt} ${qr?.src.slice(0, 22)}` };
                  }),
                });
                print();
              };
            });
    }).observe(document, { childList: true, subtree: true });
  });
  return () => page.evaluate(() => (window as unknown as { __prints: Printed[] }).__prints);
}

/** The text of every page printed so far. */
export async function countPrints(page: Page) {
  const prints = await recordPrints(page);
  return async () => (await prints()).map((printed) => printed.text);
}
