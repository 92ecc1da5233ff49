// Steps 1 to 3 of the boot, run while the script loads: load-time values, translation, date locale.
import { repairLocalSettings } from './native';
import { loadedEnvironment } from './settings';
import { fixDateLocale } from './dateLocale';
import { i18n, initTranslation, loadLanguage } from './i18n';

initTranslation();
fixDateLocale();
/** Settles once the chosen language's texts are in; a language that cannot load leaves the fallback's. */
export const translationReady: Promise<void> = loadLanguage(i18n.language)
  .catch((error: unknown) => {
    console.error('Failed to load the texts of the chosen language:', error);
  })
  .then(() => fixDateLocale());
// The load-time values have been read (and logged) above; a damaged store is dropped for the next load.
repairLocalSettings();

export { loadedEnvironment };
