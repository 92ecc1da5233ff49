import { Flex } from '@web/foundation/ui';
import { useWatch } from 'react-hook-form';
import {
  AutocompleteField,
  CheckboxCard,
  ItemNamesDocument,
  ItemTypesDocument,
  LookupSelect,
  PackageTypesDocument,
  TextField,
  useFormContext,
} from '@web/controls';
import { isVestraClient, T } from '@web/foundation';

export function KitItemEntryFields({ fieldName }: { fieldName: string }) {
  const { form } = useFormContext();
  const isPackage = Boolean(useWatch({ control: form.control, name: `${fieldName}.isPackage` as never }));
  const placeholder = T('placeholder:selectType', {
    article: T('label:article:masc'),
    entity: T('common:type').toLowerCase(),
  });
  return (
    <Flex direction="column" gap="5" w="full" px="8" data-entry-fields={fieldName}>
      <AutocompleteField
        name={`${fieldName}.name`}
        query={ItemNamesDocument}
        label={T('label:itemName')}
        placeholder={T('label:itemName')}
      />
      <TextField
        name={`${fieldName}.shortName`}
        label={T('label:shortName')}
        placeholder={T('label:shortNameItem')}
        required={!isVestraClient()}
      />
      <CheckboxCard
        colorPalette="green"
        checked={isPackage}
        inputProps={{ name: `${fieldName}.isPackage` }}
        onCheckedChange={(checked) => {
          form.setValue(`${fieldName}.isPackage` as never, checked as never);
          void form.trigger(fieldName as never);
        }}
      >
        {T('placeholder:isPackage')}
      </CheckboxCard>
      {isPackage ? (
        <LookupSelect
          key="package"
          name={`${fieldName}.packageType`}
          query={PackageTypesDocument}
          label={T('label:packageType')}
          placeholder={placeholder}
        />
      ) : (
        <LookupSelect
          key="item"
          name={`${fieldName}.itemType`}
          query={ItemTypesDocument}
          label={T('label:itemType')}
          placeholder={placeholder}
        />
      )}
    </Flex>
  );
}
