import { deferredDialog } from '@web/frame';
import type { FormDraft } from './useFormDraft';

// The questions' code is a script of its own: the sign-in form, which keeps no draft, never asks them.
const DraftQuestions = deferredDialog(() => import('./DraftQuestions').then((m) => m.DraftQuestions));

export function DraftDialogs({ draft }: { draft: FormDraft }) {
  const open = draft.openSaveDraftDialog || draft.saveDraftFailed || draft.openHasDraftDialog;
  return <DraftQuestions draft={draft} open={open} />;
}
