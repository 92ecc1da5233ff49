import { Box, Flex, Input } from '@web/foundation/ui';
import { FormField, TextField } from '@web/controls';
import { T } from '@web/foundation';

/** A number field with its unit in a box on the right edge, slightly over the input. */
export function AddonInput({ name, placeholder, addon }: { name: string; placeholder: string; addon: string }) {
  return (
    <Box position="relative" w="full">
      <FormField name={name} required={false}>
        <Input type="number" disabled placeholder={placeholder} h={{ base: '12', lg: '16' }} pe="28" />
      </FormField>
      <Box
        position="absolute"
        right="-2"
        bottom="0"
        h={{ base: '12', lg: '16' }}
        px="4"
        display="flex"
        alignItems="center"
        bg="gray.500"
        color="white"
        rounded="lg"
        fontSize="3xl"
        data-addon
      >
        {addon}
      </Box>
    </Box>
  );
}

export function GeneralTab() {
  return (
    <Flex direction="column" gap="6" p="8" data-tab-content="general">
      <TextField name="quarnType" required={false} disabled placeholder={T('label:quarnType')} />
      <TextField name="quarnProfile" required={false} disabled placeholder={T('label:quarnProfile')} />
      <TextField name="serverAddress" required={false} disabled asWritten placeholder={T('placeholder:urlExample')} />
      <TextField
        name="thermometerDirectory"
        required={false}
        disabled
        asWritten
        placeholder={'D:\\name\\PCsensor\\Data\\TEMPerHUM'}
      />
      <Flex gap="10">
        <AddonInput name="inactivityMinutes" placeholder="10" addon="Min." />
        <AddonInput name="notificationSecondsInterval" placeholder="10" addon="Seg." />
      </Flex>
    </Flex>
  );
}
