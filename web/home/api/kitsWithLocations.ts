import { typedDocument, usePainted, useServerQuery, type QueryOptionsOf } from '@web/foundation';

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

export function useKitsWithLocations(options?: QueryOptionsOf<typeof KitsWithLocationsDocument>) {
  // The home draws before the kit list is asked for and read.
  const drawn = usePainted();
  return useServerQuery(KitsWithLocationsDocument, undefined, {
    staleTime: COUNTERS_FRESH_MS,
    ...options,
    enabled: drawn && (options?.enabled ?? true),
  });
}
