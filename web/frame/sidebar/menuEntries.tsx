import { T } from '@web/foundation';
import {
  LuArchive,
  LuArrowBigDownDash,
  LuArrowDownToLine,
  LuArrowUpFromLine,
  LuBoxes,
  LuCalendarDays,
  LuCircleHelp,
  LuHeadphones,
  LuHistory,
  LuHouse,
  LuLink,
  LuList,
  LuListChecks,
  LuLogOut,
  LuMapPin,
  LuMicrowave,
  LuPlus,
  LuQrCode,
  LuScanQrCode,
  LuSettings,
  LuSquarePlus,
  LuStethoscope,
  LuUser,
  LuWashingMachine,
} from 'react-icons/lu';
import { isMenuAllowed, type ProfileModule } from './isMenuAllowed';
import type { SidebarEntryProps } from './SidebarEntry';

export type MenuItem = SidebarEntryProps | 'divider';

export interface MenuActions {
  goHome: () => void;
  logout: () => void;
}

/** The side menu in the order shown; entries without a target never draw. */
export function menuEntries({ goHome, logout }: MenuActions): MenuItem[] {
  return [
    { title: T('sidebar:home'), icon: LuHouse, url: '/home', onClick: goHome },
    {
      title: T('sidebar:register'),
      icon: LuPlus,
      url: '/register',
      submenus: [
        { title: T('sidebar:addKit'), icon: LuArchive, url: '/kit' },
        { title: T('sidebar:addItem'), icon: LuStethoscope, url: '/item' },
      ],
    },
    {
      title: T('sidebar:arsenal'),
      icon: LuArchive,
      submenus: [
        { title: T('sidebar:kits'), icon: LuArchive, url: '/stock-list/kits' },
        { title: T('sidebar:kits'), icon: LuArchive, url: '/stock-list-light/kits' },
        { title: T('sidebar:items'), icon: LuStethoscope, url: '/stock-list/items' },
        { title: T('sidebar:items'), icon: LuStethoscope, url: '/stock-list-light/items' },
        { title: T('sidebar:input'), icon: LuArrowDownToLine, url: '/stock-input' },
        { title: T('sidebar:output'), icon: LuArrowUpFromLine, url: '/stock-output' },
      ],
    },
    {
      title: T('sidebar:inspection:title'),
      icon: LuQrCode,
      submenus: [
        { title: T('sidebar:inspection:light'), icon: LuArchive, url: '/inspection-light' },
        { title: T('sidebar:inspection:full'), icon: LuStethoscope, url: '/inspection-full' },
        { title: T('sidebar:inspection:batch'), icon: LuBoxes, url: '/inspection-batch' },
        { title: T('sidebar:inspection:qrcode'), icon: LuScanQrCode, url: '/inspection-qrcode' },
        { title: T('sidebar:inspection:manual'), icon: LuQrCode, url: '/manual-label' },
      ],
    },
    { title: T('sidebar:calendar'), icon: LuCalendarDays, url: '/surgery/schedule' },
    { title: T('sidebar:receipt'), icon: LuArrowBigDownDash, url: '/surgery-center' },
    { title: T('sidebar:upcomingSurgeries'), icon: LuSquarePlus, url: '/surgery-room' },
    { title: T('sidebar:query'), icon: LuQrCode, url: '/stock-view' },
    {
      title: T('sidebar:equipment:title'),
      icon: LuMicrowave,
      submenus: [
        { title: T('sidebar:equipment:register'), icon: LuPlus, url: '/equipment/register' },
        { title: T('sidebar:equipment:title'), icon: LuList, url: '/equipment' },
        { title: T('sidebar:equipment:link'), icon: LuLink, url: '/equipment/link-select-view' },
        { title: T('sidebar:equipment:history'), icon: LuHistory, url: '/equipment/history' },
      ],
    },
    { title: T('sidebar:purgeCME'), icon: LuWashingMachine, url: '/purge-cme' },
    'divider',
    { title: T('sidebar:myData'), icon: LuUser },
    { title: T('sidebar:whereAmI'), icon: LuMapPin },
    { title: T('sidebar:configurations'), icon: LuSettings, url: '/configuration', isAllowedMenu: true },
    { title: T('sidebar:help'), icon: LuCircleHelp },
    { title: T('sidebar:support'), icon: LuHeadphones, url: '/support', isAllowedMenu: true },
    'divider',
    { title: T('sidebar:compliance'), icon: LuListChecks, url: '/compliance' },
    { title: T('sidebar:logout'), icon: LuLogOut, onClick: logout, isAllowedMenu: true },
  ];
}

/** The screens the side menu leads to for a profile's modules, in the menu's order. */
export function menuPaths(modules: ProfileModule[] | null | undefined): string[] {
  const entries = menuEntries({ goHome: () => undefined, logout: () => undefined });
  return entries.flatMap((entry) => {
    if (entry === 'divider') return [];
    const paths = entry.submenus
      ? entry.submenus.flatMap((submenu) => (submenu.url === undefined ? [] : [`${entry.url ?? ''}${submenu.url}`]))
      : entry.url === undefined
        ? []
        : [entry.url];
    return paths.filter((path) => isMenuAllowed({ path, isAllowedMenu: entry.isAllowedMenu, modules }));
  });
}
