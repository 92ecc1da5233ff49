// The summary of a unit surgery: the unit, the shipping date, the observation and the material.
import { Box, Flex, Heading, Stack, Text } from '@web/foundation/ui';
import { LuBuilding2, LuPackage } from 'react-icons/lu';
import { MaterialSection } from '@web/controls';
import { capitalize, DateFormat, formatDate, T } from '@web/foundation';
import type { UnitSurgeryFormValues } from '../model/UnitSurgeryModel';

export function UnitSurgeryDetails({ unitSurgeryForm }: { unitSurgeryForm: UnitSurgeryFormValues }) {
  const { observation, location, kits = [], items = [], shippingDate } = unitSurgeryForm;
  const unitName = location && ('label' in location ? location.label : location.name);
  const date = typeof shippingDate === 'string' && !shippingDate.includes('T') ? `${shippingDate}T00:00` : shippingDate;
  return (
    <Stack gap="8" w="full" data-unit-surgery-details>
      <Stack borderWidth="2px" borderColor="primary.500" rounded="2xl" p="7" gap="4">
        <Flex justify="space-between" align="center">
          <Heading size="3xl" textTransform="uppercase">
            {T('step:unitSchedule:details')}
          </Heading>
          <Flex gap="2" align="center" fontSize="2xl" data-unit-name>
            <LuBuilding2 /> {unitName}
          </Flex>
        </Flex>
        <Text fontSize="2xl" data-shipping-date>
          {T('step:unitSchedule:shippingDate')}: {capitalize(formatDate(date, DateFormat.WITH_LONG_WEEKDAY))}
        </Text>
        {observation && (
          <Text fontSize="2xl" textTransform="uppercase" lineClamp={5} textWrap="wrap">
            {T('label:observation')}: {observation}
          </Text>
        )}
      </Stack>
      {kits.length > 0 && <MaterialSection title={T('plural:kit_other')} entity="Kit" records={kits} data-unit-kits />}
      {items.length > 0 && (
        <MaterialSection title={T('plural:item_other')} entity="Item" records={items} data-unit-items />
      )}
      {kits.length === 0 && items.length === 0 && (
        <Box borderWidth="2px" borderStyle="dashed" borderColor="gray.300" rounded="xl" p="10" data-no-material>
          <Flex direction="column" align="center" gap="3" color="gray.500" fontSize="2xl">
            <LuPackage size={48} />
            {T('common:noMaterialSelected')}
          </Flex>
        </Box>
      )}
    </Stack>
  );
}
