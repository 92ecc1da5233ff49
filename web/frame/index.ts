// The one import point of the application frame for every feature folder.
export { AppLayout } from './layout/AppLayout';
export { SignedInGate } from './layout/SignedInGate';
export { PublicLayout } from './layout/PublicLayout';
export { Logo, type LogoProps } from './layout/Logo';

export { isMenuAllowed, type MenuPermissionQuery, type ProfileModule } from './sidebar/isMenuAllowed';
export { menuPaths } from './sidebar/menuEntries';
export { Sidebar } from './sidebar/Sidebar';
export { SidebarEntry, type SidebarEntryProps } from './sidebar/SidebarEntry';

export { AppHeader } from './header/AppHeader';
export { SidebarUserCard } from './header/SidebarUserCard';
export { useClockAndThermometer } from './header/useClockAndThermometer';
export { readAppVersion, useAppVersion } from './header/useAppVersion';
export { readTemperature, type ThermometerData } from './header/thermometer';
export { initialsOf } from './header/UserAvatar';

export { MessageType, messageTypeColors } from './notifications/messageType';
export type { Notification, TemplatePart } from './notifications/types';
export {
  MarkAllNotificationsAsReadDocument,
  NotificationsDocument,
  useMarkAllNotificationsAsRead,
  useNotificationsQuery,
} from './notifications/api/notifications';
export {
  notificationText,
  notificationTitleColor,
  splitLastBadge,
  splitTemplate,
} from './notifications/notificationText';
export { useNotifications } from './notifications/useNotifications';
export { NotificationBell } from './notifications/NotificationBell';
export { NotificationToast } from './notifications/NotificationToast';
export { NotificationMessage } from './notifications/NotificationMessage';

export {
  AppDialog,
  DialogBody,
  DialogButtonBar,
  DialogFrame,
  DialogHeader,
  dialogButtonLook,
  type AppDialogProps,
  type DialogFooterOptions,
} from './dialogs/AppDialog';
export { DialogFooter, DialogFooterLabel } from './dialogs/footerRegistration';
export { cloneIfType } from './dialogs/cloneIfType';
export { ErrorDialog, SuccessDialog, type ResultDialogProps } from './dialogs/ResultDialogs';
export { DeferredErrorDialog, deferredDialog, type DeferredDialog } from './dialogs/deferred';
export { headingVariants, PageHeading, PageTitle, type HeadingVariant } from './dialogs/PageHeading';
export { BackIconButton, CloseIconButton, FooterButtons, PrimaryButton, SecondaryButton } from './dialogs/buttons';
export { LabeledDivider } from './dialogs/LabeledDivider';
export { colorFromText, toggleVariant } from './dialogs/colors';

export { NotFoundPage } from './errors/NotFoundPage';
export { RouteErrorPage } from './errors/RouteErrorPage';

export { KioskNameTag } from './pieces/KioskNameTag';
export { InfoTag, LabelChip, type InfoTagProps } from './pieces/InfoTag';
export { BackBar, type BackBarProps } from './pieces/BackBar';
export { SelectViewCard, type SelectViewCardProps } from './pieces/SelectViewCard';
export { PrintLogo } from './pieces/PrintLogo';
export { colorVariable } from './pieces/colorVariable';
