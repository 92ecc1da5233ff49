import { FormContainer } from '@web/controls';
import { toDate, useNavigation } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import { useEffect, useRef, useState } from 'react';
import { useReactToPrint } from 'react-to-print';
import { manualLabelInput, useCreateManualLabel, type ManualLabel } from '../api/createManualLabel';
import { ManualLabelForm } from '../components/ManualLabelForm';
import { manualLabelSchema, type ManualLabelValues } from '../components/manualLabelSchema';
import { ManualLabelCheckStep, ManualLabelDoneStep, ManualLabelPrintingStep } from '../components/ManualLabelSteps';

/** The print starts this long after the printing step shows. */
export const MANUAL_LABEL_PRINT_DELAY_MS = 300;

type Step = 'form' | 'printing' | 'check' | 'printed';

const emptyValues: ManualLabelValues = { entityName: '', observation: '' };

// The label's own page: the 70 × 35 mm area and nothing around it.
const pageStyle = '@page { size: 70mm 35mm; margin: 0; } body { margin: 0; }';

/** The print of the iframe, so that a failure reaches the error handler rather than being lost. */
async function printFrame(frame: HTMLIFrameElement): Promise<void> {
  const target = frame.contentWindow;
  if (!target || typeof target.print !== 'function') throw new Error('This browser cannot print a page element');
  target.print();
}

export function ManualLabelScreen() {
  const { goToHome } = useNavigation();
  const [step, setStep] = useState<Step>('form');
  const [label, setLabel] = useState<ManualLabel>();
  const [failure, setFailure] = useState<'create' | 'print'>();
  const [round, setRound] = useState(0);
  const create = useCreateManualLabel();
  const printRef = useRef<HTMLDivElement>(null);

  const print = useReactToPrint({
    contentRef: printRef,
    pageStyle,
    print: printFrame,
    onAfterPrint: () => setStep((current) => (current === 'printing' ? 'check' : current)),
    onPrintError: (_stage, error) => {
      console.error('Failed to print the manual label:', error);
      setFailure('print');
      setStep((current) => (current === 'printing' ? 'check' : current));
    },
  });
  const printNow = useRef(print);
  printNow.current = print;

  // Each entry into the printing step prints once; leaving it earlier cancels the pending print.
  useEffect(() => {
    if (step !== 'printing') return;
    const timer = setTimeout(() => printNow.current(), MANUAL_LABEL_PRINT_DELAY_MS);
    return () => clearTimeout(timer);
  }, [step, round]);

  const printAgain = () => {
    setFailure(undefined);
    setRound((count) => count + 1);
    setStep('printing');
  };

  const submit = async (values: ManualLabelValues) => {
    try {
      const created = await create.mutateAsync({ createManualLabelInput: manualLabelInput(values) });
      // The server has just made it: without a readable creation time, the label's dates count from now.
      setLabel(toDate(created.createdAt) ? created : { ...created, createdAt: new Date().toISOString() });
      setStep('printing');
    } catch (error) {
      console.error('Error creating manual label:', error);
      setFailure('create');
    }
  };

  return (
    <>
      {step === 'form' && (
        <FormContainer<ManualLabelValues>
          formSchema={manualLabelSchema}
          defaultValues={emptyValues}
          mode="onChange"
          onSubmit={submit}
          display="flex"
          flex="1"
        >
          <ManualLabelForm pending={create.isPending} />
        </FormContainer>
      )}
      {step === 'printing' && label && <ManualLabelPrintingStep label={label} printRef={printRef} />}
      {step === 'check' && label && (
        <ManualLabelCheckStep onPrintAgain={printAgain} onPrinted={() => setStep('printed')} />
      )}
      {step === 'printed' && label && (
        <ManualLabelDoneStep
          onPrintAgain={printAgain}
          onCreateAnother={() => {
            setLabel(undefined);
            setStep('form');
          }}
          onLeave={goToHome}
        />
      )}
      <ErrorDialog
        open={failure !== undefined}
        title={failure === 'print' ? 'qrcode:manualLabel:printFailed:title' : 'qrcode:manualLabel:createFailed:title'}
        message={
          failure === 'print' ? 'qrcode:manualLabel:printFailed:message' : 'qrcode:manualLabel:createFailed:message'
        }
        noCloseButton
        noCloseIcon
        onConfirm={() => setFailure(undefined)}
      />
    </>
  );
}
