import { Flex, Spinner } from '@web/foundation/ui';
import { useEffect, useRef, useState } from 'react';
import { LuPrinter } from 'react-icons/lu';
import { countText, EntityKind, T, useNavigation } from '@web/foundation';
import { ErrorDialog, PageHeading } from '@web/frame';
import { printElementAsZPL, PrinterSelect, useStepperContext, type PrinterListing } from '@web/controls';
import { useInspectionItemPrintTag } from '../api/inspectionItemPrintTag';
import { useInspectionKitPrintTag } from '../api/inspectionKitPrintTag';
import { KitTag } from './KitTag';
import { kindOf, kindOfShared, materialsOf } from './materials';

/** The print is recorded this long after the last tag went to the printer. */
export const RECORD_PRINT_DELAY_MS = 3000;

function PrintTags({ batch }: { batch?: boolean }) {
  const stepper = useStepperContext();
  const { sharedData, goToNextStep, setIsPrevButtonDisabled, setPrevLabel, setHandlePrevAction, setStepperColor } =
    stepper;
  const { goBack } = useNavigation();
  const materials = materialsOf(sharedData);
  const kind = kindOfShared(sharedData);
  const container = useRef<HTMLDivElement>(null);
  const [onScreen, setOnScreen] = useState(false);
  const [printing, setPrinting] = useState(false);
  const [failed, setFailed] = useState(false);
  const busy = useRef(false);
  const moved = useRef(false);
  const recordTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const recordKit = useInspectionKitPrintTag();
  const recordItem = useInspectionItemPrintTag();

  useEffect(() => {
    // Not the weighing's green: "Avançar" moves on without a tag, and must not look like the way on.
    setStepperColor(undefined);
    if (batch) {
      setIsPrevButtonDisabled(false);
      setPrevLabel('leave');
      setHandlePrevAction(goBack);
    } else setIsPrevButtonDisabled(true);
  }, [batch, goBack, setHandlePrevAction, setIsPrevButtonDisabled, setPrevLabel, setStepperColor]);

  // The printer choice comes once the tags it prints are on the screen.
  useEffect(() => setOnScreen(container.current !== null), []);
  useEffect(() => () => clearTimeout(recordTimer.current), []);

  const record = async () => {
    await Promise.all(
      materials.map(async (material) => {
        const send = kindOf(material) === EntityKind.ITEM ? recordItem.mutateAsync : recordKit.mutateAsync;
        try {
          await send({ id: material.id });
        } catch (error) {
          console.error('Failed to record the printed tag:', error);
          return;
        }
        if (!moved.current) {
          moved.current = true;
          goToNextStep();
        }
      }),
    );
  };

  const print = async (printer: PrinterListing) => {
    // One print at a time: a second press while tags are printing is not another print.
    if (busy.current) return;
    busy.current = true;
    setPrinting(true);
    try {
      await printElementAsZPL(container.current, printer);
    } catch {
      setFailed(true);
      busy.current = false;
      return;
    }
    recordTimer.current = setTimeout(() => {
      void record().finally(() => {
        busy.current = false;
        setPrinting(false);
      });
    }, RECORD_PRINT_DELAY_MS);
  };

  const dismissFailure = () => {
    setFailed(false);
    setPrinting(false);
  };

  const count = materials.length;
  const entityKey = kind === EntityKind.ITEM ? 'plural:item' : 'plural:kit';
  return (
    <Flex
      direction="column"
      align="center"
      gap="10"
      w="full"
      py="10"
      _shortScreen={{ gap: '4', py: '4' }}
      data-print-step={printing ? 'printing' : 'choosing'}
    >
      <PageHeading icon={LuPrinter} title={T(printing ? 'qrcode:printing' : 'qrcode:print')}>
        {printing
          ? countText('qrcode:printingMessage', entityKey, count)
          : countText('qrcode:printerSelect', entityKey, count)}
      </PageHeading>
      {/* The printers come first: on a short screen the choice must not lie below the tags. */}
      {printing ? (
        <Spinner size="xl" data-printing />
      ) : (
        onScreen && <PrinterSelect sharedPrintersOnly handlePrint={(printer) => void print(printer)} />
      )}
      <Flex ref={container} direction="column" align="center" gap="4" data-tags>
        {materials.map((material) => (
          <KitTag
            key={material.id}
            qrCodeText={material.barcode}
            name={material.name}
            kitItemsCount={material.kitItems?.length ?? 0}
          />
        ))}
      </Flex>
      <ErrorDialog
        open={failed}
        noCloseButton
        title="inspection:printError:title"
        message="inspection:printError:message"
        onConfirm={dismissFailure}
        onClose={dismissFailure}
      />
    </Flex>
  );
}

/** Prints the tag of each inspected material and records the print. */
export function PrintTagStep() {
  return <PrintTags />;
}

/** The print step of a batch: leaving is offered instead of going back. */
export function BatchPrintStep() {
  return <PrintTags batch />;
}
