// Label printers: the host's listing, and tags drawn on the page printed one after the other as pictures.
import { toPng } from 'html-to-image';
import { useCallback, useEffect, useRef, useState } from 'react';
import { invokeNative } from '@web/foundation';

/** A printer as the host lists it; it goes back to `print_zpl` exactly as it came. */
export interface PrinterListing {
  id: string;
  shareName?: string | null;
  shared?: boolean;
  network?: boolean;
  server?: string;
  name: string;
  [field: string]: unknown;
}

const errorText = (error: unknown) =>
  typeof error === 'string' ? error : error instanceof Error ? error.message : String(error);

/** Every picture the element shows has arrived, so the PNG holds what the screen shows. */
async function picturesLoaded(element: HTMLElement): Promise<void> {
  await Promise.all(
    Array.from(element.querySelectorAll('img')).map((image) =>
      image.complete ? undefined : image.decode().catch(() => undefined),
    ),
  );
}

/**
 * The element as a PNG in Base64, without the data-URL prefix. One CSS pixel is one picture pixel
 * whatever the screen's pixel ratio: a tag drawn 560 × 280 prints 560 × 280 printer dots.
 */
export async function generateBase64FromElement(element: HTMLElement): Promise<string> {
  await picturesLoaded(element);
  const width = element.offsetWidth;
  const height = element.offsetHeight;
  if (width === 0 || height === 0) throw new Error('The tag has no size to draw');
  const url = await toPng(element, {
    backgroundColor: 'white',
    pixelRatio: 1,
    width,
    height,
    canvasWidth: width,
    canvasHeight: height,
  });
  const base64 = url.slice(url.indexOf(',') + 1);
  if (base64 === '') throw new Error('The tag could not be drawn');
  return base64;
}

/** Prints every child of the container in order and stops at the first failure. */
export async function printElementAsZPL(container: HTMLElement | null, printer: PrinterListing): Promise<void> {
  for (const child of Array.from(container?.children ?? [])) {
    try {
      const base64Image = await generateBase64FromElement(child as HTMLElement);
      await invokeNative('print_zpl', { printer, base64Image });
    } catch (error) {
      console.error('Error while printing ZPL:', error);
      throw new Error(errorText(error));
    }
  }
}

const isListing = (value: unknown): value is PrinterListing => typeof value === 'object' && value !== null;

export function usePrinters() {
  const [printersList, setPrintersList] = useState<PrinterListing[]>([]);
  const [isFetching, setIsFetching] = useState(true);
  const [fetchingError, setFetchingError] = useState<unknown>();
  const listed = useRef(false);

  useEffect(() => {
    // The listing blocks the host's window while it runs: once per screen element.
    if (listed.current) return;
    listed.current = true;
    invokeNative<unknown>('list_printers')
      .then(
        (reply) => setPrintersList(Array.isArray(reply) ? reply.filter(isListing) : []),
        (error) => {
          console.error('Failed to list printers:', error);
          setFetchingError(error === undefined || error === null || error === '' ? 'Failed to list printers' : error);
        },
      )
      .finally(() => setIsFetching(false));
  }, []);

  const print = useCallback(printElementAsZPL, []);
  const render = useCallback(generateBase64FromElement, []);
  return {
    printersList,
    isFetching,
    fetchingError,
    printElementAsZPL: print,
    generateBase64FromElement: render,
  };
}
