import { Field as ArkField } from '@ark-ui/react/field';
import { createStyleContext, styled } from 'styled-system/jsx';
import { field, input } from 'styled-system/recipes';

const { withProvider, withContext } = createStyleContext(field);

/** A labelled field: Ark ties the label, the input and the messages together (ids, invalid state). */
export const Field = {
  Root: withProvider(ArkField.Root, 'root'),
  Label: withContext(ArkField.Label, 'label'),
  RequiredIndicator: withContext(ArkField.RequiredIndicator, 'requiredIndicator'),
  HelperText: withContext(ArkField.HelperText, 'helperText'),
  ErrorText: withContext(ArkField.ErrorText, 'errorText'),
};

export const Input = styled(ArkField.Input, input);
