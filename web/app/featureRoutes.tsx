// Every feature's route tables, loaded once a path past the public screens is asked for.
import { equipmentRouteTable } from '@web/equipment/routes';
import { dashboardRoutes, homeRoutes } from '@web/home/routes';
import { inspectionRoutes } from '@web/inspection/routes';
import {
  complianceRoutes,
  configurationRoutes,
  demonstrationRoutes,
  manualLabelRoutes,
  supportRoutes,
} from '@web/periphery/routes';
import { editRoutes, equipmentRegisterScreen, registerRoutes } from '@web/registration/routes';
import { signInRoutes } from '@web/signin/routes';
import { purgeCmeRoutes, surgeryCenterRoutes, surgeryRoomRoutes, surgeryRoutes } from '@web/surgery/routes';
import { stockInputRoutes, stockListRoutes, stockOutputRoutes, stockViewRoutes } from '@web/stock/routes';
import type { RouteTables } from './routes';

// A feature mounts here with one line.
export const featureRoutes: Partial<RouteTables> = {
  signInRoutes,
  homeRoutes,
  dashboardRoutes,
  inspectionRoutes,
  registerRoutes,
  editRoutes,
  surgeryRoutes,
  surgeryCenterRoutes,
  surgeryRoomRoutes,
  purgeCmeRoutes,
  equipmentRoutes: equipmentRouteTable(equipmentRegisterScreen),
  stockInputRoutes,
  stockListRoutes,
  stockOutputRoutes,
  stockViewRoutes,
  configurationRoutes,
  manualLabelRoutes,
  complianceRoutes,
  supportRoutes,
  demonstrationRoutes,
};
