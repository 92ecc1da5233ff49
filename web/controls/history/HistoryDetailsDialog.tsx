import { Badge, Box, Flex, Grid, Heading, Text } from '@web/foundation/ui';
import { AppDialog } from '@web/frame';
import { DateFormat, formatDate, T } from '@web/foundation';
import type { ReactNode } from 'react';
import { LuCheck, LuX } from 'react-icons/lu';
import { ItemDetails } from '../details/ItemDetails';
import { KitDetails } from '../details/KitDetails';
import { HistoryChanges } from './HistoryChanges';
import { HistoryDescriptionText, HistoryTypeBadge, HistoryUser } from './HistoryBits';
import type { EntityHistory } from './types';

export interface HistoryDetailsDialogProps {
  history?: EntityHistory;
  open: boolean;
  onClose: () => void;
}

function Section({
  title,
  aside,
  children,
  name,
}: {
  title: string;
  aside?: ReactNode;
  children: ReactNode;
  name: string;
}) {
  return (
    <Box w="full" data-history-section={name}>
      <Flex bg="gray.100" px="6" py="3" align="center" justify="space-between">
        <Text fontSize="2xl" fontWeight="semibold">
          {title}
        </Text>
        {aside}
      </Flex>
      <Box px="6" py="4">
        {children}
      </Box>
    </Box>
  );
}

export function HistoryDetailsDialog({ history, open, onClose }: HistoryDetailsDialogProps) {
  if (!history) return null;
  const entity = T('entity:history');
  return (
    <AppDialog open={open} onClose={onClose} noConfirmButton closeButtonLabel="close">
      <Box w="full" data-history-dialog>
        <Heading as="h2" fontSize="4xl" textAlign="center" pb="4" borderBottomWidth="1px" borderColor="gray.200">
          {T('common:entityDetails', { entity })}
        </Heading>
        <Section
          name="information"
          title={T('common:entityInformation', { entity })}
          aside={<HistoryTypeBadge history={history} ownColor />}
        >
          <Grid gridTemplateColumns="1fr 1fr" gap="3" alignItems="center">
            <Text>{T('label:entityStatus', { entity })}</Text>
            <Box>
              {history.isSuccess ? (
                <Badge colorPalette="green" size="lg" data-history-result="success">
                  <LuCheck />
                  Com Sucesso
                </Badge>
              ) : (
                <Badge colorPalette="red" size="lg" data-history-result="failure">
                  <LuX />
                  Com Falha
                </Badge>
              )}
            </Box>
            <Text>{T('label:responsible')}</Text>
            <HistoryUser user={history.createdByUser} />
            <Text>{T('label:date')}</Text>
            <Text>{formatDate(history.createdAt, DateFormat.DATE_TIME)}</Text>
          </Grid>
          <Text mt="4" fontWeight="semibold">
            {T('label:description')}
          </Text>
          <HistoryDescriptionText history={history} suffix="." />
        </Section>
        {(history.kit || history.item) && (
          <Section name="entity" title={T('common:entityDetails', { entity: history.entityType })}>
            {history.kit ? <KitDetails kit={history.kit} mx="0" /> : <ItemDetails item={history.item} mx="0" />}
          </Section>
        )}
        <Section name="data" title={T('common:entityData', { entity })}>
          <HistoryChanges history={history} />
        </Section>
      </Box>
    </AppDialog>
  );
}
