import { useEffect } from 'react';
import { useFormState, type Control } from 'react-hook-form';
import { Flex, type FlexProps } from 'styled-system/jsx';
import { useFormContext } from '../form/FormContext';
import { useStepperContext } from './StepperContext';

export function StepFormGate({ children, ...props }: FlexProps) {
  const { form } = useFormContext();
  const { trigger } = form;

  useEffect(() => {
    void trigger();
  }, [trigger]);

  return (
    <Flex direction="column" w="full" h="full" gap="6" {...props}>
      <NextGate control={form.control} />
      {children}
    </Flex>
  );
}

/**
 * The next button follows the form's validity through a subscription of its own: the form reports
 * it at every key, and only this, drawing nothing, is drawn again for it.
 */
function NextGate({ control }: { control: Control }) {
  const { setIsNextButtonDisabled } = useStepperContext();
  const { isValid } = useFormState({ control });
  useEffect(() => setIsNextButtonDisabled(!isValid), [isValid, setIsNextButtonDisabled]);
  return null;
}
