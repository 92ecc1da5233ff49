import type { QueryClient } from '@tanstack/react-query';
import {
  IdName,
  isVestraClient,
  runDocument,
  serverQueryKey,
  typedDocument,
  useServerQuery,
  type QueryOptionsOf,
} from '@web/foundation';

const DashboardKitFields = `
  id
  name
  description
  photo
  status { id name code variant }
  location { ${IdName} }
  medicalSpecialty { ${IdName} }
  kitItems { ${IdName} }
`;

// The one text field of a surgery follows the client variant, fixed when the page loads.
const surgeryTextField = isVestraClient() ? 'observation' : 'description';

export const DashboardDocument = typedDocument<DashboardAnswer>(/* GraphQL */ `
  query Dashboard {
    dashboard {
      recentSurgeries {
        id
        name
        startDate
        endDate
        startedAt
        endedAt
        mainDoctor
        medicalTeam
        ${surgeryTextField}
        location { ${IdName} }
        medicalSpecialty { ${IdName} }
        surgeryType { id name color }
        kits { ${DashboardKitFields} }
      }
      availableKitsCount
      totalKits { ${DashboardKitFields} }
      surgeryRoomKits { ${DashboardKitFields} }
      cleaningKits { ${DashboardKitFields} }
      inspectionKitPanoramaByMonth { year month success failure }
      averageSurgeryTimeMinutes
    }
  }
`);

export interface NamedRecord {
  id: number;
  name?: string | null;
}

export interface DashboardKit {
  id: number;
  name?: string | null;
  description?: string | null;
  photo?: string | null;
  status?: { id?: number; name?: string | null; code?: string | null; variant?: string | null } | null;
  location?: NamedRecord | null;
  medicalSpecialty?: NamedRecord | null;
  kitItems?: NamedRecord[] | null;
}

export interface DashboardSurgery {
  id: number;
  name?: string | null;
  startDate?: string | null;
  endDate?: string | null;
  startedAt?: string | null;
  endedAt?: string | null;
  mainDoctor?: string | null;
  medicalTeam?: string | null;
  observation?: string | null;
  description?: string | null;
  location?: NamedRecord | null;
  medicalSpecialty?: NamedRecord | null;
  surgeryType?: { id?: number; name?: string | null; color?: string | null } | null;
  kits?: DashboardKit[] | null;
}

export interface InspectionPanoramaMonth {
  year?: number | null;
  month: number;
  success?: number | null;
  failure?: number | null;
}

export interface DashboardAnswer {
  recentSurgeries?: DashboardSurgery[] | null;
  availableKitsCount?: number | null;
  totalKits?: DashboardKit[] | null;
  surgeryRoomKits?: DashboardKit[] | null;
  cleaningKits?: DashboardKit[] | null;
  inspectionKitPanoramaByMonth?: InspectionPanoramaMonth[] | null;
  averageSurgeryTimeMinutes?: number | null;
}

// The answer holds every kit: a visit soon after another (or after the home asked for it ahead)
// draws the one it has rather than wait for, and read, every kit again.
export const DASHBOARD_FRESH_MS = 60_000;

export function useDashboardQuery(options?: QueryOptionsOf<typeof DashboardDocument>) {
  return useServerQuery(DashboardDocument, undefined, { staleTime: DASHBOARD_FRESH_MS, ...options });
}

/** Asks for the dashboard's answer ahead of its visit, unless a fresh one is in the cache. */
export function prefetchDashboard(queryClient: QueryClient) {
  return queryClient.prefetchQuery({
    queryKey: serverQueryKey(DashboardDocument, undefined),
    queryFn: () => runDocument(DashboardDocument),
    staleTime: DASHBOARD_FRESH_MS,
  });
}
