import { Box, Flex, Spinner, Text } from '@chakra-ui/react';
import { formatDate, T } from '@web/foundation';
import { useStockSurgery } from '../api/surgeries';

const row = (label: string, value: string | null | undefined) => (
  <Flex gap="2" key={label}>
    <Text fontWeight="bold">{label}:</Text>
    <Text>{value || '-'}</Text>
  </Flex>
);

/** The surgery a stock output is for: name, period, doctor and room, and its reserved material. */
export function SurgerySummary({ id, hideMaterial }: { id: number; hideMaterial?: boolean }) {
  const { data: surgery, isPending } = useStockSurgery(id);
  if (isPending) return <Spinner size="xl" />;
  if (!surgery) return null;
  return (
    <Box w="full" px="10" fontSize="xl" data-surgery-summary={surgery.id}>
      <Text fontSize="3xl" fontWeight="bold" mb="2">
        {surgery.name}
      </Text>
      {row(T('label:startDate'), formatDate(surgery.startDate, 'dd/MM/yyyy HH:mm'))}
      {row(T('label:endDate'), formatDate(surgery.endDate, 'dd/MM/yyyy HH:mm'))}
      {row(T('label:mainDoctor'), surgery.mainDoctor)}
      {row(T('label:surgeryRoom'), surgery.location?.name)}
      {!hideMaterial && (
        <>
          {row(T('plural:kit_other'), (surgery.kits ?? []).map((kit) => kit.name).join(', '))}
          {row(T('plural:item_other'), (surgery.items ?? []).map((item) => item.name).join(', '))}
        </>
      )}
    </Box>
  );
}
