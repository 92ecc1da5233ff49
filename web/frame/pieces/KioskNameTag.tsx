import { T } from '@web/foundation';
import { Icon } from '@web/foundation/ui/typography';
import { InfoTag } from './InfoTag';
import { LuFingerprint } from 'react-icons/lu';

/** Names the device as a touch terminal on large screens short of extra-large. */
export function KioskNameTag() {
  return (
    <InfoTag
      data-kiosk-name-tag
      display={{ base: 'none', lg: 'inline-flex', xl: 'none' }}
      alignSelf="flex-start"
      size="lg"
      variant="subtle"
      colorPalette="gray"
      rounded="full"
      fontSize="3xl"
      color="gray.600"
      px="3rem"
      paddingY="2rem"
      startElement={
        <Icon boxSize="2.25rem" color="gray.600">
          <LuFingerprint />
        </Icon>
      }
    >
      {T('touchTerminal')}
    </InfoTag>
  );
}
