import { T, useNavigation } from '@web/foundation';
import { Button } from '@web/foundation/ui/button';
import { Icon, Text } from '@web/foundation/ui/typography';
import { Flex } from 'styled-system/jsx';
import { LuFrown } from 'react-icons/lu';

export function NotFoundPage() {
  const { goToHome } = useNavigation();
  return (
    <Flex
      data-page="not-found"
      direction="column"
      align="center"
      justify="center"
      // The full width, not 100vw: that counts a scroll bar in and would scroll sideways.
      w="full"
      h="100vh"
      mt="-225px"
      gap="10"
      // Pulled up on a short screen, the face would land on the logo.
      css={{ _shortScreen: { h: 'auto', mt: '0' } }}
    >
      <Icon boxSize="40" color="primary.500">
        <LuFrown />
      </Icon>
      <Text fontSize="5xl" fontWeight="bold">
        {T('error:pageNotFound')}
      </Text>
      <Button variant="outline" w="620px" mt="5" fontSize="2xl" textTransform="uppercase" onClick={goToHome}>
        {T('action:back')}
      </Button>
    </Flex>
  );
}
