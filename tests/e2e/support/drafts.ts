import type { Page } from '@playwright/test';

/** The browser database's entries of one draft store. */
export async function storedDrafts(page: Page, store: string): Promise<Record<string, unknown>> {
  return page.evaluate(
    (name) =>
      new Promise<Record<string, unknown>>((resolve, reject) => {
        const request = indexedDB.open(`quarn-drafts-${name}`);
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const db = request.result;
          // An open connection would hold up the page's own upgrades and the context's closing.
          const done = (entries: Record<string, unknown>) => {
            db.close();
            resolve(entries);
          };
          if (!db.objectStoreNames.contains(name)) return done({});
          const entries: Record<string, unknown> = {};
          const cursor = db.transaction(name).objectStore(name).openCursor();
          cursor.onerror = () => {
            db.close();
            reject(cursor.error);
          };
          cursor.onsuccess = () => {
            const current = cursor.result;
            if (!current) return done(entries);
            entries[String(current.key)] = current.value;
            current.continue();
          };
        };
      }),
    store,
  );
}
