import { Flex, Text } from '@web/foundation/ui';
import { useEffect, useState } from 'react';
import { LuCircleCheck } from 'react-icons/lu';
import { EntityKind, pageLocation, T, useNavigation } from '@web/foundation';
import { PageHeading, SecondaryButton } from '@web/frame';
import { useStepperContext } from '@web/controls';
import { ListPrintView } from './ListPrintView';
import { kindOfShared } from './materials';

/** The last step of an inspection: print again, print the kit's list, leave or start anew. */
export function InspectionDoneStep() {
  const {
    sharedData,
    goToPrevStep,
    setStepperColor,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setPrevLabel,
    setNextLabel,
    setHandlePrevAction,
    setHandleNextAction,
  } = useStepperContext();
  const { goToHome } = useNavigation();
  const [listing, setListing] = useState(false);

  useEffect(() => {
    if (listing) {
      setNextLabel('advance');
      setHandleNextAction(() => setListing(false));
      return;
    }
    setStepperColor('green');
    setIsPrevButtonDisabled(false);
    setIsNextButtonDisabled(false);
    setPrevLabel('leave');
    setHandlePrevAction(goToHome);
    // The same inspection from its first step, with every load-time value read anew.
    setNextLabel('newInspection');
    setHandleNextAction(() => pageLocation.reload());
  }, [
    listing,
    goToHome,
    setStepperColor,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setPrevLabel,
    setNextLabel,
    setHandlePrevAction,
    setHandleNextAction,
  ]);

  if (listing) return <ListPrintView onClose={() => setListing(false)} />;
  const isKit = kindOfShared(sharedData) === EntityKind.KIT;
  const button = { size: '2xl', flex: 'none', px: '16', py: '10', fontSize: '3xl' } as const;
  return (
    <Flex direction="column" align="center" gap="10" w="full" py="10" data-done-step>
      <PageHeading variant="green" icon={LuCircleCheck} title={T('qrcode:printCompleted')}>
        {T('qrcode:checkPrinterCode')}
      </PageHeading>
      <Flex direction="column" align="center" gap="6">
        <SecondaryButton {...button} data-print-again onClick={goToPrevStep}>
          {T('action:print', { label: `QR Code ${T('label:again').toLowerCase()}` })}
        </SecondaryButton>
        {isKit && (
          <>
            <Text fontSize="2xl">{T('common:or').toUpperCase()}</Text>
            <SecondaryButton {...button} data-print-list onClick={() => setListing(true)}>
              {T('action:print', { label: T('step:inspection:list').toLowerCase() })}
            </SecondaryButton>
          </>
        )}
      </Flex>
    </Flex>
  );
}
