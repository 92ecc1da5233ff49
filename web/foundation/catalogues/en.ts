// The texts and calendar words of one language other than the fallback: a script of their own, loaded only when chosen.
import { resourcesFromModules } from './resources';

export default resourcesFromModules(import.meta.glob('../../../locales/en/*.json', { eager: true }));
export { enUS as dateLocale } from 'date-fns/locale/en-US';
