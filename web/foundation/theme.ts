import { themeColors } from './ui/theme/colors';

export { themeColors };

/**
 * Screens less tall than the portrait terminal (the landscape panel, the window): where the tall
 * layouts' own sizes cannot all hold, the screens tighten under this condition instead.
 */
export const shortScreen = '@media screen and (max-height: 1079px)';
