import { i18n } from '@web/foundation';
import { Button, type ButtonProps } from '@web/foundation/ui/button';
import { lazy, Suspense, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { LuGlobe } from 'react-icons/lu';

export const languageShortLabels: Record<string, string> = { pt: 'PT', en: 'EN', es: 'ES' };

// The menu's machinery is loaded on the first press, so the sign-in screen does not wait for it.
const LanguageMenu = lazy(() => import('./LanguageMenu'));

function LanguageButton(props: ButtonProps) {
  const current = i18n.language;
  return (
    <Button
      variant="outline"
      size="md"
      alignSelf="flex-end"
      // The theme's padding makes it as tall as a field: a short screen needs those lines for the form.
      _shortScreen={{ py: '2' }}
      data-language-button
      {...props}
    >
      <LuGlobe /> {languageShortLabels[current] ?? current.toUpperCase()}
    </Button>
  );
}

export function LanguageSelector() {
  useTranslation();
  const [wanted, setWanted] = useState(false);
  if (!wanted) return <LanguageButton onClick={() => setWanted(true)} />;
  return (
    <Suspense fallback={<LanguageButton aria-busy />}>
      <LanguageMenu trigger={<LanguageButton />} />
    </Suspense>
  );
}
