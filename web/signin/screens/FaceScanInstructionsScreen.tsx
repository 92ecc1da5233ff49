import { T, useNavigation } from '@web/foundation';
import { Text } from '@web/foundation/ui/typography';
import { AppDialog } from '@web/frame';
import { Flex, styled } from 'styled-system/jsx';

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
        css={{ _shortScreen: { gap: '3', px: '6' } }}
      >
        <Text fontSize="6xl" css={{ _shortScreen: { fontSize: '3xl' } }}>
          {T('auth:beforeTakePhoto')}
        </Text>
        <styled.img
          src="/img/no-accessories.svg"
          width="700px"
          maxW="full"
          objectFit="cover"
          alt="Instruções"
          css={{ _shortScreen: { width: 'auto', maxH: '22vh' } }}
        />
        <Text color="gray.500" fontSize="5xl" fontWeight="light" css={{ _shortScreen: { fontSize: '2xl' } }}>
          {T('auth:beforeTakePhotoInstructions')}
        </Text>
      </Flex>
    </AppDialog>
  );
}
