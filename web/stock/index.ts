export { stockInputRoutes, stockOutputRoutes } from './routes';
