// The filters and orders of the equipment and batch lists; texts resolved once, when the code loads.
import { SterilizationTypesDocument, type FilterDefinition, type OrderOption } from '@web/controls';
import { selectTypePlaceholder, T } from '@web/foundation';
import { EquipmentBatchStatusDocument, EquipmentsDocument, TestRoutinesDocument } from '../api/lookups';

const placeholder = (entityKey: string) => selectTypePlaceholder('label:one:masc', entityKey);

export const equipmentFilterOptions: FilterDefinition[] = [
  {
    name: 'sterilizationTypeId',
    label: 'sterilizationType',
    placeholder: placeholder('label:type'),
    query: SterilizationTypesDocument,
  },
];

const testRoutineFilter: FilterDefinition = {
  name: 'testRoutineId',
  label: 'routineType',
  placeholder: placeholder('label:type'),
  query: TestRoutinesDocument,
};

const statusFilter: FilterDefinition = {
  name: 'status',
  label: 'status',
  placeholder: placeholder('label:status'),
  query: EquipmentBatchStatusDocument,
  isEnum: true,
};

const equipmentFilter: FilterDefinition = {
  name: 'equipmentId',
  label: 'equipment',
  placeholder: placeholder('label:equipment'),
  query: EquipmentsDocument,
};

export const batchFilterOptions: FilterDefinition[] = [testRoutineFilter, statusFilter];
export const batchHistoryFilterOptions: FilterDefinition[] = [testRoutineFilter, statusFilter, equipmentFilter];

const order = (value: string, query: Record<string, unknown>): OrderOption => ({
  value,
  query,
  label: T(`placeholder:order:${value}`),
});

export const batchOrderOptions: Record<string, OrderOption> = {
  createdAtDesc: order('createdAtDesc', { createdAt: 'desc' }),
  createdAtAsc: order('createdAtAsc', { createdAt: 'asc' }),
};
