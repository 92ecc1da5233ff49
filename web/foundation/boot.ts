// Steps 1 to 3 of the boot, run while the script loads: load-time values, translation, date locale.
import { repairLocalSettings } from './native';
import { loadedEnvironment } from './settings';
import { fixDateLocale } from './dates';
import { initTranslation } from './i18n';

initTranslation();
fixDateLocale();
// The load-time values have been read (and logged) above; a damaged store is dropped for the next load.
repairLocalSettings();

export { loadedEnvironment };
