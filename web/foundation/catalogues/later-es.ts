// The namespaces of one language after the first ones (START_NAMESPACES): loaded beside the screens past sign-in.
import { resourcesFromModules } from './resources';

export default resourcesFromModules(
  import.meta.glob(
    [
      '../../../locales/es/*.json',
      '!../../../locales/es/{action,auth,common,entity,error,label,language,placeholder,response,validation}.json',
    ],
    { eager: true, import: 'default' },
  ),
);
