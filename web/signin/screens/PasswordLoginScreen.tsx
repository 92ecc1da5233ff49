import {
  isWithoutAnswer,
  pageLocation,
  readNativeSettings,
  T,
  useNavigation,
  useSessionContext,
  type KioskSettings,
} from '@web/foundation';
import { DeferredErrorDialog, KioskNameTag, LabeledDivider } from '@web/frame';
// Deep imports: the first screen's script carries only the form and the components it draws, not every
// control (nor the language menu, which loads on its first press).
import { Button } from '@web/foundation/ui/button';
import { Heading, Icon, Text } from '@web/foundation/ui/typography';
import { FormContainer } from '@web/controls/form/FormContainer';
import { PasswordField, TextField } from '@web/controls/form/fields';
import { labeledSchema } from '@web/controls/form/schema';
import { useEffect, useMemo, useRef, useState } from 'react';
import { Flex } from 'styled-system/jsx';
import type { UseFormReturn } from 'react-hook-form';
import { LuScanFace } from 'react-icons/lu';
import { string } from 'yup';
import { useLogin, type UserAuthInput } from '../api/login';
import { LanguageSelector } from '../components/LanguageSelector';
import { toResponseKey } from '../responseKey';

// On a screen shorter than the portrait terminal the whole form has to fit the first view (the
// `_shortScreen` styles below).
const tightDivider = { _shortScreen: { my: '1' } };
const tightDividerText = { _shortScreen: { fontSize: '2xl' } };

interface LoginValues {
  username: string;
  password: string;
}

/** Leaves for the first-access flow or the home screen once the session has the user and the settings. */
function useLeaveWhenSignedIn() {
  const { authUser, quarnConfig } = useSessionContext();
  useEffect(() => {
    if (!authUser || !quarnConfig) return;
    pageLocation.assign(authUser.user?.isFirstAccess ? '/first-access' : '/home');
  }, [authUser, quarnConfig]);
}

export function PasswordLoginScreen() {
  const { setAuthUser } = useSessionContext();
  const { navigate } = useNavigation();
  const login = useLogin();
  const [settingsUnreadable, setSettingsUnreadable] = useState(false);
  const [failure, setFailure] = useState<string>();
  // From the first press until the screen leaves: a second press, or one while the settings still
  // load after a sign-in that succeeded, sends no second Login.
  const busy = useRef(false);
  const [signedIn, setSignedIn] = useState(false);
  const schema = useMemo(() => labeledSchema({ username: string().required(), password: string().required() }), []);
  useLeaveWhenSignedIn();

  const signIn = async ({ username, password }: LoginValues, form: UseFormReturn<LoginValues>) => {
    // The keyboard's Enter submits too: one sign-in at a time.
    if (busy.current) return;
    busy.current = true;
    setFailure(undefined);
    let settings: KioskSettings;
    try {
      settings = await readNativeSettings();
    } catch {
      // Without the settings file the kiosk cannot say where it stands: tell the user rather than stay silent.
      setSettingsUnreadable(true);
      busy.current = false;
      return;
    }
    const input: UserAuthInput = { username, password };
    const locationId = settings.locationId as UserAuthInput['locationId'] | undefined;
    if (locationId !== undefined) input.locationId = locationId;
    try {
      setAuthUser(await login.mutateAsync({ input }));
      setSignedIn(true);
    } catch (error) {
      busy.current = false;
      if (isWithoutAnswer(error)) {
        // Said once, for the whole form: a server that did not answer is no wrong password.
        setFailure(T('auth:serverUnreachable'));
      } else {
        // The server's refusal stands under both fields.
        const message = toResponseKey((error as { message?: string })?.message ?? 'Unknown error');
        form.setError('username', { type: 'server', message });
        form.setError('password', { type: 'server', message });
      }
      form.setFocus('password');
    }
  };

  return (
    <Flex
      direction="column"
      gap={{ base: '8', lg: '16', xl: '8' }}
      w={{ base: 'full', xl: '9/12' }}
      px={{ base: '20', lg: '40' }}
      pt={{ base: '60', lg: '64' }}
      _shortScreen={{ gap: '2', pt: '4' }}
      data-screen="password-login"
    >
      {/* On a short screen the language choice stands on the title's line, not on a line of its own. */}
      <Flex
        direction="column"
        gap="inherit"
        _shortScreen={{ flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' }}
      >
        <LanguageSelector />
        <KioskNameTag />
        <Heading
          as="h1"
          fontSize={{ base: '5xl', lg: '6xl', xl: '4xl' }}
          lineHeight="tall"
          fontWeight="normal"
          _shortScreen={{ fontSize: { base: '3xl', xl: '4xl' }, lineHeight: 'short' }}
        >
          {T('auth:signIn')}
        </Heading>
      </Flex>
      <Button
        w="full"
        shadow="md"
        variant="outline"
        size="2xl"
        fontSize={{ base: '2xl', lg: '3xl', xl: 'xl' }}
        py={{ base: '8', lg: '12', xl: '8' }}
        h="auto"
        flexDirection={{ base: 'row', lg: 'column-reverse', xl: 'row' }}
        gap="4"
        _shortScreen={{ fontSize: 'xl', py: '3' }}
        onClick={() => navigate('/login/face-scan')}
        data-face-sign-in
      >
        <Icon boxSize="2.5rem">
          <LuScanFace />
        </Icon>
        {T('auth:facialRecognition')}
      </Button>
      <LabeledDivider css={tightDivider} textCss={tightDividerText}>
        {T('or')}
      </LabeledDivider>
      <FormContainer<LoginValues> formSchema={schema} defaultValues={{ username: '', password: '' }} onSubmit={signIn}>
        <Flex direction="column" gap="8" _shortScreen={{ gap: '2' }}>
          <TextField name="username" required={false} placeholder={T('placeholder:insertUsername').toUpperCase()} />
          <PasswordField name="password" required={false} placeholder={T('placeholder:insertPassword').toUpperCase()} />
          {failure !== undefined && (
            // A long server text is cut to a few lines: the button stays in view.
            <Text
              role="alert"
              color="red.600"
              fontSize={{ base: '2xl', xl: 'lg' }}
              lineClamp={3}
              wordBreak="break-word"
              data-sign-in-failure
            >
              {failure}
            </Text>
          )}
          <Button
            type="submit"
            w="full"
            size="2xl"
            fontSize={{ base: '2xl', lg: '3xl', xl: 'xl' }}
            py={{ base: '8', lg: '12', xl: '8' }}
            h="auto"
            _shortScreen={{ fontSize: 'xl', py: '3' }}
            loading={login.isPending || signedIn}
            disabled={login.isPending || signedIn}
          >
            {T('auth:signIn')}
          </Button>
        </Flex>
      </FormContainer>
      {/* Its code loads once the screen has drawn: the screen comes with the page, the dialog seldom shows. */}
      <DeferredErrorDialog
        open={settingsUnreadable}
        message="contactSupport"
        noCloseButton
        noBackIcon
        onClose={() => setSettingsUnreadable(false)}
        onConfirm={() => setSettingsUnreadable(false)}
      />
    </Flex>
  );
}
