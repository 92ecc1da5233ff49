import { i18n, LANGUAGE_KEY, loadLanguage, T, useNavigation } from '@web/foundation';
import { Menu, Portal } from '@web/foundation/ui';
import type { ReactElement } from 'react';

const entries = [
  { code: 'pt', key: 'language:portuguese' },
  { code: 'en', key: 'language:english' },
  { code: 'es', key: 'language:spanish' },
] as const;

/** The language list, opened as soon as it has loaded: the press that loaded it asked for it. */
export default function LanguageMenu({ trigger }: { trigger: ReactElement }) {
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
    <Menu.Root defaultOpen>
      <Menu.Trigger asChild>{trigger}</Menu.Trigger>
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
