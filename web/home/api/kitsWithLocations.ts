import { typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import { useEffect, useState } from 'react';

/** Only the status and the two profile flags of each kit: the page counts on its own side. */
export const KitsWithLocationsDocument = typedDocument<KitWithLocation[]>(/* GraphQL */ `
  query KitsWithLocations {
    kits {
      status {
        name
        code
      }
      location {
        profile {
          name
          isCleanArea
          isSurgeryRoom
        }
      }
    }
  }
`);

export interface KitWithLocation {
  status?: { name?: string | null; code?: string | null } | null;
  location?: {
    profile?: { name?: string | null; isCleanArea?: boolean | null; isSurgeryRoom?: boolean | null } | null;
  } | null;
}

// A home visit soon after another counts from the answer it has rather than fetch every kit again.
export const COUNTERS_FRESH_MS = 60_000;

/** True from the frame after the first paint: the home draws before the kit list is asked for and read. */
function useDrawn() {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => (timer = setTimeout(() => setDrawn(true), 0)));
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, []);
  return drawn;
}

export function useKitsWithLocations(options?: QueryOptionsOf<typeof KitsWithLocationsDocument>) {
  const drawn = useDrawn();
  return useServerQuery(KitsWithLocationsDocument, undefined, {
    staleTime: COUNTERS_FRESH_MS,
    ...options,
    enabled: drawn && (options?.enabled ?? true),
  });
}
