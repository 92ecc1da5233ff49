import { commonOrderOptions, FilterProvider } from '../filters/FilterContext';
import { KitHistoryList } from '../history/EntityHistoryList';
import { historyFilterOptions, historyOrderOptions } from '../history/options';
import { itemFilterOptions } from './itemFilterOptions';
import { KitItemsBrowser } from './KitItemsBrowser';

/** A kit's two tabs wherever it is shown whole: its items with their filters, and its history. */
export function kitDetailTabs(id: number, isFullPage?: boolean) {
  return [
    {
      value: 'details',
      content: (
        <FilterProvider filterOptions={itemFilterOptions} orderOptions={commonOrderOptions}>
          <KitItemsBrowser id={id} />
        </FilterProvider>
      ),
    },
    {
      value: 'history',
      content: (
        <FilterProvider filterOptions={historyFilterOptions} orderOptions={historyOrderOptions}>
          <KitHistoryList id={id} isFullPage={isFullPage} />
        </FilterProvider>
      ),
    },
  ];
}
