// The surgery filters by where the kiosk stands, and the order options of the surgery lists.
import { useMemo } from 'react';
import { LocationCode, selectTypePlaceholder, T, useSessionContext } from '@web/foundation';
import type { OrderOption } from '../filters/FilterContext';
import { surgeryScope } from './surgeryScope';
import type { FilterDefinition } from '../filters/where';
import {
  DepartmentsDocument,
  LocationsDocument,
  MedicalSpecialtiesDocument,
  SurgeryTypesDocument,
} from '../lookups/api/materialLookups';

const order = (value: string, query: Record<string, unknown>): OrderOption => ({
  value,
  query,
  label: T(`placeholder:order:${value}`),
});

let orders: Record<string, OrderOption> | undefined;
export function surgeryOrderOptions(): Record<string, OrderOption> {
  orders ??= {
    startDateAsc: order('startDateAsc', { startDate: 'asc' }),
    startDateDesc: order('startDateDesc', { startDate: 'desc' }),
    endDateAsc: order('endDateAsc', { endDate: 'asc' }),
    endDateDesc: order('endDateDesc', { endDate: 'desc' }),
  };
  return orders;
}

export function useSurgeryFilters() {
  const { currentLocation } = useSessionContext();
  const code = currentLocation?.code;
  const isSurgeryCenter = code === LocationCode.SURGERY_CENTER;
  const isSurgeryRoom = code === LocationCode.SURGERY_ROOM;
  const departmentId = currentLocation?.department?.id;
  const locationId = currentLocation?.id;
  return useMemo(() => {
    const SURGERY_FILTER: FilterDefinition[] = [
      {
        name: 'departmentId',
        label: 'surgeryCenter',
        placeholder: selectTypePlaceholder('label:article:masc', 'label:surgeryCenter'),
        query: DepartmentsDocument,
        variables: { where: { locations: { some: { profile: { isSurgeryRoom: true } } } } },
        target: 'locationId',
        isDisabled: isSurgeryCenter || isSurgeryRoom,
      },
      {
        name: 'locationId',
        label: 'surgeryRoom',
        placeholder: selectTypePlaceholder('label:article:fem', 'label:surgeryRoom'),
        query: LocationsDocument,
        variables: {
          where: {
            profile: { isSurgeryRoom: true },
            ...(isSurgeryCenter && departmentId !== undefined ? { departmentId } : {}),
          },
        },
        isDisabled: isSurgeryRoom,
      },
      {
        name: 'medicalSpecialtyId',
        label: 'medicalSpecialty',
        placeholder: selectTypePlaceholder('label:one:fem', 'label:specialty'),
        query: MedicalSpecialtiesDocument,
      },
      {
        name: 'surgeryTypeId',
        label: 'surgeryType',
        placeholder: selectTypePlaceholder('label:one:masc', 'label:surgeryType'),
        query: SurgeryTypesDocument,
      },
    ];
    return {
      SURGERY_FILTER,
      ...surgeryScope(code, departmentId, locationId),
      isSurgeryCenter,
      isSurgeryRoom,
    };
  }, [code, isSurgeryCenter, isSurgeryRoom, departmentId, locationId]);
}
