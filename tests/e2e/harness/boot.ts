import { fixDateLocale, initTranslation } from '@web/foundation';

initTranslation();
fixDateLocale();
