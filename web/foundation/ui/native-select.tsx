import { Field as ArkField, useFieldContext } from '@ark-ui/react/field';
import { createContext, forwardRef, useContext, type ComponentProps, type ReactNode } from 'react';
import { LuChevronDown } from 'react-icons/lu';
import { createStyleContext } from 'styled-system/jsx';
import { nativeSelect } from 'styled-system/recipes';

const { withProvider, withContext } = /* @__PURE__ */ createStyleContext(nativeSelect);

const RootBase = /* @__PURE__ */ withProvider('div', 'root');
const FieldBase = /* @__PURE__ */ withContext(ArkField.Select, 'field');
const IndicatorBase = /* @__PURE__ */ withContext('div', 'indicator');

// The root's state, for the select and its arrow; a surrounding field's state comes first.
const State = createContext<{ disabled?: boolean; invalid?: boolean }>({});
const useState = () => {
  const field = useFieldContext();
  const own = useContext(State);
  return { disabled: Boolean(field?.disabled ?? own.disabled), invalid: Boolean(field?.invalid ?? own.invalid) };
};
const flag = (on: boolean) => (on ? '' : undefined);

type RootProps = ComponentProps<typeof RootBase> & { disabled?: boolean; invalid?: boolean };

const Root = forwardRef<HTMLDivElement, RootProps>(function NativeSelectRoot({ disabled, invalid, ...props }, ref) {
  return (
    <State.Provider value={{ disabled, invalid }}>
      <RootBase ref={ref} {...props} />
    </State.Provider>
  );
});

type FieldProps = ComponentProps<typeof FieldBase> & { placeholder?: ReactNode };

/** The browser's own select: its list is the system's, which a gloved finger handles well. */
const Field = forwardRef<HTMLSelectElement, FieldProps>(function NativeSelectField(
  { placeholder, children, ...props },
  ref,
) {
  const { disabled, invalid } = useState();
  return (
    <FieldBase ref={ref} disabled={disabled} data-invalid={flag(invalid)} {...props}>
      {placeholder && <option value="">{placeholder}</option>}
      {children}
    </FieldBase>
  );
});

function Indicator({ children, ...props }: ComponentProps<typeof IndicatorBase>) {
  const { disabled, invalid } = useState();
  return (
    <IndicatorBase data-disabled={flag(disabled)} data-invalid={flag(invalid)} {...props}>
      {children ?? <LuChevronDown />}
    </IndicatorBase>
  );
}

export const NativeSelect = { Root, Field, Indicator };
