import { hasAuthUser, loadAllTexts } from '@web/foundation';
import { lazy, Suspense } from 'react';
import { Navigate } from 'react-router';

// The frame's script is fetched only once someone is signed in: the sign-in screen does without it.
const loadAppLayout = () => import('./AppLayout');
// Signed in as the page loads: fetched beside the first screen's script, not after it, so the screen
// is not held for it.
if (hasAuthUser()) void loadAppLayout().catch(() => undefined);
// It draws with the texts of every namespace, which the sign-in screen does without too.
const AppLayout = lazy(() => Promise.all([loadAppLayout(), loadAllTexts()]).then(([m]) => ({ default: m.AppLayout })));

/** The signed-in branch: the frame around its screens, or the sign-in screen when nobody is signed in. */
export function SignedInGate() {
  // Session storage, not the context: a reload shows the frame before the context has filled in.
  if (!hasAuthUser()) return <Navigate to="/login" replace />;
  return (
    <Suspense fallback={null}>
      <AppLayout />
    </Suspense>
  );
}
