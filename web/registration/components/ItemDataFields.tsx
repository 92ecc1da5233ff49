import { Flex } from '@web/foundation/ui';
import {
  ArsenalTypesDocument,
  AutocompleteField,
  DoctorNamesDocument,
  ItemNamesDocument,
  ItemTypesDocument,
  LookupSelect,
  SterilizationTypesDocument,
  SuppliersDocument,
  TextAreaField,
} from '@web/controls';
import { T } from '@web/foundation';

export const DESCRIPTION_MAX_LENGTH = 400;

const lower = (key: string) => T(key).toLowerCase();

export function ItemDataFields() {
  return (
    <Flex direction="column" gap="5" w="full" px="8" data-item-fields>
      <AutocompleteField
        name="name"
        query={ItemNamesDocument}
        label={T('label:itemName')}
        placeholder={T('label:itemName')}
      />
      <LookupSelect
        name="itemType"
        query={ItemTypesDocument}
        label={T('label:itemType')}
        placeholder={T('placeholder:selectType', { article: T('label:article:masc'), entity: lower('label:itemType') })}
      />
      <LookupSelect
        name="arsenalType"
        query={ArsenalTypesDocument}
        label={T('label:arsenalType')}
        placeholder={T('placeholder:selectType', {
          article: T('label:article:masc'),
          entity: lower('label:arsenalType'),
        })}
      />
      <AutocompleteField
        name="supplier"
        query={SuppliersDocument}
        label={T('label:supplier')}
        placeholder={T('placeholder:name', { entity: lower('label:supplier') })}
      />
      <LookupSelect
        name="sterilizationType"
        query={SterilizationTypesDocument}
        label={T('label:sterilizationType')}
        placeholder={T('placeholder:selectType', {
          article: T('label:article:masc'),
          entity: lower('label:sterilizationType'),
        })}
      />
      <AutocompleteField
        name="doctor"
        query={DoctorNamesDocument}
        label={T('label:doctor')}
        placeholder={T('placeholder:insertName', { entity: lower('label:doctor') })}
      />
      <TextAreaField
        name="description"
        label={T('label:observation')}
        placeholder={T('placeholder:observationHint')}
        maxLength={DESCRIPTION_MAX_LENGTH}
        rows={6}
        resize="none"
        required={false}
      />
    </Flex>
  );
}
