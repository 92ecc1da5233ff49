import { forwardRef, useEffect, useState } from 'react';
import QRCode from 'qrcode';
import { formatDate, T } from '@web/foundation';
import { Box, Flex, Image, Table, Text } from '@web/foundation/ui';
import { PrintLogo } from '@web/frame';
import { SurgeryDetailsCard, type SurgeryDetailsData } from '@web/controls';
import type { ContainerMaterial, SurgeryContainers } from '../api/containers';

type Container = NonNullable<SurgeryContainers['containers']>[number];

function place(material: ContainerMaterial) {
  if (material.isInCurrentContainer) return 'No container atual';
  return material.containerBarcode || 'Fora do container';
}

function ContainerMaterialsTable({ container, outside }: { container: Container; outside: ContainerMaterial[] }) {
  const rows = [...(container.entities ?? []), ...outside];
  return (
    <Box borderWidth="2px" borderColor="primary.500" rounded="xl" overflow="hidden" flex="1">
      <Table.Root size="sm">
        <Table.Header>
          <Table.Row>
            <Table.ColumnHeader>{T('common:material')}</Table.ColumnHeader>
            <Table.ColumnHeader>{container.barcode}</Table.ColumnHeader>
            <Table.ColumnHeader>{T('container:itemsCount')}</Table.ColumnHeader>
          </Table.Row>
        </Table.Header>
        <Table.Body>
          {rows.map((material, index) => (
            <Table.Row key={`${material.entity}-${material.id}-${index}`} data-listing-row>
              <Table.Cell maxW="180px" truncate>
                {material.name}
              </Table.Cell>
              <Table.Cell maxW="200px" truncate>
                {place(material)}
              </Table.Cell>
              <Table.Cell>{material.kitItemsCount ? material.kitItemsCount : '-'}</Table.Cell>
            </Table.Row>
          ))}
        </Table.Body>
      </Table.Root>
    </Box>
  );
}

export interface ContainerListPagesProps {
  surgery?: SurgeryContainers['surgery'];
  /** The surgery's details as printed; without them the pages keep its name and dates. */
  details?: SurgeryDetailsData;
  description?: string;
  containers: Container[];
  outside: ContainerMaterial[];
}

/** One page per container for the browser's printing: the surgery, the container's code and seals, its materials. */
export const ContainerListPages = forwardRef<HTMLDivElement, ContainerListPagesProps>(function ContainerListPages(
  { surgery, details, description, containers, outside },
  ref,
) {
  const [pictures, setPictures] = useState<Record<string, string>>({});
  const codes = containers.map((container) => container.barcode ?? '').join('\n');
  useEffect(() => {
    let active = true;
    Promise.all(
      codes
        .split('\n')
        .filter(Boolean)
        .map(async (code) => [code, await QRCode.toDataURL(code, { width: 100, margin: 0 })] as const),
    ).then(
      (entries) => active && setPictures(Object.fromEntries(entries)),
      (error) => console.error('Error generating QR Codes:', error),
    );
    return () => {
      active = false;
    };
  }, [codes]);

  return (
    <Box ref={ref} data-listing-pages>
      {containers.map((container, index) => (
        <Flex
          key={container.id}
          gap="4"
          p="4"
          breakInside="avoid"
          breakAfter={index < containers.length - 1 ? 'page' : 'auto'}
          data-listing-page={container.barcode}
        >
          <Flex direction="column" w="45%" gap="3">
            {details ? (
              <SurgeryDetailsCard data={details} isPrinting />
            ) : (
              <>
                <Text fontWeight="bold" fontSize="xl">
                  {surgery?.name}
                </Text>
                <Text>
                  {formatDate(surgery?.startDate, 'dd/MM/yyyy HH:mm')} -{' '}
                  {formatDate(surgery?.endDate, 'dd/MM/yyyy HH:mm')}
                </Text>
              </>
            )}
            <Flex align="center" gap="3">
              <Box w="50%">
                <PrintLogo variant="horizontal" />
              </Box>
              <Box w="1px" alignSelf="stretch" bg="black" />
              {container.barcode && pictures[container.barcode] && (
                <Image src={pictures[container.barcode]} alt={`QR Code - ${container.barcode}`} w="100px" />
              )}
            </Flex>
            {description && (
              <Text fontSize="lg" textAlign="justify" textTransform="uppercase" wordBreak="break-word" data-notes>
                {T('common:observations')}: {description}
              </Text>
            )}
            {(container.seals?.length ?? 0) > 0 && (
              <Text fontSize="lg" textAlign="justify" textTransform="uppercase" wordBreak="break-word" data-seals>
                {T('common:seals')}: {(container.seals ?? []).map((seal) => seal.name).join(' - ')}
              </Text>
            )}
          </Flex>
          <ContainerMaterialsTable container={container} outside={outside} />
        </Flex>
      ))}
    </Box>
  );
});
