// The namespaces of one language after the first ones (START_NAMESPACES): loaded beside the screens past sign-in.
// The fallback's calendar words come with them: the sign-in screen shows no date.
import { resourcesFromModules } from './resources';

export default resourcesFromModules(
  import.meta.glob(
    [
      '../../../locales/pt/*.json',
      '!../../../locales/pt/{action,auth,common,entity,error,label,language,placeholder,response,validation}.json',
    ],
    { eager: true, import: 'default' },
  ),
);
export { ptBR as dateLocale } from 'date-fns/locale/pt-BR';
