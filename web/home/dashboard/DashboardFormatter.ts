import { durationText, i18n, localeOf } from '@web/foundation';
import { format } from 'date-fns';
import type { ComponentType } from 'react';
import { LuCalendarClock, LuClock, LuPackage, LuPackageCheck, LuPackageOpen, LuStethoscope } from 'react-icons/lu';
import type { DashboardAnswer } from '../api/dashboard';

export interface DashboardCardsData {
  surgeriesDone: number;
  arsenal: { quantity: number; total: number };
  kitsInSurgery: number;
  kitsInCleaning: number;
  averageTimeInSurgery: string;
  averageTimeInAutoclave: string;
}

export interface DashboardCardDescription {
  id: number;
  name: string;
  title: string;
  description: string;
  quantity?: number;
  total?: number;
  time?: string;
  icon: ComponentType<{ strokeWidth?: number }>;
  iconColor: string;
  squareColor: string;
  cardColor: string;
  url?: string;
}

export interface ChartRow {
  monthWithYear: string;
  year: number;
  success: number;
  failure: number;
}

export interface ChartSeries {
  key: 'success' | 'failure';
  label: string;
  color: string;
}

export const DEFAULT_AUTOCLAVE_MINUTES = 90;

const countOf = (list?: unknown[] | null) => list?.length ?? 0;

export class DashboardFormatter {
  static formatDashboardCardsData(
    answer: DashboardAnswer | null | undefined,
    options: { averageTimeInAutoclave?: number } = {},
  ): DashboardCardsData {
    return {
      surgeriesDone: countOf(answer?.recentSurgeries),
      arsenal: { quantity: answer?.availableKitsCount ?? 0, total: countOf(answer?.totalKits) },
      kitsInSurgery: countOf(answer?.surgeryRoomKits),
      kitsInCleaning: countOf(answer?.cleaningKits),
      averageTimeInSurgery: durationText(answer?.averageSurgeryTimeMinutes ?? 0),
      averageTimeInAutoclave: durationText(options.averageTimeInAutoclave ?? DEFAULT_AUTOCLAVE_MINUTES),
    };
  }

  static createDashboardCards(data: DashboardCardsData | null | undefined): DashboardCardDescription[] {
    if (!data) return [];
    const keys = (name: string) => ({
      name,
      title: `dashboard:${name}:title`,
      description: `dashboard:${name}:description`,
    });
    return [
      {
        id: 1,
        ...keys('surgeryDone'),
        quantity: data.surgeriesDone,
        icon: LuStethoscope,
        iconColor: 'cyan.500',
        squareColor: 'cyan.100',
        cardColor: 'cyan.50',
        url: '/dashboard/surgeries-done',
      },
      {
        id: 2,
        ...keys('arsenal'),
        quantity: data.arsenal.quantity,
        total: data.arsenal.total,
        icon: LuPackageCheck,
        iconColor: 'purple.500',
        squareColor: 'purple.200',
        cardColor: 'purple.50',
        url: '/dashboard/kits-in-stock',
      },
      {
        id: 3,
        ...keys('kitsInSurgery'),
        quantity: data.kitsInSurgery,
        icon: LuPackageOpen,
        iconColor: 'blue.900',
        squareColor: 'blue.100',
        cardColor: 'blue.50',
        url: '/dashboard/kits-in-surgery',
      },
      {
        id: 4,
        ...keys('kitsInCleaning'),
        quantity: data.kitsInCleaning,
        icon: LuPackage,
        iconColor: 'orange.500',
        squareColor: 'orange.100',
        cardColor: 'red.50',
        url: '/dashboard/kits-in-cleaning',
      },
      {
        id: 5,
        ...keys('averageTimeInSurgery'),
        time: data.averageTimeInSurgery,
        icon: LuCalendarClock,
        iconColor: 'orange.500',
        squareColor: 'orange.100',
        cardColor: 'orange.50',
      },
      {
        id: 6,
        ...keys('averageTimeInAutoclave'),
        time: data.averageTimeInAutoclave ?? '',
        icon: LuClock,
        iconColor: 'blue.900',
        squareColor: 'blue.100',
        cardColor: 'blue.50',
      },
    ];
  }

  static chartRows(answer: DashboardAnswer | null | undefined, now: Date = new Date()): ChartRow[] {
    const locale = localeOf(i18n.language);
    return (answer?.inspectionKitPanoramaByMonth ?? []).map((entry) => {
      const year = entry.year || now.getFullYear();
      return {
        monthWithYear: format(new Date(year, entry.month - 1, 1), 'MMM/yy', { locale }).toUpperCase(),
        year,
        success: entry.success ?? 0,
        failure: entry.failure ?? 0,
      };
    });
  }
}
