import { T, useNavigation, useSessionContext } from '@web/foundation';
import { Text } from '@web/foundation/ui/typography';
import { AppDialog, PageHeading } from '@web/frame';
import { FormContainer, labeledSchema, PasswordField, PhoneField, TextField, useFormContext } from '@web/controls';
import { useMemo } from 'react';
import { Flex } from 'styled-system/jsx';
import { ref, string } from 'yup';
import { firstAccessPassword, firstAccessStore } from '../firstAccess';

export const PHONE_PATTERN = /^\(\d{2}\) \d{1} \d{4}-\d{4}$/;

interface FirstAccessValues {
  email: string;
  phone: string;
  password: string;
  confirmPassword: string;
  [field: string]: unknown;
}

export function firstAccessSchema() {
  return labeledSchema({
    email: string().required().email(),
    phone: string().required().matches(PHONE_PATTERN, 'Telefone deve ser um número válido'),
    password: string().required(),
    confirmPassword: string()
      .required()
      .oneOf([ref('password')], 'As senhas não conferem'),
  });
}

export function FirstAccessScreen() {
  const { authUser } = useSessionContext();
  const { navigate } = useNavigation();
  const schema = useMemo(firstAccessSchema, []);
  if (!authUser) return null;
  const user = authUser.user;

  const submit = async ({ password, confirmPassword: _confirmation, ...entry }: FirstAccessValues) => {
    firstAccessPassword.hold(password);
    try {
      await firstAccessStore.set(user.id, { ...entry, email: entry.email, phone: entry.phone });
    } catch (error) {
      console.error('The first-access entry could not be stored:', error);
      return;
    }
    navigate('/first-access/face-scan-instructions');
  };

  return (
    <FormContainer<FirstAccessValues>
      formSchema={schema}
      // The sign-in result may leave the contact fields null; the form edits texts.
      defaultValues={{ ...user, email: user.email ?? '', phone: user.phone ?? '' }}
      onSubmit={submit}
    >
      <FirstAccessForm name={user.name} />
    </FormContainer>
  );
}

function FirstAccessForm({ name }: { name: string }) {
  const { submit } = useFormContext();
  const { logout } = useSessionContext();
  return (
    <AppDialog
      open
      withLogo
      noBackIcon
      noCloseIcon
      onClose={logout}
      confirmButtonLabel="continue"
      onConfirm={() => void submit()}
    >
      <Flex direction="column" gap="10" w="full" px="20">
        <PageHeading
          title={
            <>
              {T('welcome')},{' '}
              <Text as="b" fontSize="5xl">
                {name}
              </Text>
            </>
          }
        >
          {T('auth:firstAccessInstructions')}
        </PageHeading>
        <TextField name="email" placeholder={T('placeholder:insertEmail')} />
        <PhoneField name="phone" placeholder="(00) 0 0000-0000" />
        <PasswordField name="password" placeholder={T('placeholder:insertPassword')} />
        <PasswordField name="confirmPassword" placeholder={T('placeholder:insertPassword')} />
      </Flex>
    </AppDialog>
  );
}
