// Stand-in for the sign-in screens' kiosk tag until they land; the same look.
import { InfoTag } from '@web/frame';
import { T } from '@web/foundation';
import { LuFingerprint } from 'react-icons/lu';

export function TouchTerminalTag() {
  return (
    <InfoTag
      variant="subtle"
      colorPalette="gray"
      rounded="full"
      fontSize="3xl"
      color="gray.500"
      px="3rem"
      py="2rem"
      startElement={<LuFingerprint />}
      display={{ base: 'none', lg: 'inline-flex', xl: 'none' }}
      data-kiosk-name-tag
    >
      {T('touchTerminal')}
    </InfoTag>
  );
}
