// The one layout of the kit, item and kit item panels: a coloured band, the photo on the left
// and a two-column grid of label and value rows on the right.
import { colorVariable, messageTypeColors, type MessageType } from '@web/frame';
import { imageUrl, T } from '@web/foundation';
import { Badge, Image, Text } from '@web/foundation/ui';
import type { CSSProperties, ReactNode } from 'react';
import { Box, Grid, GridItem, type HTMLStyledProps } from 'styled-system/jsx';
import type { StatusRecord } from './types';

export function statusPalette(variant?: string | null): string {
  return messageTypeColors[variant as MessageType] ?? 'gray';
}

export interface DetailRow {
  label: string;
  value: ReactNode;
  /** The row spans both columns, label above the value. */
  wide?: boolean;
  emphasis?: boolean;
  lines?: number;
  upper?: boolean;
}

export interface DetailsPanelProps extends HTMLStyledProps<'div'> {
  /** A colour token (`primary.300`). */
  background: string;
  photo?: string | null;
  status?: StatusRecord | null;
  rows: DetailRow[];
  photoFooter?: ReactNode;
}

// A row's count of lines reaches the clamp as a variable.
const clamp = (lines: number) => ({ '--detail-lines': lines }) as CSSProperties;

export function DetailsPanel({ background, photo, status, rows, photoFooter, style, ...frame }: DetailsPanelProps) {
  return (
    // Stretched rather than full width: with its side margins a full-width panel would stick out.
    <Box
      alignSelf="stretch"
      bg="var(--panel-bg)"
      color="white"
      rounded="2xl"
      p="6"
      mx="6"
      // A short screen keeps the panel low, so what follows it (a kit's items) starts in the first view.
      _shortScreen={{ p: '4' }}
      {...frame}
      style={{ '--panel-bg': colorVariable(background), ...style } as CSSProperties}
      data-details-panel
    >
      <Grid gridTemplateColumns="7fr 5fr" gap="6" alignItems="start">
        <Box
          position="relative"
          rounded="xl"
          overflow="hidden"
          bg="whiteAlpha.300"
          minH="12rem"
          _shortScreen={{ minH: '8rem', maxH: '30svh' }}
        >
          {photo && <Image src={imageUrl(photo)} alt="" w="full" h="full" maxH="inherit" objectFit="cover" />}
          {status?.name && (
            <Badge
              position="absolute"
              top="3"
              right="3"
              size="lg"
              colorPalette={statusPalette(status.variant)}
              data-status-badge
            >
              {status.name}
            </Badge>
          )}
          {photoFooter}
        </Box>
        <Grid
          gridTemplateColumns="35% 65%"
          columnGap="3"
          rowGap="2"
          alignContent="start"
          overflowWrap="anywhere"
          _shortScreen={{ fontSize: 'sm', lineHeight: 'short', rowGap: '1' }}
          data-detail-rows
        >
          {rows.map((row) =>
            row.wide ? (
              // One row across both columns: the label, then the value on the same line.
              <GridItem key={row.label} colSpan={2} data-detail-row={row.label}>
                <Text lineClamp="var(--detail-lines)" style={clamp(row.lines ?? 3)}>
                  <Text as="span" fontWeight="semibold">
                    {T(row.label)}:
                  </Text>{' '}
                  <Text as="span" textTransform={row.upper ? 'uppercase' : undefined} data-detail-value={row.label}>
                    {row.value}
                  </Text>
                </Text>
              </GridItem>
            ) : (
              <Box key={row.label} display="contents" data-detail-row={row.label}>
                <Text fontWeight="semibold">{T(row.label)}:</Text>
                <Text
                  lineClamp="var(--detail-lines)"
                  style={clamp(row.lines ?? 1)}
                  fontSize={row.emphasis ? 'xl' : undefined}
                  fontWeight={row.emphasis ? 'bold' : undefined}
                  textTransform={row.upper ? 'uppercase' : undefined}
                  data-detail-value={row.label}
                >
                  {row.value}
                </Text>
              </Box>
            ),
          )}
        </Grid>
      </Grid>
    </Box>
  );
}
