import { batchStatusColors, dateTimeText, imageUrl, T, type BatchStatus } from '@web/foundation';
import { Badge, Image, Text } from '@web/foundation/ui';
import { Box, Flex, Grid } from 'styled-system/jsx';

/** The batch as the card shows it; a field left empty hides its row. */
export interface EquipmentCardBatch {
  batch?: number | string | null;
  status?: BatchStatus | string | null;
  materials?: number | null;
  startDate?: string | null;
  endDate?: string | null;
  expirationDate?: string | null;
  createdAt?: string | null;
  reason?: string | null;
  testRoutine?: { id?: number; name?: string | null } | null;
}

export interface EquipmentCardProps {
  name?: string | null;
  photo?: string | null;
  license?: string | null;
  sterilizationType?: { id?: number; name?: string | null } | null;
  lastBatch?: number | string | null;
  createdAt?: string | null;
  equipmentBatch?: EquipmentCardBatch | null;
  isFailureReason?: boolean;
  onClick?: () => void;
}

const present = (value: unknown) => value !== undefined && value !== null && value !== '';

export function EquipmentCard({
  name,
  photo,
  license,
  sterilizationType,
  lastBatch,
  createdAt,
  equipmentBatch: batch,
  isFailureReason = false,
  onClick,
}: EquipmentCardProps) {
  const status = batch?.status as BatchStatus | undefined;
  const rows: [string, unknown][] = [
    [T('label:sterilization'), sterilizationType?.name],
    [T('common:lastBatch', { label: `(${T('common:creation')})` }), lastBatch],
    [T('label:license'), license],
    [T('label:batch'), batch?.batch],
    [T('label:materials'), batch?.materials],
    [T('label:startDate'), dateTimeText(batch?.startDate)],
    [T('label:endDate'), dateTimeText(batch?.endDate)],
    [T('label:expirationDate'), batch?.testRoutine ? undefined : dateTimeText(batch?.expirationDate)],
    [isFailureReason ? T('label:failureReason') : T('common:observations'), batch?.reason?.toUpperCase()],
    [T('label:creationDate'), dateTimeText(createdAt)],
    [T('label:batchCreatedAt'), dateTimeText(batch?.createdAt)],
  ];
  return (
    <Flex
      bg="gray.500"
      color="white"
      rounded="xl"
      p="4"
      css={{ '@media screen and (max-height: 720px)': { p: '3' } }}
      gap="6"
      w="full"
      maxW="4xl"
      cursor={onClick ? 'pointer' : undefined}
      onClick={onClick}
      data-equipment-card
    >
      {/* On a short screen the text sets the card's height and the picture fills it, so the card is no
          taller than its rows and the picture shows no empty band under it. */}
      <Box flex="0 1 58%" minW="0" position="relative" _shortScreen={{ minH: '10rem' }}>
        <Image
          src={imageUrl(photo) || undefined}
          alt={name ?? ''}
          rounded="lg"
          w="full"
          h="full"
          _shortScreen={{ position: 'absolute', inset: '0' }}
        />
        {status && (
          <Badge
            position="absolute"
            top="2"
            right="2"
            size="lg"
            colorPalette={batchStatusColors[status] ?? 'gray'}
            variant="solid"
            data-batch-status={status}
          >
            {T(`equipment:batch:status:${status}`)}
          </Badge>
        )}
      </Box>
      <Grid
        gridTemplateColumns="40% 60%"
        rowGap="2"
        flex="1"
        maxW="60%"
        minW="0"
        alignContent="start"
        // In the 800 × 600 window the rows are tighter, so what the card is shown for fits under it.
        css={{ '@media screen and (max-height: 720px)': { rowGap: '0.5', fontSize: 'sm' } }}
      >
        <Text gridColumn="1 / -1" fontSize="2xl" fontWeight="bold" textTransform="uppercase" lineClamp={1}>
          {name}
        </Text>
        {rows
          .filter(([, value]) => present(value))
          .map(([label, value]) => (
            <Flex key={label} display="contents">
              <Text lineClamp={1}>{label}:</Text>
              <Text lineClamp={1}>{String(value)}</Text>
            </Flex>
          ))}
      </Grid>
    </Flex>
  );
}
