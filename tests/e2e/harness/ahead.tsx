// The home's drawing ahead of the screens it leads to, with a screen whose radio button has the name
// of one on the page: the copy laid out in the document must leave the page's own as it was.
import { ScreensAhead, setScreenPreloader } from '@web/foundation';
import { useEffect, useState } from 'react';
import type { RouteObject } from 'react-router';

const ahead = ['/ahead'];

function ScreensAheadScene() {
  const [copied, setCopied] = useState(false);
  useState(() =>
    setScreenPreloader(async () => (
      <fieldset data-ahead-probe>
        <input type="radio" name="view" value="day" defaultChecked aria-label="dia" />
      </fieldset>
    )),
  );
  // Set before the drawing ahead starts: it tells when the copy has been in the document.
  const [observer] = useState(
    () =>
      new MutationObserver((records) => {
        const added = records.flatMap((record) => [...record.addedNodes]);
        if (added.some((node) => node instanceof Element && node.querySelector('[data-ahead-probe]'))) setCopied(true);
      }),
  );
  useEffect(() => {
    observer.observe(document.body, { childList: true });
    return () => observer.disconnect();
  }, [observer]);
  return (
    <div data-harness data-copied={copied}>
      <input type="radio" name="view" value="month" defaultChecked aria-label="mês" />
      <ScreensAhead paths={ahead} />
    </div>
  );
}

export const aheadHarnessRoutes: RouteObject[] = [{ path: '/screens-ahead', element: <ScreensAheadScene /> }];
