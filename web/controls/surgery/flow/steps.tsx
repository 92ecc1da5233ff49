// Pieces the read and list steps of the reception and the room input share.
import { useEffect } from 'react';
import { LuCircleCheck } from 'react-icons/lu';
import type { ReactNode } from 'react';
import { T, useNavigation } from '@web/foundation';
import { AppDialog, PageHeading } from '@web/frame';
import { Box } from 'styled-system/jsx';
import { ReadProgress } from '../../reading/ReadProgress';
import { useFlowParams, useSurgeryFlowField } from './flowState';
import { SurgeryMaterialReader } from './SurgeryMaterialReader';

/** A step's dialog sits under the stepper's header and replaces its footer. */
export const stepDialogProps = {
  open: true,
  hideHeader: true,
  noCloseIcon: true,
  noBackIcon: true,
  animation: false,
} as const;

/** The first read of a flow: entering it starts the read list afresh. */
export function ReadStep({ allowNonRelatedEntities }: { allowNonRelatedEntities?: boolean } = {}) {
  const { surgeryId, entityCount, valid } = useFlowParams();
  const { write } = useSurgeryFlowField();
  const { goBack } = useNavigation();
  useEffect(() => {
    if (valid) write({ id: surgeryId, entityCount });
  }, [valid, surgeryId, entityCount, write]);
  if (!valid || surgeryId === undefined) return null;
  return (
    <AppDialog {...stepDialogProps} noConfirmButton closeButtonLabel="leave" onClose={goBack}>
      <SurgeryMaterialReader
        surgeryId={surgeryId}
        checkIsValidQRCode
        allowNonRelatedEntities={allowNonRelatedEntities}
      />
      <ProgressLine>
        <ReadProgress current="none" total={entityCount ?? 0} />
      </ProgressLine>
    </AppDialog>
  );
}

/** Reading goes on while materials are missing; then the completion heading. */
export function ListStepBody({
  reading,
  surgeryId,
  countLabel,
  allowNonRelatedEntities,
}: {
  reading: boolean;
  surgeryId: number;
  countLabel: string;
  allowNonRelatedEntities?: boolean;
}) {
  if (reading)
    return (
      <SurgeryMaterialReader
        title={T('qrcode:continueReading')}
        subtitle={T('qrcode:addMoreKitOrItemOnlyReading')}
        surgeryId={surgeryId}
        allowNonRelatedEntities={allowNonRelatedEntities}
      />
    );
  return (
    <PageHeading variant="green" icon={LuCircleCheck} title={countLabel} data-all-read>
      {T('common:allMaterialsReservedScanned')}
    </PageHeading>
  );
}

/** The step's progress line, last in the dialog's body: on a small screen it scrolls with the body. */
export function ProgressLine({ children }: { children?: ReactNode }) {
  return (
    <Box w="full" fontSize="2xl" color="gray.500" data-progress-line>
      {children}
    </Box>
  );
}
