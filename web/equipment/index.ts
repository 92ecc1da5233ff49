// The one import point of the equipment feature.
export { equipmentRoutes } from './routes';
