import { Field as ArkField } from '@ark-ui/react/field';
import { createStyleContext, styled } from 'styled-system/jsx';
import { field, input } from 'styled-system/recipes';

const { withProvider, withContext } = /* @__PURE__ */ createStyleContext(field);

/** A labelled field: Ark ties the label, the input and the messages together (ids, invalid state). */
export const Field = {
  Root: /* @__PURE__ */ withProvider(ArkField.Root, 'root'),
  Label: /* @__PURE__ */ withContext(ArkField.Label, 'label'),
  RequiredIndicator: /* @__PURE__ */ withContext(ArkField.RequiredIndicator, 'requiredIndicator'),
  HelperText: /* @__PURE__ */ withContext(ArkField.HelperText, 'helperText'),
  ErrorText: /* @__PURE__ */ withContext(ArkField.ErrorText, 'errorText'),
};

export const Input = /* @__PURE__ */ styled(ArkField.Input, input);
