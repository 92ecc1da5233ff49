import { Flex } from 'styled-system/jsx';
import { T } from '@web/foundation';
import { BackBar } from '@web/frame';
import { ComplianceAccordion, complianceEntries } from '../components/ComplianceAccordion';

export function ComplianceScreen() {
  // Read at each render, so the list follows the language.
  const entries = complianceEntries(T<unknown>('compliance:compliance'));
  return (
    <Flex direction="column" w="full" h="full" p="6" data-compliance-screen>
      <BackBar title="Compliance - RDC15 Anvisa" px="4rem" />
      <ComplianceAccordion entries={entries} />
    </Flex>
  );
}
