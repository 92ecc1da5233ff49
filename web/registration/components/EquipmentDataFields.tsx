import { Flex } from '@web/foundation/ui';
import { useWatch } from 'react-hook-form';
import {
  blockNonNumericKeys,
  LookupSelect,
  SterilizationTypesDocument,
  TextField,
  useFormContext,
} from '@web/controls';
import { T } from '@web/foundation';
import type { EquipmentFormValues } from '../forms/schemas';

export function EquipmentDataFields() {
  const { form } = useFormContext<EquipmentFormValues>();
  const batches = useWatch({ control: form.control, name: 'equipmentBatches' });
  return (
    <Flex direction="column" gap="5" w="full" px="8" data-equipment-fields>
      <TextField
        name="name"
        label={T('label:equipment')}
        placeholder={T('placeholder:insertName', { entity: T('label:equipment') })}
      />
      <LookupSelect
        name="sterilizationType"
        query={SterilizationTypesDocument}
        label={T('label:sterilizationType')}
        placeholder={T('placeholder:selectType', {
          article: T('label:article:masc'),
          entity: T('common:type').toLowerCase(),
        })}
      />
      <TextField name="license" label={T('label:license')} placeholder={T('placeholder:enterNameOfLicense')} />
      <TextField
        name="lastBatch"
        type="number"
        min={1}
        label={T('common:lastBatch')}
        placeholder={T('placeholder:enterNumberLastBatch')}
        onKeyDown={blockNonNumericKeys}
        disabled={Boolean(batches?.length)}
      />
    </Flex>
  );
}
