// Someone signed in at page load is shown a signed-in screen: its route tables and the frame start
// loading as soon as the page's script runs, beside the rest of it rather than after it.
import { hasAuthUser } from '@web/foundation/session-storage';

const signedIn = hasAuthUser();

export const startedTables = signedIn ? import('./featureRoutes') : undefined;
if (signedIn) void import('@web/frame/layout/AppLayout').catch(() => undefined);
