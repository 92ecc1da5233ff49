import { useState } from 'react';
import { LuCheck, LuQrCode } from 'react-icons/lu';
import { useNavigate } from 'react-router';
import { array, object } from 'yup';
import { T } from '@web/foundation';
import { PageHeading, SuccessDialog } from '@web/frame';
import { FormContainer, QRReadPanel, StepperPanel, useStepperContext, type ConsultResult } from '@web/controls';
import { useFinishStockInput } from '../api/finishStockInput';
import { NotSavedDialog, StepDialog } from '../components/StepDialog';
import { useFinalSend } from '../components/useOnceAtATime';
import { ReadListEntries, readListFooter, useReadList } from '../components/useReadList';
import { entityInputs, stockInputDestination, stockInputTexts } from '../model/materialList';

interface StockInputValues {
  entities: ConsultResult[];
}

// Nothing is required: every list, even an empty one, is a valid form.
export const stockInputSchema = object({ entities: array().of(object()) });

const READ_STEP = 0;

function useReadMaterialList() {
  const list = useReadList<ConsultResult>('entities');
  return { ...list, texts: stockInputTexts(list.entities) };
}

function StockInputReader({ title, subtitle }: { title: string; subtitle: string }) {
  const list = useReadMaterialList();
  const { value, goToNextStep } = useStepperContext();
  const [success, setSuccess] = useState(false);
  const onRead = (material: ConsultResult) => {
    if (list.add(material)) setSuccess(true);
  };
  return (
    <>
      <QRReadPanel title={title} subtitle={subtitle} onReadQRCode={onRead} />
      <SuccessDialog
        open={success}
        animation={false}
        noCloseButton
        // The scanner ends a code with Enter: no button may hold the focus when reading goes on.
        restoreFocus={false}
        title="success:read"
        message="common:addMoreKitsOrItems"
        onClose={() => setSuccess(false)}
        onConfirm={() => {
          setSuccess(false);
          if (value === READ_STEP) goToNextStep();
        }}
      />
    </>
  );
}

function ReadStep() {
  const { closePanelSteps } = useStepperContext();
  return (
    <StepDialog noConfirmButton closeButtonLabel="leave" onClose={closePanelSteps}>
      <StockInputReader title="qrcode:read" subtitle="qrcode:instructions:simple" />
    </StepDialog>
  );
}

function ListStep() {
  const list = useReadMaterialList();
  const { goToNextStep, goToPrevStep } = useStepperContext();
  return (
    <StepDialog
      noConfirmButton={list.length === 0}
      closeButtonLabel="redo"
      confirmButtonLabel="check"
      onClose={() => {
        list.set([]);
        goToPrevStep();
      }}
      onConfirm={goToNextStep}
    >
      <StockInputReader title="qrcode:continueReading" subtitle="common:addMoreKitsOrItems" />
      <ReadListEntries list={list} title={list.texts.lastAdded} data-last-added />
      {readListFooter(list.length, list.countLabel)}
    </StepDialog>
  );
}

function ConfirmStep() {
  const list = useReadMaterialList();
  const { goToPrevStep } = useStepperContext();
  const navigate = useNavigate();
  const finish = useFinishStockInput();
  const { send, busy, done, failed, dismissFailure } = useFinalSend<{
    destination: string;
    texts: ReturnType<typeof stockInputTexts>;
  }>();

  const confirm = () =>
    send(async () => {
      const entities = list.current();
      await finish.mutateAsync({ input: { entities: entityInputs(entities) } });
      return { destination: stockInputDestination(entities), texts: stockInputTexts(entities) };
    });

  if (done)
    return (
      <SuccessDialog
        open
        animation={false}
        title={done.texts.success.title}
        message={done.texts.success.message}
        confirmButtonLabel={T('action:goTo', { label: 'Arsenal' })}
        onConfirm={() => void navigate(done.destination, { replace: true })}
        onClose={() => void navigate('/home')}
      />
    );

  return (
    <StepDialog
      closeButtonLabel="back"
      confirmButtonLabel={T('action:confirm', { label: T('label:input') })}
      disabledConfirmButton={busy}
      disabledBackButton={busy}
      onClose={goToPrevStep}
      onConfirm={confirm}
    >
      <PageHeading icon={LuCheck} title={list.texts.check.title}>
        {list.texts.check.message}
      </PageHeading>
      <ReadListEntries list={list} />
      {readListFooter(list.length, list.countLabel, true)}
      <NotSavedDialog open={failed} onClose={dismissFailure} />
    </StepDialog>
  );
}

/** Material arriving in the arsenal: read, check and put in stock. */
export function StockInputFlow() {
  const navigate = useNavigate();
  return (
    <FormContainer<StockInputValues> formSchema={stockInputSchema} mode="onChange" defaultValues={{ entities: [] }}>
      <StepperPanel
        onClose={() => void navigate('/home')}
        steps={[
          { title: T('step:common:read'), icon: <LuQrCode />, component: <ReadStep /> },
          { title: T('step:stock:input'), icon: <LuCheck />, component: <ListStep /> },
          { component: <ConfirmStep /> },
        ]}
      />
    </FormContainer>
  );
}
