import { useEffect } from 'react';
import { Flex, type FlexProps } from 'styled-system/jsx';
import { useFormContext } from '../form/FormContext';
import { useStepperContext } from './StepperContext';

export function StepFormGate({ children, ...props }: FlexProps) {
  const { form } = useFormContext();
  const { setIsNextButtonDisabled } = useStepperContext();
  const { trigger } = form;
  const isValid = form.formState.isValid;

  useEffect(() => {
    void trigger();
  }, [trigger]);

  useEffect(() => setIsNextButtonDisabled(!isValid), [isValid, setIsNextButtonDisabled]);

  return (
    <Flex direction="column" w="full" h="full" gap="6" {...props}>
      {children}
    </Flex>
  );
}
