import { Box, Flex, Grid, Image, Text } from '@chakra-ui/react';
import { imageUrl, T } from '@web/foundation';

export interface EquipmentCardProps {
  name?: string;
  photo?: string;
  license?: string;
  sterilizationType?: { id: number; name: string };
  lastBatch?: number | string;
  createdAt?: string | null;
}

export function EquipmentCard({ name, photo, license, sterilizationType, lastBatch }: EquipmentCardProps) {
  const rows: [string, unknown][] = [
    [T('label:sterilization'), sterilizationType?.name],
    [T('common:lastBatch', { label: `(${T('common:creation')})` }), lastBatch],
    [T('label:license'), license],
  ];
  return (
    <Flex bg="gray.500" color="white" rounded="xl" p="4" gap="6" w="full" maxW="4xl" data-equipment-card>
      <Box w="58%">
        <Image src={imageUrl(photo)} alt={name} objectFit="cover" rounded="lg" w="full" />
      </Box>
      <Grid templateColumns="40% 60%" rowGap="2" maxW="60%" alignContent="start">
        <Text gridColumn="1 / -1" fontSize="2xl" fontWeight="bold" textTransform="uppercase" lineClamp={1}>
          {name}
        </Text>
        {rows
          .filter(([, value]) => value !== undefined && value !== null && value !== '')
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
