import { Flex } from '@web/foundation/ui';
import {
  ArsenalTypesDocument,
  AutocompleteField,
  DoctorNamesDocument,
  LookupSelect,
  MedicalSpecialtiesDocument,
  SterilizationTypesDocument,
  SuppliersDocument,
  TextAreaField,
  TextField,
} from '@web/controls';
import { T } from '@web/foundation';
import { DESCRIPTION_MAX_LENGTH } from './ItemDataFields';

const lower = (key: string) => T(key).toLowerCase();
const selectPlaceholder = (article: string, key: string) =>
  T('placeholder:selectType', { article: T(`label:article:${article}`), entity: lower(key) });

export function KitDataFields() {
  return (
    <Flex direction="column" gap="5" w="full" px="8" data-kit-fields>
      <TextField
        name="name"
        label={T('label:kitName')}
        placeholder={T('placeholder:insertName', { entity: T('entity:kit') })}
      />
      <AutocompleteField
        name="supplier"
        query={SuppliersDocument}
        label={T('label:supplier')}
        placeholder={T('placeholder:insertName', { entity: lower('label:supplier') })}
      />
      <LookupSelect
        name="sterilizationType"
        query={SterilizationTypesDocument}
        label={T('label:sterilizationType')}
        placeholder={selectPlaceholder('masc', 'label:sterilizationType')}
      />
      <LookupSelect
        name="arsenalType"
        query={ArsenalTypesDocument}
        label={T('label:arsenalType')}
        placeholder={selectPlaceholder('masc', 'label:arsenalType')}
      />
      <AutocompleteField
        name="doctor"
        query={DoctorNamesDocument}
        label={T('label:doctor')}
        placeholder={T('placeholder:insertName', { entity: lower('label:doctor') })}
      />
      <LookupSelect
        name="medicalSpecialty"
        query={MedicalSpecialtiesDocument}
        label={T('label:medicalSpecialty')}
        placeholder={selectPlaceholder('fem', 'label:medicalSpecialty')}
      />
      <TextAreaField
        name="description"
        label={T('label:observation')}
        placeholder={T('placeholder:observationHint')}
        maxLength={DESCRIPTION_MAX_LENGTH}
        rows={6}
        required={false}
      />
    </Flex>
  );
}
