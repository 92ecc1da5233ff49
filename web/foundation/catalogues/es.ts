// The first texts and the calendar words of one language other than the fallback: a script of their
// own, loaded only when chosen. The other namespaces are in later-es.ts.
import { resourcesFromModules } from './resources';

export default resourcesFromModules(
  import.meta.glob(
    '../../../locales/es/{action,auth,common,entity,error,label,language,placeholder,response,validation}.json',
    { eager: true, import: 'default' },
  ),
);
export { es as dateLocale } from 'date-fns/locale/es';
