import { LuCircleAlert } from 'react-icons/lu';
import { T } from '@web/foundation';
import { AppDialog, ErrorDialog, PageHeading } from '@web/frame';
import { FormMode } from '../form/formMode';
import type { FormDraft } from './useFormDraft';

export function DraftDialogs({ draft }: { draft: FormDraft }) {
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
      <AppDialog
        open={draft.openHasDraftDialog}
        closeButtonLabel={isCreate ? T('action:begin', { label: T('common:new') }) : T('action:beginNewEdit')}
        onClose={() => void draft.handleDraftDeletion()}
        confirmButtonLabel={T('action:continue', { label: modeText })}
        onConfirm={draft.restoreDraftForm}
      >
        <PageHeading
          icon={LuCircleAlert}
          title={T('common:alreadyStarted', { label: modeText, suffix: T(isCreate ? 'label:article:masc' : 'label:article:fem') })}
        >
          {T(isCreate ? 'common:previousRegister' : 'common:previousEdition')}
        </PageHeading>
      </AppDialog>
    </>
  );
}
