import { Box, Flex, Image, Text } from '@web/foundation/ui';
import QRCode from 'qrcode';
import { useMemo, type CSSProperties } from 'react';
import { expiryDateText, formatDate, DateFormat, isDavroClient, T, useSessionContext } from '@web/foundation';
import { PrintLogo } from '@web/frame';

/** The tag's size in printer dots: one CSS pixel is one dot. */
export const TAG_WIDTH = 560;
export const TAG_HEIGHT = 280;
const QR_WIDTH = 115;
const LONG_NAME = 130;
const LINE_HEIGHT = 1.2;
// The footer's height: the tag less its margin (0.5 rem each side), frame (2 px each side), the upper
// 65 % and the 2-px rule.
const FOOTER_HEIGHT = Math.floor((TAG_HEIGHT - 16 - 4) * 0.35) - 2;

/** The lines the name may take: what the footer holds at that size, less the other lines. */
export function tagNameLines(fontPx: number, otherLines: number): number {
  return Math.max(1, Math.floor(FOOTER_HEIGHT / (fontPx * LINE_HEIGHT)) - otherLines);
}

/** The code as an SVG picture (error correction M); none for a code that makes no QR picture. */
export function qrPicture(text: string): string | undefined {
  let picture: string | undefined;
  QRCode.toString(text, { type: 'svg', width: QR_WIDTH, margin: 0, errorCorrectionLevel: 'M' }, (error, svg) => {
    if (error) console.error('Failed to generate QR code:', error);
    else picture = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  });
  return picture;
}

export interface KitTagProps {
  qrCodeText?: string | null;
  name?: string | null;
  kitItemsCount?: number;
}

function KitTagFooter({ name, kitItemsCount = 0 }: Pick<KitTagProps, 'name' | 'kitItemsCount'>) {
  const user = useSessionContext().authUser?.user;
  const davro = isDavroClient();
  const text = name ?? '';
  const fontPx = davro ? 13 : text.length > LONG_NAME ? 14 : 18;
  const otherLines = (kitItemsCount !== 0 ? 1 : 0) + (davro ? 1 + (user?.name ? 1 : 0) : 1);
  const nameLines = tagNameLines(fontPx, otherLines);
  const today = new Date();
  return (
    <Flex
      direction="column"
      flex="1"
      justify="center"
      align="center"
      borderTop="2px solid black"
      textAlign="center"
      textTransform="uppercase"
      // The size and the name's lines follow the name's length: variables, not a style per size.
      style={{ '--tag-font': `${fontPx}px`, '--tag-name-lines': nameLines } as CSSProperties}
      fontSize="var(--tag-font)"
      fontWeight={davro ? 'semibold' : 'bold'}
      lineHeight="1.2"
      px="2"
      overflow="hidden"
      data-tag-footer
    >
      <Text lineClamp="var(--tag-name-lines)" textWrap="wrap" data-tag-name={nameLines}>
        {text}
      </Text>
      {kitItemsCount !== 0 && (
        <Text data-tag-count>
          {davro ? `${T('label:amount')}: ` : ''}
          {`${kitItemsCount} ${T('label:items')}`}
        </Text>
      )}
      {davro ? (
        <>
          <Flex gap="4" justify="center" data-tag-dates>
            <Text>{`${T('common:currentDate')}: ${formatDate(today, DateFormat.DATE)}`}</Text>
            <Text>{`${T('common:expirationDate')}: ${expiryDateText(today)}`}</Text>
          </Flex>
          {user?.name && <Text data-tag-responsible>{`${T('common:responsible')}: ${user.name}`}</Text>}
        </>
      ) : (
        <Text lineClamp={1} textWrap="wrap" wordBreak="break-all" data-tag-responsible>
          {`${T('label:responsible')}: ${user?.name ?? ''}`}
        </Text>
      )}
    </Flex>
  );
}

/** The label stuck on the material's wrapping, drawn at the printer's resolution. */
export function KitTag({ qrCodeText, name, kitItemsCount = 0 }: KitTagProps) {
  const picture = useMemo(() => qrPicture(qrCodeText ?? ''), [qrCodeText]);
  return (
    <Box
      // The printer's dots: the same numbers as TAG_WIDTH and TAG_HEIGHT.
      w="560px"
      h="280px"
      minW="560px"
      flexShrink={0}
      overflow="hidden"
      p="0.5rem"
      bg="white"
      color="black"
      fontFamily="Inter, Arial, Helvetica, sans-serif"
      data-kit-tag={qrCodeText ?? ''}
    >
      <Flex direction="column" h="full" borderWidth="2px" borderColor="black" rounded="xl" overflow="hidden">
        <Flex h="65%" align="center" justify="space-evenly" flexShrink={0}>
          <PrintLogo h="90%" />
          <Box w="2px" h="90%" bg="black" />
          {picture ? <Image src={picture} h="90%" alt="QR Code" data-tag-qr /> : <Box h="90%" aspectRatio="1" />}
        </Flex>
        <KitTagFooter name={name} kitItemsCount={kitItemsCount} />
      </Flex>
    </Box>
  );
}
