import { Text } from '@web/foundation/ui';
import { Box, Flex, styled } from 'styled-system/jsx';
import { DateFormat, expiryDateText, formatDate, T, useSessionContext } from '@web/foundation';
import { PrintLogo } from '@web/frame';
import QRCode from 'qrcode';
import { forwardRef, useEffect, useState } from 'react';
import type { ManualLabel } from '../api/createManualLabel';

/** A PNG of the label's code, 115 px wide and without a quiet zone; empty when it cannot be made. */
export function useQRPicture(code: string): string {
  const [picture, setPicture] = useState('');
  useEffect(() => {
    let current = true;
    QRCode.toDataURL(code, { width: 115, margin: 0 }).then(
      (url) => current && setPicture(url),
      (error: unknown) => {
        console.error(`Failed to generate QR code for ${code}:`, error);
        if (current) setPicture('');
      },
    );
    return () => {
      current = false;
    };
  }, [code]);
  return picture;
}

function Line({ children, lines = 1, first }: { children: string; lines?: number; first?: boolean }) {
  return (
    <Text
      lineClamp={lines}
      fontSize={first ? '10px' : '8px'}
      fontWeight={first ? 'semibold' : 'extrabold'}
      lineHeight="1"
      textTransform="uppercase"
      textAlign="center"
      data-label-line
    >
      {children}
    </Text>
  );
}

/** The 70 × 35 mm label as the browser prints it; never shown on screen. */
export const ManualLabelPrint = forwardRef<HTMLDivElement, { label: ManualLabel }>(function ManualLabelPrint(
  { label },
  ref,
) {
  const { authUser } = useSessionContext();
  const picture = useQRPicture(label.qrCode);
  const text = (key: string) => T(`qrcode:manualLabel:print:${key}`);
  const responsible = authUser?.user?.name || 'N/A';
  return (
    <Box ref={ref} data-manual-label={label.qrCode}>
      <Box w="70mm" h="35mm" p="1mm" overflow="hidden" css={{ breakAfter: 'page', pageBreakAfter: 'always' }}>
        <Flex direction="column" h="full" rounded="md">
          <Flex h="65%" justify="space-evenly" align="center">
            <PrintLogo h="90%" alt="Logo" mixBlendMode="multiply" />
            <Box w="1px" h="90%" bg="black" />
            {picture && <styled.img src={picture} h="90%" objectFit="cover" alt={`QR Code - ${label.entityName}`} />}
          </Flex>
          <Flex direction="column" gap="1px" borderTop="2px solid black" pt="1px" data-label-text>
            <Line lines={2} first>{`${text('material')}: ${label.entityName}`}</Line>
            {label.observation && <Line lines={2}>{`${text('observation')}: ${label.observation}`}</Line>}
            <Flex justify="center" gap="1">
              <Line>{`${text('date')}:${formatDate(label.createdAt, DateFormat.DATE)}`}</Line>
              <Line>-</Line>
              <Line>{`${text('expiration')}: ${expiryDateText(label.createdAt)}`}</Line>
            </Flex>
            <Line>{`${text('type')}: ${text('manual')}`}</Line>
            <Line>{`${text('responsible')}: ${responsible}`}</Line>
          </Flex>
        </Flex>
      </Box>
    </Box>
  );
});
