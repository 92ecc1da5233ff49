import { fixDateLocale, i18n, initTranslation, loadAllTexts, loadLanguage } from '@web/foundation';

initTranslation();
fixDateLocale();

/** Settles once the stored language's texts are in, every namespace: the controls are drawn from any of them. */
export const translationReady: Promise<void> = loadLanguage(i18n.language)
  .then(loadAllTexts)
  .then(() => fixDateLocale());
