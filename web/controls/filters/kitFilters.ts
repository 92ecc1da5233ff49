// The kit filters of the surgery and stock screens.
import { selectTypePlaceholder } from '@web/foundation';
import {
  ArsenalTypesDocument,
  KitItemStatusesDocument,
  LocationsDocument,
  MedicalSpecialtiesDocument,
  SterilizationTypesDocument,
} from '../lookups/api/materialLookups';
import type { FilterDefinition } from './where';

let built: { plain: FilterDefinition[]; withSpecialty: FilterDefinition[] } | undefined;

// Placeholders are translated once, after the texts are loaded.
function definitions() {
  if (built) return built;
  const plain: FilterDefinition[] = [
    {
      name: 'arsenalTypeId',
      label: 'arsenalType',
      placeholder: selectTypePlaceholder('label:one:masc', 'label:type'),
      query: ArsenalTypesDocument,
    },
    {
      name: 'sterilizationTypeId',
      label: 'sterilizationType',
      placeholder: selectTypePlaceholder('label:one:masc', 'label:type'),
      query: SterilizationTypesDocument,
    },
    {
      name: 'statusId',
      label: 'entityStatus',
      placeholder: selectTypePlaceholder('label:one:masc', 'label:status'),
      query: KitItemStatusesDocument,
    },
    {
      name: 'locationId',
      label: 'location',
      placeholder: selectTypePlaceholder('label:article:fem', 'label:location'),
      query: LocationsDocument,
    },
  ];
  const specialty: FilterDefinition = {
    name: 'medicalSpecialtyId',
    label: 'medicalSpecialty',
    placeholder: selectTypePlaceholder('label:one:fem', 'label:specialty'),
    query: MedicalSpecialtiesDocument,
  };
  built = { plain, withSpecialty: [plain[0], specialty, ...plain.slice(1)] };
  return built;
}

export const kitFilterOptions = () => definitions().plain;
export const kitFilterOptionsWithSpecialty = () => definitions().withSpecialty;
