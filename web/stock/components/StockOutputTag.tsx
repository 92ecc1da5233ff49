import { Box, Text } from '@web/foundation/ui';
import { formatDate, T } from '@web/foundation';

/** The 190 × 115 tag of a surgery's output, printed as ZPL on a label printer. */
export function StockOutputTag({
  surgery,
}: {
  surgery: { name?: string | null; startDate?: string | null; endDate?: string | null };
}) {
  return (
    <Box
      w="190px"
      h="115px"
      bg="gray.100"
      p="2px"
      display="flex"
      flexDirection="column"
      alignItems="center"
      justifyContent="center"
      textAlign="center"
      fontSize="xs"
      overflow="hidden"
      data-stock-output-tag
    >
      <Text fontWeight="bold" lineClamp={2} textWrap="wrap">
        {T('label:name')}: {surgery.name}
      </Text>
      <Text>
        {T('label:startDate')}: {formatDate(surgery.startDate, 'dd/MM/yyyy HH:mm')}
      </Text>
      <Text>
        {T('label:endDate')}: {formatDate(surgery.endDate, 'dd/MM/yyyy HH:mm')}
      </Text>
    </Box>
  );
}
