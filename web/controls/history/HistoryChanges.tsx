import { Accordion, Box, Flex, Grid, Image, Text } from '@web/foundation/ui';
import { hasTranslation, imageUrl, isImageFileName, T } from '@web/foundation';
import { EntityHistoryDescriber, knownText } from './EntityHistoryDescriber';
import type { EntityHistory } from './types';

/** A value that names a text of the default namespace shows that text; an empty one a dash. */
function shownValue(value: string): string {
  if (value === '') return '-';
  const lower = value.toLowerCase();
  const text = knownText(lower);
  return text === lower ? value : text;
}

export function HistoryDataGrid({ data }: { data: unknown }) {
  const rows = EntityHistoryDescriber.getHistoryData(data);
  const photos = rows.filter((row) => isImageFileName(row.value));
  const shown = rows.filter((row) => !isImageFileName(row.value) && hasTranslation(`label:${row.label}`));
  return (
    <Box data-history-data>
      <Grid gridTemplateColumns="1fr 1fr" gap="2">
        {shown.map((row) => (
          <Flex key={row.label} display="contents" data-history-data-row={row.label}>
            <Text fontWeight="semibold">{T(`label:${row.label}`)}:</Text>
            <Text textTransform="uppercase">{shownValue(row.value)}</Text>
          </Flex>
        ))}
      </Grid>
      {photos.length > 0 && (
        <Flex direction="column" gap="3" mt="4">
          <Text fontWeight="semibold">{T('label:photo')}</Text>
          {photos.map((row) => (
            <Image key={row.label} src={imageUrl(row.value) || undefined} alt={row.label} rounded="xl" />
          ))}
        </Flex>
      )}
    </Box>
  );
}

export function HistoryChanges({ history }: { history: EntityHistory }) {
  const { oldData, newData } = history;
  if (!oldData && !newData) return null;
  const sections = [
    ...(oldData ? [{ value: 'from', title: T('common:from'), data: oldData }] : []),
    { value: 'to', title: T(oldData ? 'common:to' : 'common:details'), data: newData },
  ];
  return (
    <Accordion.Root multiple w="full" data-history-changes>
      {sections.map((section) => (
        <Accordion.Item key={section.value} value={section.value}>
          <Accordion.ItemTrigger fontSize="xl">
            {section.title}
            <Accordion.ItemIndicator />
          </Accordion.ItemTrigger>
          <Accordion.ItemContent>
            <Accordion.ItemBody>
              <HistoryDataGrid data={section.data} />
            </Accordion.ItemBody>
          </Accordion.ItemContent>
        </Accordion.Item>
      ))}
    </Accordion.Root>
  );
}
