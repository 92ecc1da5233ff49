import { useEffect, useRef, useState } from 'react';
import { LuPrinter } from 'react-icons/lu';
import { ErrorDialog, PrimaryButton } from '@web/frame';
import { Spinner } from '@web/foundation/ui';
import { Flex, Grid } from 'styled-system/jsx';
import { usePrinters, type PrinterListing } from './usePrinters';

// Fixed texts of the kiosk, in Portuguese in every language.
const LIST_ERROR_TITLE = 'Erro ao listar impressoras';
const LIST_ERROR_MESSAGE = 'Um erro ocorreu ao listar as impressoras, entre em contato com o suporte';

export interface PrinterSelectProps {
  handlePrint: (printer: PrinterListing) => void;
  sharedPrintersOnly?: boolean;
  /** Told when the listing starts and ends, for a step whose buttons wait on it. */
  onFetchingChange?: (fetching: boolean) => void;
}

export function PrinterSelect({ handlePrint, sharedPrintersOnly, onFetchingChange }: PrinterSelectProps) {
  const { printersList, isFetching, fetchingError } = usePrinters();
  const told = useRef(onFetchingChange);
  told.current = onFetchingChange;
  useEffect(() => told.current?.(isFetching), [isFetching]);
  const [errorClosed, setErrorClosed] = useState(false);
  const printers = sharedPrintersOnly ? printersList.filter((printer) => printer.shared === true) : printersList;
  if (isFetching) return <Spinner size="xl" data-printers-loading />;
  return (
    <Flex justify="center" w="full">
      <Grid w="66%" gap="6" columns={printers.length >= 3 ? 3 : printers.length === 2 ? 2 : 1} data-printer-grid>
        {printers.map((printer, index) => (
          <PrimaryButton
            key={`${printer.id}-${index}`}
            colorPalette="primary"
            fontSize="2xl"
            py="10"
            data-printer={printer.id}
            onClick={() => handlePrint(printer)}
          >
            <LuPrinter />
            {/* Room for the descenders: the cut-off line would clip a "g". */}
            <Flex as="span" truncate lineHeight="1.4">
              {printer.shareName || printer.name}
            </Flex>
          </PrimaryButton>
        ))}
      </Grid>
      <ErrorDialog
        open={!!fetchingError && !errorClosed}
        noConfirmButton
        title={LIST_ERROR_TITLE}
        message={LIST_ERROR_MESSAGE}
        closeButtonLabel="leave"
        onClose={() => setErrorClosed(true)}
      />
    </Flex>
  );
}
