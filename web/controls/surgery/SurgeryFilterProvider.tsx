import type { ReactNode } from 'react';
import { FilterProvider } from '../filters/FilterContext';
import { surgeryOrderOptions, useSurgeryFilters } from './surgeryFilters';

/** The filters and orders of a list of surgeries around its screen. */
export function SurgeryFilterProvider({ children }: { children: ReactNode }) {
  const { SURGERY_FILTER } = useSurgeryFilters();
  return (
    <FilterProvider filterOptions={SURGERY_FILTER} orderOptions={surgeryOrderOptions()}>
      {children}
    </FilterProvider>
  );
}
