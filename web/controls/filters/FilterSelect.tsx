import { Box, NativeSelect, Text } from '@web/foundation/ui';
import { T } from '@web/foundation';
import { useFormContext } from '../form/FormContext';
import type { Option } from '../form/schema';

export interface FilterSelectProps {
  name: string;
  label?: string;
  placeholder?: string;
  options: Option[];
  defaultValue?: Option['value'];
  onChange?: (option: Option) => void;
}

export function FilterSelect({ name, label, placeholder, options, defaultValue, onChange }: FilterSelectProps) {
  const { form } = useFormContext();
  const current = (form.watch(name) as Option | undefined)?.value ?? defaultValue;
  return (
    <Box w="full" data-field={name}>
      <Text fontSize="xl" mb="2">
        {T(`label:${label ?? name}`)}:
      </Text>
      <NativeSelect.Root size="lg">
        <NativeSelect.Field
          name={name}
          h="16"
          rounded="xl"
          fontSize="xl"
          value={current === undefined ? '' : String(current)}
          onChange={(event) => {
            const option = options.find((entry) => String(entry.value) === event.target.value);
            if (!option) return;
            form.setValue(name, option, { shouldValidate: true, shouldDirty: true });
            onChange?.(option);
          }}
        >
          <option value="" disabled hidden>
            {placeholder}
          </option>
          {options.map((option) => (
            <option key={String(option.value)} value={String(option.value)}>
              {option.label}
            </option>
          ))}
        </NativeSelect.Field>
        <NativeSelect.Indicator />
      </NativeSelect.Root>
    </Box>
  );
}
