// The one import point of the foundation for every feature folder.
export * from './native';
export * from './settings';
export * from './session-storage';
export * from './graphql';
export * from './session';
export * from './fragments';
export * from './enums';
export * from './i18n';
export * from './text';
export * from './RichText';
export * from './dates';
export * from './dateLocale';
export * from './navigation';
export * from './images';
export * from './theme';
export * from './routes';
export * from './ScreensAhead';
