// The dialogs of a tapped event: a surgery's details with cancel and edit, or a unit surgery's summary.
import { Button, Flex, Heading, Text } from '@web/foundation/ui';
import { useState } from 'react';
import { T, useNavigation } from '@web/foundation';
import { AppDialog, DialogFooter } from '@web/frame';
import { useUnitSurgery } from '../../api/unitSurgery';
import type { CalendarEvent } from '../../model/SurgeryModel';
import { UnitSurgeryModel } from '../../model/UnitSurgeryModel';
import { CancelSurgeryDialog } from '../CancelSurgeryDialog';
import { SurgeryDetailsWithFilter } from '../SurgeryDetails';
import { UnitSurgeryDetails } from '../UnitSurgeryDetails';

export function SurgeryEventDialog({
  event,
  onClose,
  onCancelled,
}: {
  event: CalendarEvent;
  onClose: () => void;
  onCancelled: () => void;
}) {
  const { navigate } = useNavigation();
  const [cancelling, setCancelling] = useState(false);
  const locked = Boolean(event.resource.endedAt) || Boolean(event.resource.isCancelled);
  return (
    <>
      <AppDialog open noBackIcon onClose={onClose}>
        <Heading size="3xl" textAlign="center">
          {T('surgery:details')}
        </Heading>
        <Flex w="full" px="6">
          <SurgeryDetailsWithFilter id={event.id} />
        </Flex>
        <DialogFooter>
          <Flex gap="6" w="full" data-event-dialog-footer>
            <Button flex="1" size="2xl" colorPalette="red" disabled={locked} onClick={() => setCancelling(true)}>
              {T('action:cancel', { label: '' })}
            </Button>
            <Button flex="1" size="2xl" variant="outline" onClick={onClose}>
              {T('action:leave')}
            </Button>
            <Button
              flex="1"
              size="2xl"
              colorPalette="primary"
              disabled={locked}
              onClick={() => navigate(`/surgery/edition/${event.id}`)}
            >
              {T('action:edit', { label: '' })}
            </Button>
          </Flex>
        </DialogFooter>
      </AppDialog>
      {cancelling && (
        <CancelSurgeryDialog
          surgeryId={event.id}
          onClose={() => setCancelling(false)}
          onConfirm={() => {
            setCancelling(false);
            onCancelled();
          }}
        />
      )}
    </>
  );
}

export function UnitSurgeryEventDialog({ event, onClose }: { event: CalendarEvent; onClose: () => void }) {
  const query = useUnitSurgery({ id: event.id }, { gcTime: 0 });
  if (query.isError)
    return (
      <AppDialog open noBackIcon onClose={onClose} noConfirmButton closeButtonLabel="leave">
        <Text color="red.500" fontSize="2xl" role="alert">
          {T('error:loadData')}
        </Text>
      </AppDialog>
    );
  if (!query.data) return null;
  return (
    <AppDialog open noBackIcon onClose={onClose} noConfirmButton closeButtonLabel="leave">
      <Heading size="3xl" textAlign="center">
        {T('surgery:details')} - {T('label:unit')}
      </Heading>
      <Flex w="full" px="6">
        <UnitSurgeryDetails unitSurgeryForm={UnitSurgeryModel.toFormFormat(query.data)} />
      </Flex>
    </AppDialog>
  );
}
