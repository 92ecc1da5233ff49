import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { LuQrCode } from 'react-icons/lu';
import { dialogText, T, type EntityType, type ServerError } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { Spinner } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { useConsultBarcode, type BarcodeVariables, type ConsultResult } from './api/consultBarcode';
import { InvalidQRDialog, QRAlreadyReadDialog, QRLookupErrorDialog, QRNotFoundDialog } from './QRDialogs';
import { useQRCodeReader } from './useQRCodeReader';

/** A look-up that has not answered by then is given up, so the screen can read again. */
export const QR_LOOKUP_TIMEOUT_MS = 10_000;

const NOT_FOUND_CODES = ['UNEXISTING_QR_CODE', 'NOT_FOUND'];

interface LookupCallbacks<R> {
  onSuccess?: (result: R) => void;
  onError?: (error: ServerError) => void;
}

/** Any hook whose call takes an object with `barcode` serves as the panel's look-up. */
export type BarcodeLookupHook<R = ConsultResult | null> = (options?: { gcTime?: number }) => {
  mutate: (variables: BarcodeVariables, callbacks?: LookupCallbacks<R>) => void;
};

export interface QRReadPanelProps<R extends Partial<ConsultResult> | null = ConsultResult | null> {
  title?: ReactNode;
  subtitle?: ReactNode;
  withQRCode?: boolean;
  entity?: string;
  expectedEntities?: (EntityType | string)[];
  qrCodeList?: string[];
  checkIsValidQRCode?: boolean;
  checkExistingQrCode?: boolean;
  validateQRCode?: (code: string) => boolean;
  existingItemKitInfo?: { kitName?: string | null } | null;
  graphqlRequest?: BarcodeLookupHook<R>;
  onReadQRCode?: (material: NonNullable<R>) => void;
  onCloseUnexistingQRCode?: () => void;
  isLoading?: boolean;
  /** Codes read while one is looked up wait their turn instead of being dropped. */
  queueReads?: boolean;
  children?: ReactNode;
}

type Shown =
  | { kind: 'none' }
  | { kind: 'invalid' }
  | { kind: 'notFound' }
  | { kind: 'lookupError' }
  | { kind: 'alreadyRead'; material: Partial<ConsultResult>; isRead: boolean; holdsCode: boolean };

const heading = (text: ReactNode) => (typeof text === 'string' ? dialogText(text) : text);

export function QRReadPanel<R extends Partial<ConsultResult> | null = ConsultResult | null>({
  title = 'qrcode:read',
  subtitle = 'qrcode:instructions:generic',
  withQRCode = true,
  entity = 'Kit',
  expectedEntities,
  qrCodeList = [],
  checkIsValidQRCode,
  checkExistingQrCode,
  validateQRCode,
  existingItemKitInfo,
  graphqlRequest,
  onReadQRCode,
  onCloseUnexistingQRCode,
  isLoading,
  queueReads = false,
  children,
}: QRReadPanelProps<R>) {
  const { qrCode, resetQRCode, isValidQRCode, listening } = useQRCodeReader(true, { queue: queueReads });
  const useLookup = (graphqlRequest ?? useConsultBarcode) as BarcodeLookupHook<R>;
  const lookup = useLookup({ gcTime: 0 });
  const [shown, setShown] = useState<Shown>({ kind: 'none' });

  // The latest props, read when an answer arrives (the answer may outlive a render).
  const latest = useRef({ qrCodeList, expectedEntities, checkExistingQrCode, onReadQRCode, validateQRCode });
  latest.current = { qrCodeList, expectedEntities, checkExistingQrCode, onReadQRCode, validateQRCode };
  // One look-up per held code, also when effects run twice; a late answer to an abandoned one is dropped.
  const handled = useRef<string | undefined>(undefined);
  const attempt = useRef(0);

  useEffect(() => {
    if (qrCode === undefined) {
      handled.current = undefined;
      return;
    }
    if (handled.current === qrCode) return;
    handled.current = qrCode;
    const props = latest.current;

    if (checkIsValidQRCode && !isValidQRCode) {
      setShown({ kind: 'invalid' });
      return;
    }
    const isRead = props.qrCodeList.includes(qrCode);
    if (!isRead && props.qrCodeList.length > 0)
      setShown((current) => (current.kind === 'alreadyRead' ? { kind: 'none' } : current));
    if (props.validateQRCode && !props.validateQRCode(qrCode)) {
      setShown({ kind: 'notFound' });
      return;
    }

    const mine = ++attempt.current;
    const timer = setTimeout(() => {
      if (attempt.current !== mine) return;
      attempt.current++;
      setShown({ kind: 'lookupError' });
    }, QR_LOOKUP_TIMEOUT_MS);
    const settle = () => {
      clearTimeout(timer);
      if (attempt.current !== mine) return false;
      attempt.current++;
      return true;
    };

    lookup.mutate(
      { barcode: qrCode },
      {
        onSuccess: (material) => {
          if (!settle()) return;
          const {
            expectedEntities: expected,
            checkExistingQrCode: showExisting,
            onReadQRCode: report,
          } = latest.current;
          const refused = !!material?.entity && !!expected && !expected.includes(material.entity);
          if (!material || refused) {
            setShown({ kind: 'notFound' });
            return;
          }
          if (showExisting || isRead) setShown({ kind: 'alreadyRead', material, isRead, holdsCode: false });
          report?.(material as NonNullable<R>);
          // Reading goes on while the dialog shows; the caller ignores repeats.
          resetQRCode();
        },
        onError: (error) => {
          if (!settle()) return;
          if (NOT_FOUND_CODES.includes(error.code)) setShown({ kind: 'notFound' });
          else if (error.code === 'EXISTING_QR_CODE') {
            const data = error.data as Partial<ConsultResult>;
            setShown({ kind: 'alreadyRead', material: { ...data, photo: data.photo ?? '' }, isRead, holdsCode: true });
          } else setShown({ kind: 'lookupError' });
        },
      },
    );
    // Runs once per held code; the flags are the screen's and do not change while it reads.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode]);

  const close = useCallback(() => {
    setShown({ kind: 'none' });
    resetQRCode();
  }, [resetQRCode]);

  // A dialog shown after a successful read holds no code: by now the reader may hold the next one.
  const closeAlreadyRead = useCallback(() => {
    setShown((current) => {
      if (current.kind === 'alreadyRead' && current.holdsCode) resetQRCode();
      return { kind: 'none' };
    });
  }, [resetQRCode]);

  const closeNotFound = useCallback(() => {
    onCloseUnexistingQRCode?.();
    close();
  }, [onCloseUnexistingQRCode, close]);

  const alreadyRead = shown.kind === 'alreadyRead' ? shown : undefined;
  const readTexts = alreadyRead?.isRead
    ? {
        title: T('qrcode:qrAlreadyScanned:title', { entity }),
        description: existingItemKitInfo
          ? T('qrcode:qrAlreadyScannedWithKit:message', { entity, kitName: existingItemKitInfo.kitName })
          : T('qrcode:qrAlreadyScanned:message', { entity }),
      }
    : {};

  return (
    <Flex direction="column" align="center" gap="10" w="full" py="10" data-read-panel={listening ? 'listening' : ''}>
      {isLoading ? (
        <Spinner size="xl" data-read-spinner />
      ) : (
        <>
          <PageHeading icon={withQRCode ? LuQrCode : undefined} title={heading(title)}>
            {heading(subtitle)}
          </PageHeading>
          {children}
        </>
      )}
      <InvalidQRDialog open={shown.kind === 'invalid'} onConfirm={close} onClose={close} />
      <QRNotFoundDialog open={shown.kind === 'notFound'} onClose={closeNotFound} />
      <QRLookupErrorDialog open={shown.kind === 'lookupError'} onClose={close} />
      <QRAlreadyReadDialog
        open={!!alreadyRead}
        entity={alreadyRead?.material}
        label={alreadyRead?.material.entity ?? entity.toLowerCase()}
        title={readTexts.title}
        description={readTexts.description}
        onClose={closeAlreadyRead}
      />
    </Flex>
  );
}
