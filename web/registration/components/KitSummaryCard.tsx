import { styled } from 'styled-system/jsx';
import { Box, Flex, Grid, Text } from '@web/foundation/ui';
import { imageUrl, T } from '@web/foundation';
import type { KitFormValues } from '../forms/schemas';

/** The kit as it will be created: its picture and the data the operator entered. */
export function KitSummaryCard({ values, count }: { values: KitFormValues; count: number }) {
  const rows: [string, unknown][] = [
    ['label:items', count],
    ['label:supplier', values.supplier],
    ['label:doctor', values.doctor],
    ['label:medicalSpecialty', values.medicalSpecialty?.label],
    ['label:arsenalType', values.arsenalType?.label],
    ['label:sterilizationType', values.sterilizationType?.label],
    ['label:observation', values.description],
  ];
  return (
    <Flex bg="primary.300" rounded="xl" p="4" gap="6" w="full" maxW="4xl" color="white" data-kit-summary-card>
      <Box w="40%">
        <styled.img
          src={imageUrl(values.photo) || '/img/placeholder.svg'}
          alt={values.name}
          rounded="lg"
          objectFit="cover"
        />
      </Box>
      <Grid gridTemplateColumns="auto 1fr" columnGap="4" rowGap="2" flex="1" alignContent="start">
        <Text gridColumn="1 / -1" fontSize="2xl" fontWeight="bold" textTransform="uppercase" lineClamp={2}>
          {values.name}
        </Text>
        {rows
          .filter(([, value]) => value !== undefined && value !== null && value !== '')
          .map(([label, value]) => (
            <Flex key={label} display="contents">
              <Text fontWeight="bold">{T(label)}:</Text>
              <Text textTransform="uppercase">{String(value)}</Text>
            </Flex>
          ))}
      </Grid>
    </Flex>
  );
}
