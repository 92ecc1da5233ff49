import { Text } from '@web/foundation/ui';
import { Box, Flex, styled } from 'styled-system/jsx';
import { DateFormat, T, useSessionContext } from '@web/foundation';
import { PrintLogo } from '@web/frame';
import { format } from 'date-fns';
import QRCode from 'qrcode';
import { useEffect, useMemo, useRef, useState } from 'react';
import { useReactToPrint } from 'react-to-print';
import type { EquipmentBatch } from '../api/types';
import { EquipmentFormMapper, expiryOf, sterilizationDateOf, type BatchLabelRow } from '../model/mappers';

// The label is 189 × 113 px; its code is drawn at the width it prints at.
const QR_WIDTH_PX = 115;

/** The batch's label rows for the signed-in person, and the print of the sheet that holds them. */
export function useBatchLabels(batch: EquipmentBatch | null | undefined) {
  const { authUser } = useSessionContext();
  const name = authUser?.user?.name ?? '';
  const rows = useMemo(() => (batch && name ? EquipmentFormMapper.toPrintFormat(batch, name) : []), [batch, name]);
  const contentRef = useRef<HTMLDivElement>(null);
  const print = useReactToPrint({
    contentRef,
    onPrintError: (_stage, error) => console.error('Failed to print the batch labels:', error),
  });
  return { rows, contentRef, print: () => print() };
}

const dayText = (date: Date | undefined) => (date ? format(date, DateFormat.DATE) : '');

export function LabelLine({ label, value }: { label: string; value: unknown }) {
  return (
    <Text lineClamp={1}>
      <b>{label}: </b>
      <Text as="span" fontWeight="normal">
        {String(value ?? '')}
      </Text>
    </Text>
  );
}

/** The QR picture of every row's cycle; a row whose picture fails prints without one. */
function useCyclePictures(rows: BatchLabelRow[]) {
  const [pictures, setPictures] = useState<Record<string, string>>({});
  useEffect(() => {
    if (!rows.length) return;
    let current = true;
    void Promise.all(
      rows.map(async (row) => {
        const cycle = String(row.cycle ?? '');
        try {
          return [cycle, await QRCode.toDataURL(cycle, { width: QR_WIDTH_PX, margin: 0, errorCorrectionLevel: 'M' })];
        } catch (error) {
          console.error(`Failed to generate QR code for ${cycle}:`, error);
          return [cycle, ''];
        }
      }),
    ).then((entries) => {
      if (current) setPictures(Object.fromEntries(entries.filter(([, picture]) => picture)));
    });
    return () => {
      current = false;
    };
  }, [rows]);
  return pictures;
}

export function BatchLabelSheet({
  rows,
  contentRef,
}: {
  rows: BatchLabelRow[];
  contentRef: React.RefObject<HTMLDivElement | null>;
}) {
  const pictures = useCyclePictures(rows);
  return (
    <Box display="none" data-label-sheet>
      <Box ref={contentRef}>
        {rows.map((row) => {
          const sterilized = sterilizationDateOf(row.sterilizationDate);
          const picture = pictures[String(row.cycle ?? '')];
          return (
            <Box key={`${row.type}-${row.sequence}`} css={{ breakAfter: 'page', pageBreakAfter: 'always' }} data-label>
              <Flex direction="column" w="189px" h="113px" p="5px" overflow="hidden" data-label-box>
                {/* The six lines take most of the label: the logo and the QR code share what is left
                    below them, so the code is never cut at the label's edge. */}
                <Flex direction="column" flex="1" minH="0" m="10px">
                  <Flex
                    direction="column"
                    flexShrink={0}
                    gap="0.08rem"
                    borderBottom="2px solid black"
                    fontSize="8px"
                    fontWeight="extrabold"
                    lineHeight="1"
                    textTransform="uppercase"
                    textAlign="start"
                  >
                    <LabelLine label={T('equipment:label:equipment')} value={row.equipmentName} />
                    <LabelLine label={T('equipment:label:cycle')} value={row.cycle} />
                    <LabelLine label={T('equipment:label:sterilization')} value={dayText(sterilized)} />
                    <LabelLine
                      label={T('equipment:label:expiration')}
                      value={dayText(sterilized && expiryOf(sterilized))}
                    />
                    <LabelLine label={T('equipment:label:sterilizationType')} value={row.sterilizationType} />
                    <LabelLine label={T('equipment:label:responsible')} value={row.responsible} />
                  </Flex>
                  <Flex flex="1" minH="0" align="center" justify="space-evenly" pt="2px">
                    <PrintLogo variant="horizontal" h="70%" minW="0" objectFit="contain" mixBlendMode="multiply" />
                    <Box h="80%" w="1px" bg="black" flexShrink={0} />
                    {picture && (
                      <styled.img
                        src={picture}
                        h="full"
                        flexShrink={0}
                        objectFit="cover"
                        alt={`QR Code - ${row.name}`}
                        data-label-qr
                      />
                    )}
                  </Flex>
                </Flex>
              </Flex>
            </Box>
          );
        })}
      </Box>
    </Box>
  );
}
