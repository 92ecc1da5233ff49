import { typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';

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

export function useKitsWithLocations(options?: QueryOptionsOf<typeof KitsWithLocationsDocument>) {
  return useServerQuery(KitsWithLocationsDocument, {}, options);
}
