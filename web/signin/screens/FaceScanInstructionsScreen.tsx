import { Flex, Image, Text } from '@chakra-ui/react';
import { shortScreen, T, useNavigation } from '@web/foundation';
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
      {/* On a short screen the picture must show above the footer, under the heading. */}
      <Flex
        direction="column"
        align="center"
        textAlign="center"
        gap="10"
        px="16"
        css={{ [shortScreen]: { gap: '3', px: '6' } }}
      >
        <Text fontSize="6xl" css={{ [shortScreen]: { fontSize: '3xl' } }}>
          {T('auth:beforeTakePhoto')}
        </Text>
        <Image
          src="/img/no-accessories.svg"
          width="700px"
          maxW="full"
          alt="Instruções"
          css={{ [shortScreen]: { width: 'auto', maxH: '22vh' } }}
        />
        <Text color="gray.500" fontSize="5xl" fontWeight="light" css={{ [shortScreen]: { fontSize: '2xl' } }}>
          {T('auth:beforeTakePhotoInstructions')}
        </Text>
      </Flex>
    </AppDialog>
  );
}
