import { Button, Heading, Spinner } from '@web/foundation/ui';
import { Box, Flex } from 'styled-system/jsx';
import { T } from '@web/foundation';
import { FooterButtons, PageHeading, PrimaryButton, SecondaryButton } from '@web/frame';
import type { ReactNode, RefObject } from 'react';
import { LuCircleCheck, LuCircleHelp, LuPrinter } from 'react-icons/lu';
import type { ManualLabel } from '../api/createManualLabel';
import { ManualLabelPrint } from './ManualLabelPrint';

function StepFrame({ name, children, footer }: { name: string; children: ReactNode; footer: ReactNode }) {
  return (
    <Flex direction="column" minH="full" flex="1" w="full" data-manual-label-step={name}>
      <Heading as="h2" fontSize="5xl" fontWeight="medium" textAlign="center" mb="16">
        {T('qrcode:manualLabel:title')}
      </Heading>
      <Flex direction="column" align="center" gap="10" flex="1">
        {children}
      </Flex>
      <FooterButtons position="sticky" bottom="0" bg="white" data-footer>
        {footer}
      </FooterButtons>
    </Flex>
  );
}

export function ManualLabelPrintingStep({
  label,
  printRef,
}: {
  label: ManualLabel;
  printRef: RefObject<HTMLDivElement | null>;
}) {
  return (
    <StepFrame
      name="printing"
      footer={
        <PrimaryButton loading disabled>
          {T('action:print')}
        </PrimaryButton>
      }
    >
      <PageHeading variant="primary" icon={LuPrinter} title={T('qrcode:printing')}>
        {T('qrcode:printingMessage', { entity: label.entityName, count: 1 })}
      </PageHeading>
      <Spinner size="xl" />
      <Box display="none">
        <ManualLabelPrint ref={printRef} label={label} />
      </Box>
    </StepFrame>
  );
}

/** The browser cannot tell a printed label from a cancelled dialog: the operator says which it was. */
export function ManualLabelCheckStep({ onPrintAgain, onPrinted }: { onPrintAgain: () => void; onPrinted: () => void }) {
  return (
    <StepFrame
      name="check"
      footer={
        <>
          <SecondaryButton onClick={onPrintAgain}>
            {T('action:print', { label: T('label:again').toLowerCase() })}
          </SecondaryButton>
          <PrimaryButton colorPalette="green" onClick={onPrinted}>
            {T('qrcode:manualLabel:printCheck:confirm')}
          </PrimaryButton>
        </>
      }
    >
      <PageHeading variant="primary" icon={LuCircleHelp} title={T('qrcode:manualLabel:printCheck:title')}>
        {T('qrcode:manualLabel:printCheck:message')}
      </PageHeading>
    </StepFrame>
  );
}

export function ManualLabelDoneStep({
  onPrintAgain,
  onCreateAnother,
  onLeave,
}: {
  onPrintAgain: () => void;
  onCreateAnother: () => void;
  onLeave: () => void;
}) {
  return (
    <StepFrame
      name="printed"
      footer={
        <>
          <SecondaryButton onClick={onLeave}>{T('action:leave')}</SecondaryButton>
          <PrimaryButton colorPalette="green" onClick={onCreateAnother}>
            {T('qrcode:manualLabel:createAnother')}
          </PrimaryButton>
        </>
      }
    >
      <PageHeading variant="green" icon={LuCircleCheck} title={T('qrcode:printCompleted')}>
        {T('qrcode:checkPrinterCode')}
      </PageHeading>
      <Box w="full" px="16">
        <Button w="full" variant="outline" colorPalette="gray" size="2xl" fontSize="3xl" onClick={onPrintAgain}>
          {T('action:print', { label: T('label:again').toLowerCase() })}
        </Button>
      </Box>
    </StepFrame>
  );
}
