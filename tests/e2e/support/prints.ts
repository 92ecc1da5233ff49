// What the page hands to the browser's print.
import { createRequire } from 'node:module';
import type { Browser, Page } from '@playwright/test';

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
  /** The print frame's whole document, with the styles it was given. */
  html: string;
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
                  html: document?.documentElement.outerHTML ?? '',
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

const jsQRScript = createRequire(import.meta.url).resolve('jsqr/dist/jsQR.js');

/**
 * The text of the QR code on each printed label, or null where none can be read: every label box of
 * the printed document is drawn in print media at a printer's density (3 pixels to the page's one,
 * about 300 dpi) and cut to its own size, as the label roll cuts it, then handed to a QR decoder.
 */
export async function decodeLabelQRs(
  browser: Browser,
  appUrl: string,
  printed: Printed,
  density = 3,
): Promise<(string | null)[]> {
  const context = await browser.newContext({ deviceScaleFactor: density });
  try {
    const page = await context.newPage();
    // On the app's own address, so the fonts and the logo load as they do in the print frame.
    await page.goto(`${appUrl}/__blank`);
    await page.emulateMedia({ media: 'print' });
    await page.setContent(printed.html, { waitUntil: 'load' });
    await page.addScriptTag({ path: jsQRScript });
    const boxes = page.locator('[data-label-box]');
    const found: (string | null)[] = [];
    for (let index = 0; index < (await boxes.count()); index++) {
      const picture = (await boxes.nth(index).screenshot()).toString('base64');
      found.push(
        await page.evaluate(async (png) => {
          const image = new Image();
          image.src = `data:image/png;base64,${png}`;
          await image.decode();
          const canvas = document.createElement('canvas');
          canvas.width = image.width;
          canvas.height = image.height;
          const drawing = canvas.getContext('2d')!;
          drawing.drawImage(image, 0, 0);
          const { data, width, height } = drawing.getImageData(0, 0, image.width, image.height);
          type Decoder = (data: Uint8ClampedArray, width: number, height: number) => { data: string } | null;
          return (window as unknown as { jsQR: Decoder }).jsQR(data, width, height)?.data ?? null;
        }, picture),
      );
    }
    return found;
  } finally {
    await context.close();
  }
}
