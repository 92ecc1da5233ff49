import { fixDateLocale, i18n, initTranslation, loadLanguage } from '@web/foundation';

initTranslation();
fixDateLocale();

/** Settles once the stored language's texts are in, as the kiosk waits for them before its first screen. */
export const translationReady: Promise<void> = loadLanguage(i18n.language).then(() => fixDateLocale());
