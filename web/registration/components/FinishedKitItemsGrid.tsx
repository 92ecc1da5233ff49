import { Grid, Text } from '@web/foundation/ui';
import { useState } from 'react';
import { ImageCard } from '@web/controls';
import { T } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import type { KitItemFormValues } from '../forms/schemas';

export interface FinishedEntry {
  entry: KitItemFormValues;
  index: number;
}

export interface FinishedKitItemsGridProps {
  finishedItems: FinishedEntry[];
  onDelete: (index: number) => void;
  onEdit?: (index: number) => void;
  noTitle?: boolean;
}

export function FinishedKitItemsGrid({ finishedItems, onDelete, onEdit, noTitle }: FinishedKitItemsGridProps) {
  const [deleting, setDeleting] = useState<number>();
  const previews = finishedItems.map(({ entry }) => ({ name: entry.name, photo: entry.photo }));
  return (
    <>
      {!noTitle && (
        <Text fontSize="2xl" fontWeight="bold">
          {T('common:alreadyRegistered', { entity: T('label:items') })}
        </Text>
      )}
      <Grid columns={2} gap="6" data-finished-entries>
        {finishedItems.map(({ entry, index }, position) => (
          <ImageCard
            key={index}
            index={position}
            image={entry.photo || '/img/placeholder.svg'}
            title={entry.name}
            withQRCode={Boolean(entry.barcode)}
            previewItems={previews}
            onDelete={() => setDeleting(index)}
            onEdit={onEdit ? () => onEdit(index) : undefined}
            w="15rem"
            data-entry={index}
          />
        ))}
      </Grid>
      <ErrorDialog
        open={deleting !== undefined}
        title={T('action:delete', { label: T('entity:item') })}
        message={T('action:deleteConfirmationWithEntity', { entity: T('entity:item') })}
        closeButtonLabel="back"
        confirmButtonLabel={T('action:delete')}
        onClose={() => setDeleting(undefined)}
        onConfirm={() => {
          if (deleting !== undefined) onDelete(deleting);
          setDeleting(undefined);
        }}
      />
    </>
  );
}
