import { Button, Menu, Portal } from '@chakra-ui/react';
import { i18n, LANGUAGE_KEY, loadLanguage, shortScreen, T, useNavigation } from '@web/foundation';
import { useTranslation } from 'react-i18next';
import { LuGlobe } from 'react-icons/lu';

export const languageShortLabels: Record<string, string> = { pt: 'PT', en: 'EN', es: 'ES' };

const entries = [
  { code: 'pt', key: 'language:portuguese' },
  { code: 'en', key: 'language:english' },
  { code: 'es', key: 'language:spanish' },
] as const;

export function LanguageSelector() {
  useTranslation();
  const { refreshPage } = useNavigation();
  const current = i18n.language;

  const choose = (code: string) => {
    localStorage.setItem(LANGUAGE_KEY, code);
    // Schema messages and every text fixed at load time are built anew in the chosen language.
    void loadLanguage(code)
      .catch((error: unknown) => console.error('Failed to load the texts of the chosen language:', error))
      .then(() => i18n.changeLanguage(code))
      .then(refreshPage);
  };

  return (
    <Menu.Root>
      <Menu.Trigger asChild>
        <Button
          variant="outline"
          size="md"
          alignSelf="flex-end"
          // The theme's padding makes it as tall as a field: a short screen needs those lines for the form.
          css={{ [shortScreen]: { py: '2' } }}
          data-language-button
        >
          <LuGlobe /> {languageShortLabels[current] ?? current.toUpperCase()}
        </Button>
      </Menu.Trigger>
      <Portal>
        <Menu.Positioner>
          <Menu.Content>
            <Menu.RadioItemGroup value={current} onValueChange={(details) => choose(details.value)}>
              {entries.map((entry) => (
                <Menu.RadioItem key={entry.code} value={entry.code}>
                  {T(entry.key)}
                  <Menu.ItemIndicator />
                </Menu.RadioItem>
              ))}
            </Menu.RadioItemGroup>
          </Menu.Content>
        </Menu.Positioner>
      </Portal>
    </Menu.Root>
  );
}
