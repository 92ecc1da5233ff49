import type { RouteObject } from 'react-router';

/** A feature's screens, mounted by the app's route table. */
export type RouteTable = RouteObject[];
