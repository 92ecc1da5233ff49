import { LuCircleAlert } from 'react-icons/lu';
import { T } from '@web/foundation';
import { AppDialog, DialogFooter, ErrorDialog, PageHeading, PrimaryButton, SecondaryButton } from '@web/frame';
import { FormMode } from '../form/formMode';
import type { FormDraft } from './useFormDraft';

export function DraftQuestions({ draft }: { draft: FormDraft; open: boolean }) {
  const modeText = T(`common:${String(draft.action ?? FormMode.DEFAULT)}`);
  const isCreate = draft.action === FormMode.CREATE;
  return (
    <>
      {draft.hasStore && (
        <ErrorDialog
          open={draft.openSaveDraftDialog}
          noCloseIcon
          onBack={() => draft.setOpenSaveDraftDialog(false)}
          title={T('action:cancel', { label: modeText })}
          message={T('common:reallyWantToLeave')}
          closeButtonLabel={T('action:leaveWithoutSaving')}
          onClose={() => void draft.closeAndDiscard()}
          confirmButtonLabel={T('action:saveToLater')}
          onConfirm={() => void draft.closeAndSave()}
        />
      )}
      <ErrorDialog
        open={draft.saveDraftFailed}
        onClose={() => draft.setSaveDraftFailed(false)}
        title={T('error:title')}
        message={T('error:draftNotSaved')}
      />
      {/* Closed without an answer, the question keeps the work: the draft goes back into the form. */}
      <AppDialog open={draft.openHasDraftDialog} onClose={draft.restoreDraftForm}>
        <PageHeading
          icon={LuCircleAlert}
          title={T('common:alreadyStarted', {
            label: modeText,
            suffix: T(isCreate ? 'label:article:masc' : 'label:article:fem'),
          })}
        >
          {T(isCreate ? 'common:previousRegister' : 'common:previousEdition')}
        </PageHeading>
        {/* Own buttons: with the screen's own deletion the question stays until the screen leaves. */}
        <DialogFooter>
          <SecondaryButton onClick={() => void draft.handleDraftDeletion()}>
            {isCreate ? T('action:begin', { label: T('common:new') }) : T('action:beginNewEdit')}
          </SecondaryButton>
          <PrimaryButton onClick={draft.restoreDraftForm}>{T('action:continue', { label: modeText })}</PrimaryButton>
        </DialogFooter>
      </AppDialog>
    </>
  );
}
