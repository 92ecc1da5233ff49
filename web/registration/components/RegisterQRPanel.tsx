import { styled } from 'styled-system/jsx';
import { Button, Flex, Spinner, Text } from '@web/foundation/ui';
import { useCallback, useEffect, useRef, useState } from 'react';
import { LuQrCode } from 'react-icons/lu';
import {
  InvalidQRDialog,
  QRAlreadyReadDialog,
  isMaterialCode,
  useConsultBarcode,
  useFormContext,
  useQRCodeReader,
  type ConsultResult,
} from '@web/controls';
import { EntityType, lowerFirst, pageLocation, T } from '@web/foundation';
import { LabeledDivider, PageHeading } from '@web/frame';
import type { ItemFormValues, KitFormValues, KitItemFormValues } from '../forms/schemas';

export interface RegisterQRPanelProps {
  title?: string;
  entity: EntityType;
  fieldName: string;
  currentQRCode?: string | null;
  withoutQRCodeLabel?: string;
  checkIsValidQRCode?: boolean;
  continueWithoutQRCode?: () => void;
  onCloseExistingItemDialog?: () => void;
  onReadQRCode?: (code: string) => void;
}

// Codes that only say the code is unknown: the code is free.
const FREE_CODES = ['UNEXISTING_QR_CODE', 'NOT_FOUND'];

type Existing = Partial<ConsultResult> & { entity: string };

/** The index of the entry a kit item's field path points at ("kitItems.3.barcode"). */
function entryIndexOf(fieldName: string): number | undefined {
  const match = /^kitItems\.(\d+)\./.exec(fieldName);
  return match ? Number(match[1]) : undefined;
}

export function RegisterQRPanel({
  title,
  entity,
  fieldName,
  currentQRCode,
  withoutQRCodeLabel,
  checkIsValidQRCode,
  continueWithoutQRCode,
  onCloseExistingItemDialog,
  onReadQRCode,
}: RegisterQRPanelProps) {
  const { form, isRestoredForm } = useFormContext<KitFormValues & ItemFormValues>();
  const { qrCode, resetQRCode } = useQRCodeReader();
  const consult = useConsultBarcode({ gcTime: 0 });
  const [invalid, setInvalid] = useState(false);
  const [existing, setExisting] = useState<Existing>();
  const [checking, setChecking] = useState(false);
  const handled = useRef<string | undefined>(undefined);

  const accept = useCallback(
    (code: string) => {
      form.setValue(fieldName as never, code as never, { shouldValidate: true });
      onReadQRCode?.(code);
    },
    [form, fieldName, onReadQRCode],
  );

  const check = useCallback(
    (code: string) => {
      if (code === currentQRCode && !isRestoredForm) return accept(code);
      const values = form.getValues();
      if (entity === EntityType.ITEM) {
        const linked = (values.linkedItems ?? []).find((entry) => entry.barcode === code);
        if (linked) return setExisting({ name: linked.name, photo: linked.photo, entity: EntityType.ITEM });
      }
      if (entity === EntityType.KIT_ITEM) {
        if (values.barcode === code)
          return setExisting({ name: values.name, photo: values.photo, entity: EntityType.KIT });
        const own = entryIndexOf(fieldName);
        const ownCode = own === undefined ? undefined : values.kitItems?.[own]?.barcode;
        const taken = (values.kitItems ?? []).find(
          (entry: KitItemFormValues, index) => entry.isFinished && entry.barcode === code && index !== own,
        );
        if (taken && code !== ownCode)
          return setExisting({ name: taken.name, photo: taken.photo, entity: EntityType.KIT_ITEM });
      }
      setChecking(true);
      consult.mutate(
        { barcode: code },
        {
          onSuccess: (material) => {
            setChecking(false);
            if (material) setExisting({ ...material, entity: material.entity ?? entity });
            else accept(code);
          },
          onError: (error) => {
            setChecking(false);
            // The server naming the code as taken is never read as free, even without the material.
            if (error.code === 'EXISTING_QR_CODE') return setExisting({ name: code, entity });
            if (!FREE_CODES.includes(error.code ?? '')) console.error(error);
            accept(code);
          },
        },
      );
    },
    [accept, consult, currentQRCode, entity, fieldName, form, isRestoredForm],
  );

  useEffect(() => {
    if (!qrCode || handled.current === qrCode) return;
    handled.current = qrCode;
    if (checkIsValidQRCode && !isMaterialCode(qrCode)) {
      setInvalid(true);
      return;
    }
    check(qrCode);
  }, [qrCode, checkIsValidQRCode, check]);

  const release = () => {
    handled.current = undefined;
    resetQRCode();
  };

  const closeExisting = () => {
    setExisting(undefined);
    if (entity === EntityType.ITEM) return release();
    if (!onCloseExistingItemDialog) return pageLocation.reload();
    release();
    onCloseExistingItemDialog();
  };

  const text =
    entity === EntityType.KIT_ITEM
      ? T('qrcode:instructions:toRegister', { entity: 'item' })
      : T('qrcode:instructions:toLink', { entity: T(`entity:${lowerFirst(entity)}`) });

  return (
    <Flex direction="column" align="center" gap="8" py="8" w="full" data-register-qr={fieldName}>
      <PageHeading icon={LuQrCode} variant="indigo" title={title ?? T('qrcode:read')}>
        {text}
      </PageHeading>
      {checking && <Spinner size="xl" data-qr-checking />}
      {!currentQRCode && continueWithoutQRCode && (
        <>
          <Text fontSize="3xl" fontWeight="bold" textTransform="uppercase">
            {T('common:or')}
          </Text>
          <Button size="xl" variant="outline" colorPalette="primary" onClick={continueWithoutQRCode} data-without-qr>
            {withoutQRCodeLabel ?? T('action:registerWithout', { label: T('common:qrCode') })}
          </Button>
        </>
      )}
      {currentQRCode && (
        <>
          <LabeledDivider>{T('common:or')}</LabeledDivider>
          <styled.button
            type="button"
            rounded="xl"
            borderWidth="2px"
            borderColor="primary.500"
            px="10"
            py="6"
            textAlign="center"
            onClick={() => check(currentQRCode)}
            data-continue-with-qr
          >
            <Text fontSize="2xl" fontWeight="bold">
              {T('action:continueWith', { label: T('common:qrCode') })}
            </Text>
            <Flex align="center" justify="center" gap="2" mt="2">
              <LuQrCode />
              <Text>{currentQRCode}</Text>
            </Flex>
          </styled.button>
        </>
      )}
      <InvalidQRDialog open={invalid} />
      <QRAlreadyReadDialog
        open={Boolean(existing)}
        entity={existing}
        label={existing ? T(`entity:${lowerFirst(existing.entity)}`) : undefined}
        onClose={closeExisting}
      />
    </Flex>
  );
}
