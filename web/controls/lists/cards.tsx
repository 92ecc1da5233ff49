import { Box, Flex, IconButton, iconButtonClass, Image, SimpleGrid, Table, Text } from '@web/foundation/ui';
import { useState, type CSSProperties, type MouseEvent, type ReactNode } from 'react';
import { css, cx } from 'styled-system/css';
import { badge, button, image, table } from 'styled-system/recipes';
import type { BoxProps } from 'styled-system/jsx';
import { LuEye, LuPencil, LuQrCode, LuSearch, LuTrash2 } from 'react-icons/lu';
import { EntityType, imageUrl, isEmptyObject, T } from '@web/foundation';
import { ErrorDialog, messageTypeColors, type MessageType } from '@web/frame';
import { useFilterContext } from '../filters/FilterContext';
import { PageSizeSelect } from '../filters/PageSizeSelect';
import {
  isItemEntity,
  isKitEntity,
  isKitItemEntity,
  materialPhotoUrl,
  previewImagesOf,
  type MaterialRecord,
} from './entities';
import { ImageViewer } from './ImageViewer';
import { EmptyState, ExpandableText, TableBody, TableFrame, TableHeaderRow } from './pieces';
import { useImagePreview } from './useImagePreview';

const variantColor = (variant?: string | null) => messageTypeColors[variant as MessageType] ?? 'gray';
/** The palettes a status is drawn in: each named in the style sheet, any other kind drawn gray. */
function paletteOf(variant?: string | null): 'green' | 'yellow' | 'red' | 'gray' {
  const palette = variantColor(variant);
  return palette === 'green' || palette === 'yellow' || palette === 'red' ? palette : 'gray';
}

// A card's actions never keep the focus: a scanner types wherever it is, and its Enter would press them.
const keepFocusOff = (event: MouseEvent) => event.preventDefault();

/**
 * An image card in a list's row on a short screen: its buttons beside a smaller picture, not in a
 * row above it, so the first view holds more than one row.
 */
export const rowImageCard = css.raw({
  _shortScreen: {
    display: 'flex',
    flexDirection: 'row-reverse',
    alignItems: 'center',
    w: 'auto',
    minW: 'auto',
    '& img': { w: '5rem', minW: '5rem' },
  },
});

function Preview({ preview }: { preview: ReturnType<typeof useImagePreview> }) {
  if (!preview.selectedItem) return null;
  return (
    <ImageViewer
      images={preview.selectedItem.images}
      initialIndex={preview.selectedItem.initialIndex}
      onClose={preview.closePreview}
    />
  );
}

export interface ImageCardProps extends Omit<BoxProps, 'title'> {
  image?: string | null;
  /** Width over height of the picture; without it the picture keeps its own. */
  ratio?: number;
  title?: ReactNode;
  withQRCode?: boolean;
  index?: number;
  previewItems?: { name?: string | null; photo?: string | null } | { name?: string | null; photo?: string | null }[];
  onDelete?: () => void;
  onEdit?: () => void;
  onPreview?: () => void;
  iconProps?: Record<string, unknown>;
}

export function ImageCard({
  image,
  ratio,
  title,
  withQRCode,
  index = 0,
  previewItems,
  onDelete,
  onEdit,
  onPreview,
  iconProps,
  ...boxProps
}: ImageCardProps) {
  const preview = useImagePreview();
  const items = previewItems === undefined ? undefined : Array.isArray(previewItems) ? previewItems : [previewItems];
  const hasActions = Boolean(onDelete || onEdit || onPreview || items);
  return (
    <Box position="relative" maxW="20rem" rounded="xl" boxShadow="sm" bg="white" data-image-card {...boxProps}>
      {/* Its own row above the picture, so no action covers the picture or the picture an action. */}
      {hasActions && (
        <Flex px="2" py="2" justify="space-between" data-image-card-actions>
          <Box>
            {onDelete && (
              <IconButton
                aria-label="Delete"
                tabIndex={-1}
                onMouseDown={keepFocusOff}
                rounded="full"
                colorPalette="red"
                {...iconProps}
                onClick={(event) => {
                  event.stopPropagation();
                  onDelete();
                }}
              >
                <LuTrash2 />
              </IconButton>
            )}
          </Box>
          <Flex gap="2">
            {onEdit && (
              <IconButton
                aria-label="Edit"
                tabIndex={-1}
                onMouseDown={keepFocusOff}
                rounded="full"
                {...iconProps}
                onClick={(event) => {
                  event.stopPropagation();
                  onEdit();
                }}
              >
                <LuPencil />
              </IconButton>
            )}
            {(onPreview || items) && (
              <IconButton
                aria-label="Preview"
                tabIndex={-1}
                onMouseDown={keepFocusOff}
                rounded="full"
                {...iconProps}
                onClick={(event) => {
                  event.stopPropagation();
                  if (onPreview) onPreview();
                  else if (items) preview.handlePreview(items, index);
                }}
              >
                <LuEye />
              </IconButton>
            )}
          </Flex>
        </Flex>
      )}
      <Image
        src={imageUrl(image) || undefined}
        w="full"
        aspectRatio={ratio === undefined ? undefined : 'var(--card-ratio)'}
        style={ratio === undefined ? undefined : ({ '--card-ratio': ratio } as CSSProperties)}
        roundedTop={hasActions ? undefined : 'xl'}
        roundedBottom={title === undefined && !withQRCode ? 'xl' : undefined}
      />
      {(title !== undefined || withQRCode) && (
        <Flex px="3" py="2" align="center" gap="2">
          <Text color="gray.600" textTransform="uppercase" lineClamp={1} flex="1">
            {title}
          </Text>
          {withQRCode && <LuQrCode />}
        </Flex>
      )}
      <Box onClick={(event) => event.stopPropagation()}>
        <Preview preview={preview} />
      </Box>
    </Box>
  );
}

// A server path in a style: quotes and backslashes stay part of the address, never end it.
const cssUrl = (address: string) => `url("${address.replace(/["\\\n]/g, (c) => encodeURIComponent(c))}")`;

export interface EntityCardProps {
  data: MaterialRecord;
  onClick?: () => void;
  onDelete?: () => void;
  expandableName?: boolean;
  children?: ReactNode;
  topLeft?: ReactNode;
}

// A card is drawn by the page of a list, again at each answer: plain elements with their classes worked
// out once here, as the table's rows are, not components working them out from style props each time.
const cardLook = {
  card: css({
    display: 'flex',
    flexDirection: 'column',
    minW: '16rem',
    h: 'full',
    rounded: 'xl',
    boxShadow: 'sm',
    bg: 'white',
    overflow: 'hidden',
  }),
  opens: css({ cursor: 'pointer' }),
  top: css({ position: 'relative', h: { base: '10rem', xl: '16rem' }, _shortScreen: { h: '9rem' } }),
  photo: css({
    w: 'full',
    h: 'full',
    backgroundImage: 'var(--card-photo)',
    backgroundSize: 'cover',
    backgroundPosition: 'center',
  }),
  divergence: css({
    position: 'absolute',
    bottom: '0',
    left: '0',
    right: '0',
    bg: 'red.500',
    color: 'white',
    textAlign: 'center',
    py: '1',
  }),
  topLeft: css({ position: 'absolute', top: '2', left: '2' }),
  topRight: css({ display: 'flex', position: 'absolute', top: '2', right: '2', gap: '2' }),
  remove: cx(button(), iconButtonClass, css({ rounded: 'full', colorPalette: 'red' })),
  preview: cx(button({ variant: 'outline' }), iconButtonClass, css({ rounded: 'full', bg: 'white' })),
  body: css({ px: '4', py: '3', flex: '1' }),
  name: css({ color: 'black', lineClamp: 1 }),
  specialty: css({ color: 'gray.500', lineClamp: 1 }),
  bottom: css({ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mt: '2', gap: '2' }),
  text: css({ color: 'gray.500' }),
  location: cx(badge({ variant: 'outline' }), css({ colorPalette: 'gray' })),
};
const cardStatusLook = {
  green: cx(badge(), css({ colorPalette: 'green', maxW: '10rem', truncate: true })),
  yellow: cx(badge(), css({ colorPalette: 'yellow', maxW: '10rem', truncate: true })),
  red: cx(badge(), css({ colorPalette: 'red', maxW: '10rem', truncate: true })),
  gray: cx(badge(), css({ colorPalette: 'gray', maxW: '10rem', truncate: true })),
};
const stopHere = (event: MouseEvent) => event.stopPropagation();

export function EntityCard({ data, onClick, onDelete, expandableName, children, topLeft }: EntityCardProps) {
  const preview = useImagePreview();
  const photo = materialPhotoUrl(data.photo);
  return (
    <div
      className={onClick ? cx(cardLook.card, cardLook.opens) : cardLook.card}
      onClick={onClick}
      data-entity-card={data.id}
    >
      <div className={cardLook.top}>
        {/* The photo is the card's ground: its badges and buttons are drawn on it. */}
        <div
          className={cardLook.photo}
          style={{ '--card-photo': cssUrl(photo) } as CSSProperties}
          data-card-photo={photo}
        />
        {data.hasWeightDivergence && <div className={cardLook.divergence}>{T('label:hasDivergence')}</div>}
        <div className={cardLook.topLeft}>{topLeft}</div>
        <div className={cardLook.topRight}>
          {onDelete && (
            // The delete button only deletes: the card itself must not open as well.
            <button
              type="button"
              className={cardLook.remove}
              aria-label="Delete"
              tabIndex={-1}
              onMouseDown={keepFocusOff}
              onClick={(event) => {
                event.stopPropagation();
                onDelete();
              }}
            >
              <LuTrash2 />
            </button>
          )}
          <button
            type="button"
            className={cardLook.preview}
            aria-label="Preview"
            tabIndex={-1}
            onMouseDown={keepFocusOff}
            onClick={(event) => {
              event.stopPropagation();
              preview.handlePreview(previewImagesOf(data), 0);
            }}
          >
            <LuEye />
          </button>
        </div>
      </div>
      <div className={cardLook.body}>
        {expandableName ? <ExpandableText>{data.name}</ExpandableText> : <p className={cardLook.name}>{data.name}</p>}
        {data.medicalSpecialty?.name && <p className={cardLook.specialty}>{data.medicalSpecialty.name}</p>}
        {children}
      </div>
      <div onClick={stopHere}>
        <Preview preview={preview} />
      </div>
    </div>
  );
}

export interface MaterialCardProps extends EntityCardProps {
  description?: ReactNode;
  showItemCount?: boolean;
}

export function materialCardText(data: MaterialRecord, description: ReactNode, showItemCount?: boolean): ReactNode {
  if (description !== undefined || !showItemCount) return description;
  if (data.kitItems?.length) return T('plural:itemWithCount', { count: data.kitItems.length });
  if (data.linkedItem?.items?.length)
    return T('plural:linkedItemsWithCount', { count: data.linkedItem.items.length - 1 });
  return null;
}

export function MaterialCard({ data, description, showItemCount, ...cardProps }: MaterialCardProps) {
  const text = materialCardText(data, description, showItemCount);
  const status = data.status?.name ? (
    <span className={cardStatusLook[paletteOf(data.status.variant)]} data-status>
      {data.status.name}
    </span>
  ) : null;
  const bottom = showItemCount || description !== undefined || data.status;
  return (
    <EntityCard data={data} topLeft={status} {...cardProps}>
      {bottom && (
        <div className={cardLook.bottom}>
          <p className={cardLook.text} data-card-text>
            {text}
          </p>
          {data.location?.name && <span className={cardLook.location}>{data.location.name}</span>}
        </div>
      )}
    </EntityCard>
  );
}

export interface KitCardProps extends MaterialRecord {
  entity: string;
  onEdit?: () => void;
  onClick?: () => void;
}

// A list's row is drawn often and by the screenful: it is plain elements with their classes worked
// out once here, not components that work out classes from style props on every drawing.
const tableParts = table({ stickyHeader: true });
const rowLook = {
  openCell: cx(css({ cursor: 'pointer' }), tableParts.cell),
  kit: css({ display: 'flex', alignItems: 'center', gap: '4' }),
  photoFrame: css({ position: 'relative', w: '5rem', h: '4rem', minW: '5rem', rounded: 'md', overflow: 'hidden' }),
  photo: cx(image(), css({ w: 'full', h: 'full' })),
  divergence: css({
    position: 'absolute',
    bottom: '0',
    left: '0',
    right: '0',
    bg: 'red.500',
    color: 'white',
    fontSize: 'xs',
    textAlign: 'center',
  }),
  name: css({ lineClamp: 2 }),
  specialty: css({ color: 'gray.500' }),
  linkedCount: cx(badge({ variant: 'outline' }), css({ rounded: 'full' })),
  location: cx(badge({ variant: 'outline' }), css({ colorPalette: 'gray' })),
  actions: css({ display: 'flex', alignItems: 'center', justifyContent: 'flex-end', gap: '2' }),
  action: cx(button({ variant: 'outline' }), iconButtonClass),
};
const statusLook = {
  green: cx(badge(), css({ colorPalette: 'green' })),
  yellow: cx(badge(), css({ colorPalette: 'yellow' })),
  red: cx(badge(), css({ colorPalette: 'red' })),
  gray: cx(badge(), css({ colorPalette: 'gray' })),
};
const statusClass = (variant?: string | null) => statusLook[paletteOf(variant)];

export function KitCard({ entity, onEdit, onClick, ...data }: KitCardProps) {
  const preview = useImagePreview();
  const record = data as MaterialRecord;
  const linkedCount = record.linkedItem?.items?.length;
  return (
    <tr className={tableParts.row} data-kit-row={record.id}>
      <td className={rowLook.openCell} onClick={onClick}>
        <div className={rowLook.kit}>
          <div className={rowLook.photoFrame}>
            <img className={rowLook.photo} src={materialPhotoUrl(record.photo)} />
            {record.hasWeightDivergence && <div className={rowLook.divergence}>{T('label:divergence')}</div>}
          </div>
          <div>
            <p className={rowLook.name}>{record.name}</p>
            {record.medicalSpecialty?.name && <p className={rowLook.specialty}>{record.medicalSpecialty.name}</p>}
          </div>
        </div>
      </td>
      {isItemEntity(entity) && (
        <td className={tableParts.cell} data-linked-count>
          {linkedCount ? <span className={rowLook.linkedCount}>{linkedCount}</span> : '-'}
        </td>
      )}
      {!isKitItemEntity(entity) && (
        <>
          <td className={tableParts.cell}>
            {record.location?.name && <span className={rowLook.location}>{record.location.name}</span>}
          </td>
          <td className={tableParts.cell}>
            {record.status?.name && <span className={statusClass(record.status.variant)}>{record.status.name}</span>}
          </td>
        </>
      )}
      {isKitEntity(entity) && (
        <td className={tableParts.cell} data-item-count>
          {record.kitItems?.length || ''}
        </td>
      )}
      <td className={tableParts.cell}>
        <div className={rowLook.actions}>
          {record.barcode && <LuQrCode />}
          {onEdit && (
            <button
              type="button"
              className={rowLook.action}
              aria-label="Edit"
              tabIndex={-1}
              onMouseDown={keepFocusOff}
              onClick={onEdit}
            >
              <LuPencil />
            </button>
          )}
          <button
            type="button"
            className={rowLook.action}
            aria-label="Preview"
            tabIndex={-1}
            onMouseDown={keepFocusOff}
            onClick={() => preview.handlePreview(previewImagesOf(record), 0)}
          >
            <LuEye />
          </button>
          <Preview preview={preview} />
        </div>
      </td>
    </tr>
  );
}

/**
 * At most `count` columns, each as wide as a card's least width: where that many do not fit, fewer
 * and wider ones do, rather than a column running past the screen's edge.
 */

export interface EntityListProps {
  entity: string;
  data?: MaterialRecord[] | null;
  fallback?: string;
  cardElement?: (record: MaterialRecord, index: number) => ReactNode;
  handleSelect?: (id: number) => void;
  handleDelete?: (id: number) => void;
  handleEdit?: (index: number) => void;
  withPagination?: boolean;
  children?: ReactNode;
  [layout: string]: unknown;
}

export function EntityList({
  entity,
  data,
  fallback,
  cardElement,
  handleSelect,
  handleDelete,
  handleEdit,
  withPagination,
  children: _ignored,
  ...layout
}: EntityListProps) {
  const { viewMode, adjustedFiltersQuery } = useFilterContext();
  const records = data ?? [];
  if (records.length === 0) {
    if (isEmptyObject(adjustedFiltersQuery) && fallback) {
      return (
        <Text fontSize="4xl" color="gray.300" textAlign="center" py="16" data-list-fallback>
          {fallback}
        </Text>
      );
    }
    return (
      <EmptyState
        icon={<LuSearch />}
        title={T('common:empty:default', { entity: isKitEntity(entity) ? 'kit' : 'item' })}
        description={T('common:empty:filters')}
      />
    );
  }
  const kits = isKitEntity(entity);
  return (
    <Box w="full" data-entity-list={viewMode} {...layout}>
      {viewMode === 'TABLE' ? (
        <TableFrame>
          <TableHeaderRow>
            <Table.ColumnHeader textAlign="left">{T(kits ? 'label:kits' : 'label:items')}</Table.ColumnHeader>
            {isItemEntity(entity) && <Table.ColumnHeader>{T('label:linkedItems')}</Table.ColumnHeader>}
            {!isKitItemEntity(entity) && (
              <>
                <Table.ColumnHeader>{T('label:local')}</Table.ColumnHeader>
                <Table.ColumnHeader>{T('label:status')}</Table.ColumnHeader>
              </>
            )}
            {kits && <Table.ColumnHeader>{T('label:items')}</Table.ColumnHeader>}
            <Table.ColumnHeader />
          </TableHeaderRow>
          <TableBody>
            {records.map((record, index) => (
              <KitCard
                key={record.id}
                {...record}
                entity={entity}
                onClick={() => handleSelect?.(record.id)}
                onEdit={handleEdit ? () => handleEdit(index) : undefined}
              />
            ))}
          </TableBody>
        </TableFrame>
      ) : (
        <SimpleGrid
          gridTemplateColumns={
            viewMode === 'GRID2'
              ? 'repeat(auto-fill, minmax(max(16rem, calc((100% - 1.5rem) / 2)), 1fr))'
              : 'repeat(auto-fill, minmax(max(16rem, calc((100% - 3rem) / 3)), 1fr))'
          }
          gap="6"
          data-entity-grid
        >
          {records.map((record, index) =>
            cardElement ? (
              <Box key={record.id}>{cardElement(record, index)}</Box>
            ) : (
              <MaterialCard
                key={record.id}
                data={record}
                showItemCount
                onClick={() => handleSelect?.(record.id)}
                onDelete={handleDelete ? () => handleDelete(record.id) : undefined}
              />
            ),
          )}
        </SimpleGrid>
      )}
      {withPagination && <PageSizeSelect />}
    </Box>
  );
}

export function MaterialList({
  entities,
  onDelete,
}: {
  entities: MaterialRecord[];
  onDelete?: (index: number) => void;
}) {
  const [asking, setAsking] = useState<number>();
  const record = asking === undefined ? undefined : entities[asking];
  return (
    <>
      <SimpleGrid columns={3} gap="6" data-material-list>
        {entities.map((entry, index) => (
          <MaterialCard
            key={`${entry.entity}-${entry.id}-${index}`}
            data={entry}
            description={
              entry.entity === EntityType.KIT
                ? T('plural:itemWithCount', { count: entry.kitItems?.length ?? 0 })
                : typeof entry.itemType === 'object'
                  ? (entry.itemType?.name ?? '')
                  : (entry.itemType ?? '')
            }
            onDelete={onDelete ? () => setAsking(index) : undefined}
          />
        ))}
      </SimpleGrid>
      <ErrorDialog
        open={asking !== undefined}
        closeButtonLabel="cancel"
        confirmButtonLabel="delete"
        title={T('action:delete', { label: record?.entity })}
        message={T('action:deleteConfirmationWithEntity', { entity: record?.entity })}
        onClose={() => setAsking(undefined)}
        onConfirm={() => {
          if (asking !== undefined) onDelete?.(asking);
          setAsking(undefined);
        }}
      />
    </>
  );
}
