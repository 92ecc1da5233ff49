import { labeledSchema } from '@web/controls';
import { T } from '@web/foundation';
import { number, string } from 'yup';

// Both numbers are read-only on the screen and saving does not run the schema.
export const configurationSchema = labeledSchema({
  inactivityMinutes: number().min(5, T('validation:minimunTimeInMinutes', { min: 5 })),
  notificationSecondsInterval: number().min(2, T('validation:minimunTimeInSeconds', { min: 2 })),
  cameraLogin: string().nullable(),
  cameraSensor: string().nullable(),
});

export type ConfigurationValues = Record<string, unknown> & {
  quarnProfile: string;
  cameraLogin?: string | null;
  cameraSensor?: string | null;
};
