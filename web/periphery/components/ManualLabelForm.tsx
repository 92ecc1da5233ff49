import { Flex } from 'styled-system/jsx';
import { AutocompleteField, TextAreaField, useFormContext, type LookupDocument } from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { BackBar, FooterButtons, PrimaryButton, SecondaryButton } from '@web/frame';
import { ManualLabelEntitiesDocument } from '../api/manualLabelEntities';
import { OBSERVATION_MAX_LENGTH, type ManualLabelValues } from './manualLabelSchema';

export function ManualLabelForm({ pending }: { pending: boolean }) {
  const { form } = useFormContext<ManualLabelValues>();
  const { goToHome } = useNavigation();
  const entityName = form.watch('entityName');
  return (
    <Flex direction="column" minH="full" flex="1" w="full" data-manual-label-form>
      <BackBar title={T('qrcode:manualLabel:title')} goHome />
      <Flex direction="column" gap="8" flex="1" px="8">
        <AutocompleteField
          name="entityName"
          query={ManualLabelEntitiesDocument as LookupDocument}
          label="selectMaterial"
          placeholder={T('qrcode:manualLabel:selectMaterial')}
        />
        <TextAreaField
          name="observation"
          label="observation"
          required={false}
          placeholder={T('qrcode:manualLabel:observationPlaceholder')}
          maxLength={OBSERVATION_MAX_LENGTH}
          rows={3}
        />
      </Flex>
      <FooterButtons position="sticky" bottom="0" bg="white" data-footer>
        <SecondaryButton onClick={goToHome}>{T('action:cancel')}</SecondaryButton>
        <PrimaryButton type="submit" disabled={!entityName || pending} loading={pending}>
          {T('action:advance')}
        </PrimaryButton>
      </FooterButtons>
    </Flex>
  );
}
