// The reading dialogs: all are the red error dialog with one "back" button.
import { pageLocation, T } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import { Flex } from 'styled-system/jsx';
import { ImageCard } from '../lists/cards';
import type { ConsultResult } from './api/consultBarcode';

export interface InvalidQRDialogProps {
  open: boolean;
  onClose?: () => void;
  onConfirm?: () => void;
}

export function InvalidQRDialog({ open, onClose, onConfirm }: InvalidQRDialogProps) {
  const reload = () => pageLocation.reload();
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="qrcode:invalid:title"
      message="qrcode:invalid:message"
      confirmButtonLabel="back"
      onConfirm={onConfirm ?? reload}
      onClose={onClose ?? reload}
    />
  );
}

export interface QRNotFoundDialogProps {
  open: boolean;
  onClose: () => void;
}

export function QRNotFoundDialog({ open, onClose }: QRNotFoundDialogProps) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="qrcode:unexisting:title"
      message="qrcode:unexisting:message"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    />
  );
}

export interface QRLookupErrorDialogProps {
  open: boolean;
  onClose: () => void;
}

/** A look-up that failed for another reason (no connection, server error, no answer in time). */
export function QRLookupErrorDialog({ open, onClose }: QRLookupErrorDialogProps) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="error:title"
      message="error:tryAgain"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    />
  );
}

export interface QRAlreadyReadDialogProps {
  open: boolean;
  title?: string;
  description?: string;
  label?: string;
  entity?: Partial<ConsultResult> | null;
  kitInfo?: { kitName?: string | null } | null;
  onClose: () => void;
}

export function QRAlreadyReadDialog({
  open,
  title,
  description,
  label,
  entity,
  kitInfo,
  onClose,
}: QRAlreadyReadDialogProps) {
  if (!entity?.entity) return null;
  const name = label ?? entity.entity;
  const defaultText = T('common:alreadyExistsInArsenal', { entity: name });
  const message =
    description ??
    (kitInfo ? T('qrcode:alreadyExistsWithKit', { entity: name, kitName: kitInfo.kitName }) : defaultText);
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      noBackIcon
      title={title ?? defaultText}
      message={message}
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    >
      <Flex justify="center" w="full" data-already-read={entity.id}>
        <ImageCard
          image={entity.photo || '/img/placeholder.svg'}
          title={entity.name}
          previewItems={{ name: entity.name ?? undefined, photo: entity.photo }}
          w="20rem"
        />
      </Flex>
    </ErrorDialog>
  );
}
