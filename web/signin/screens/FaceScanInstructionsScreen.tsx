import { Flex, Image, Text } from '@chakra-ui/react';
import { T, useNavigation } from '@web/foundation';
import { AppDialog } from '@web/frame';

export function FaceScanInstructionsScreen() {
  const { navigate } = useNavigation();
  return (
    <AppDialog
      open
      withLogo
      noBackIcon
      noCloseButton
      onClose={() => navigate('/first-access')}
      confirmButtonLabel="continue"
      onConfirm={() => navigate('/first-access/face-scan')}
    >
      <Flex direction="column" align="center" textAlign="center" gap="10" px="16">
        <Text fontSize="6xl">{T('auth:beforeTakePhoto')}</Text>
        <Image src="/img/no-accessories.svg" width="700px" alt="Instruções" />
        <Text color="gray.500" fontSize="5xl" fontWeight="light">
          {T('auth:beforeTakePhotoInstructions')}
        </Text>
      </Flex>
    </AppDialog>
  );
}
