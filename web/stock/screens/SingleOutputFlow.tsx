import { Flex, Spinner } from '@web/foundation/ui';
import { useEffect, useRef, useState } from 'react';
import { LuCheck, LuCircleCheck, LuQrCode } from 'react-icons/lu';
import { useNavigate } from 'react-router';
import { array, object } from 'yup';
import { dialogText, errorDataOf, T, type ServerError } from '@web/foundation';
import { PageHeading, SuccessDialog } from '@web/frame';
import {
  FormContainer,
  InvalidQRDialog,
  isMaterialDetails,
  QRAlreadyReadDialog,
  QRNotFoundDialog,
  StepperPanel,
  useQRCodeReader,
  useStepperContext,
} from '@web/controls';
import { useSingleStockOutput } from '../api/singleStockOutput';
import { useGetSingleStockOutputDetails, type StockMaterial } from '../api/singleStockOutputDetails';
import { NotSavedDialog, StepDialog } from '../components/StepDialog';
import { useFinalSend } from '../components/useOnceAtATime';
import { ReadListEntries, readListFooter, useReadList } from '../components/useReadList';
import { entityInputs, singleOutputDestination, singleOutputTexts } from '../model/materialList';

interface SingleOutputValues {
  entities: StockMaterial[];
}

export const singleOutputSchema = object({ entities: array().of(object()) });

const READ_STEP = 0;

function useSeparatedMaterialList() {
  const list = useReadList<StockMaterial>('entities', {
    kitKey: 'plural:kitSeparatedWithCount',
    itemKey: 'plural:itemSeparatedWithCount',
  });
  return { ...list, texts: singleOutputTexts(list.entities) };
}

/** What the already-in-arsenal dialog shows of a material: a reply that names none still says "Material". */
type InArsenalCard = {
  id?: number;
  name?: string | null;
  photo: string;
  entity: string;
};

const inArsenalCard = (material?: StockMaterial): InArsenalCard => ({
  id: material?.id,
  name: material?.name,
  photo: material?.photo ?? '',
  entity: material?.entity || T('common:material'),
});

type Shown = { kind: 'none' } | { kind: 'notFound' } | { kind: 'inArsenal'; material: InArsenalCard };

function SingleOutputReader({
  title = 'qrcode:read',
  subtitle = 'qrcode:instructions:simple',
  checkPrefix = false,
}: {
  title?: string;
  subtitle?: string;
  checkPrefix?: boolean;
}) {
  const list = useSeparatedMaterialList();
  const { value, goToNextStep } = useStepperContext();
  const { qrCode, resetQRCode, isValidQRCode, listening } = useQRCodeReader();
  const lookup = useGetSingleStockOutputDetails();
  const [shown, setShown] = useState<Shown>({ kind: 'none' });
  const handled = useRef<string | undefined>(undefined);
  const latest = useRef({ list, value, goToNextStep });
  latest.current = { list, value, goToNextStep };

  useEffect(() => {
    if (qrCode === undefined) {
      handled.current = undefined;
      return;
    }
    if (handled.current === qrCode) return;
    handled.current = qrCode;
    if (checkPrefix && !isValidQRCode) return;
    lookup.mutate(
      { barcode: qrCode },
      {
        onSuccess: (material) => {
          const { list: current, value: step, goToNextStep: next } = latest.current;
          if (!current.add(material)) {
            setShown({ kind: 'inArsenal', material: inArsenalCard(material) });
            return;
          }
          resetQRCode();
          if (step === READ_STEP) next();
        },
        onError: (error: ServerError) => {
          if (error.code === 'UNEXISTING_QR_CODE' || error.code === 'NOT_FOUND') setShown({ kind: 'notFound' });
          else if (error.code === 'EXISTING_QR_CODE')
            setShown({ kind: 'inArsenal', material: inArsenalCard(errorDataOf(error, isMaterialDetails)) });
          else resetQRCode();
        },
      },
    );
    // One look-up per held code.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode]);

  const close = () => {
    setShown({ kind: 'none' });
    resetQRCode();
  };
  const material = shown.kind === 'inArsenal' ? shown.material : undefined;
  const entity = material?.entity ?? '';
  return (
    <Flex direction="column" align="center" gap="6" w="full" py="6" data-read-panel={listening ? 'listening' : ''}>
      <PageHeading icon={LuQrCode} title={dialogText(title)}>
        {dialogText(subtitle)}
      </PageHeading>
      {lookup.isPending && <Spinner size="xl" data-read-spinner />}
      <InvalidQRDialog open={checkPrefix && qrCode !== undefined && !isValidQRCode} onConfirm={close} onClose={close} />
      <QRNotFoundDialog open={shown.kind === 'notFound'} onClose={close} />
      <QRAlreadyReadDialog
        open={!!material}
        entity={material}
        title={`${T('common:alreadyExistsInArsenal', { entity })} 2`}
        description={`${T('qrcode:alreadyExistsInArsenal', { entity })} 2`}
        onClose={close}
      />
    </Flex>
  );
}

function ReadStep() {
  const { closePanelSteps } = useStepperContext();
  return (
    <StepDialog noConfirmButton closeButtonLabel="leave" onClose={closePanelSteps}>
      <SingleOutputReader />
    </StepDialog>
  );
}

function CheckStep() {
  const list = useSeparatedMaterialList();
  const { goToNextStep, closePanelSteps } = useStepperContext();
  return (
    <StepDialog
      noConfirmButton={list.length === 0}
      closeButtonLabel={T('action:cancel')}
      confirmButtonLabel={T('action:finish')}
      onClose={closePanelSteps}
      onConfirm={goToNextStep}
    >
      <SingleOutputReader title="qrcode:continueReading" subtitle="qrcode:separateMoreKitOrItemOnlyReading" />
      <ReadListEntries list={list} title={list.texts.lastAdded} data-last-added />
      {readListFooter(list.length, list.countLabel)}
    </StepDialog>
  );
}

function ConfirmStep() {
  const list = useSeparatedMaterialList();
  const { goToPrevStep } = useStepperContext();
  const navigate = useNavigate();
  const output = useSingleStockOutput();
  const { send, busy, done, failed, dismissFailure } = useFinalSend<{
    destination: string;
    texts: ReturnType<typeof singleOutputTexts>;
  }>();

  const confirm = () =>
    send(async () => {
      const entities = list.current();
      await output.mutateAsync({ input: { entities: entityInputs(entities) } });
      return { destination: singleOutputDestination(entities), texts: singleOutputTexts(entities) };
    });

  if (done)
    return (
      <SuccessDialog
        open
        animation={false}
        noCloseButton
        title={done.texts.success.title}
        message={done.texts.success.message}
        onConfirm={() => void navigate(done.destination, { replace: true })}
        onClose={() => void navigate(done.destination, { replace: true })}
      />
    );

  return (
    <StepDialog
      closeButtonLabel="back"
      confirmButtonLabel={T('action:confirm', { label: T('label:output') })}
      disabledConfirmButton={busy}
      disabledBackButton={busy}
      onClose={goToPrevStep}
      onConfirm={confirm}
    >
      <PageHeading variant="green" icon={LuCircleCheck} title={list.texts.check.title}>
        {list.texts.check.message}
      </PageHeading>
      <ReadListEntries list={list} />
      {readListFooter(list.length, list.countLabel, true)}
      <NotSavedDialog open={failed} onClose={dismissFailure} />
    </StepDialog>
  );
}

/** Kits and items leaving the arsenal one by one, to the second store. */
export function SingleOutputFlow() {
  const navigate = useNavigate();
  return (
    <FormContainer<SingleOutputValues> formSchema={singleOutputSchema} mode="onChange" defaultValues={{ entities: [] }}>
      <StepperPanel
        onClose={() => void navigate('/home')}
        steps={[
          { title: T('step:common:read'), icon: <LuQrCode />, component: <ReadStep /> },
          { title: T('step:stock:finalCheck'), icon: <LuCheck />, component: <CheckStep /> },
          { component: <ConfirmStep /> },
        ]}
      />
    </FormContainer>
  );
}
