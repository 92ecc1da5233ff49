// The one import point of the registration feature.
export { registerRoutes, editRoutes } from './routes';
export { ItemFormMapper, KitFormMapper, KitItemFormMapper, EquipmentFormMapper } from './forms/mappers';
export { itemSchema, kitSchema, kitItemSchema, equipmentSchema } from './forms/schemas';
