import { Box, Flex, Spinner } from '@web/foundation/ui';
import { useEffect, useRef } from 'react';
import { LuPrinter } from 'react-icons/lu';
import { useReactToPrint } from 'react-to-print';
import { EntityKind, T } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { useStepperContext } from '@web/controls';
import { useInspectionKitPrintTag } from '../api/inspectionKitPrintTag';
import { KitSheet } from './KitSheet';
import { kindOf, materialsOf } from './materials';

/** The browser's print starts this long after the view shows. */
export const LIST_PRINT_DELAY_MS = 500;

/** Prints a sheet per kit through the browser and records the kits' prints when its dialog closes. */
export function ListPrintView({ onClose }: { onClose: () => void }) {
  const { sharedData, setIsPrevButtonDisabled, setIsNextButtonDisabled, setStepperColor } = useStepperContext();
  const kits = materialsOf(sharedData).filter((material) => kindOf(material) === EntityKind.KIT);
  const sheets = useRef<HTMLDivElement>(null);
  const recordKit = useInspectionKitPrintTag();
  const done = useRef({ onClose, kits, recordKit: recordKit.mutateAsync });
  done.current = { onClose, kits, recordKit: recordKit.mutateAsync };

  const print = useReactToPrint({
    contentRef: sheets,
    onAfterPrint: () => {
      const { kits: printed, recordKit: send, onClose: close } = done.current;
      void Promise.all(
        printed.map((kit) =>
          send({ id: kit.id }).catch((error) => console.error('Failed to record the printed list:', error)),
        ),
      ).finally(close);
    },
    onPrintError: (_stage, error) => {
      console.error('Failed to print the list:', error);
      done.current.onClose();
    },
  });
  const printRef = useRef(print);
  printRef.current = print;

  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setIsNextButtonDisabled(false);
    setStepperColor('green');
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled, setStepperColor]);

  useEffect(() => {
    const timer = setTimeout(() => printRef.current(), LIST_PRINT_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);

  return (
    <Flex direction="column" align="center" gap="10" w="full" py="10" data-list-print>
      <PageHeading icon={LuPrinter} title={T('qrcode:printingList')}>
        {T('qrcode:printingMessage', { entity: 'kit', count: kits.length })}
      </PageHeading>
      <Spinner size="xl" />
      <Box display="none">
        <Box ref={sheets}>
          {kits.map((kit) => (
            <KitSheet key={kit.id} kit={kit} />
          ))}
        </Box>
      </Box>
    </Flex>
  );
}
