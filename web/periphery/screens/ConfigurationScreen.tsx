import { Spinner } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { FormContainer } from '@web/controls';
import { useSessionContext, type CurrentLocation, type KioskSettings } from '@web/foundation';
import { useState } from 'react';
import { ConfigurationTabs } from '../components/ConfigurationTabs';
import { configurationSchema, type ConfigurationValues } from '../components/configurationSchema';

/** The location's name and its department's; a location without a department shows its name alone. */
export function profileText(location: CurrentLocation): string {
  const department = location.department?.name;
  return department ? `${location.name} - ${department}` : location.name;
}

function ConfigurationForm({ settings, location }: { settings: KioskSettings; location: CurrentLocation }) {
  // Read once: later changes of the session do not reach an open form.
  const [values] = useState<ConfigurationValues>(() => ({
    ...settings,
    quarnProfile: profileText(location),
    inactivityMinutes: settings.inactivityMinutes,
  }));
  return (
    <FormContainer<ConfigurationValues> formSchema={configurationSchema} defaultValues={values as never}>
      <ConfigurationTabs />
    </FormContainer>
  );
}

export function ConfigurationScreen() {
  const { quarnConfig, currentLocation } = useSessionContext();
  if (!quarnConfig || !currentLocation)
    return (
      <Flex flex="1" align="center" justify="center" data-configuration-loading>
        <Spinner size="xl" />
      </Flex>
    );
  return <ConfigurationForm settings={quarnConfig} location={currentLocation} />;
}
