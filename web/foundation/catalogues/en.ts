// The first texts and the calendar words of one language other than the fallback: a script of their
// own, loaded only when chosen. The other namespaces are in later-en.ts.
import { resourcesFromModules } from './resources';

export default resourcesFromModules(
  import.meta.glob(
    '../../../locales/en/{action,auth,common,entity,error,label,language,placeholder,response,validation}.json',
    { eager: true, import: 'default' },
  ),
);
export { enUS as dateLocale } from 'date-fns/locale/en-US';
