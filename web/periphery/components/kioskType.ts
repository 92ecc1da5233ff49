// The kinds of kiosk, chosen by the combined settings' `quarnType`.
export interface KioskType {
  camerasQty: number;
  hasSensor: boolean;
}

export const kioskTypes: Record<string, KioskType> = {
  LITE: { camerasQty: 1, hasSensor: false },
  FULL: { camerasQty: 2, hasSensor: true },
};

/** An unknown or absent type counts one camera and no sensor. */
export function kioskTypeOf(quarnType: unknown): KioskType {
  const known = typeof quarnType === 'string' && Object.hasOwn(kioskTypes, quarnType);
  return known ? kioskTypes[quarnType as string] : { camerasQty: 1, hasSensor: false };
}

/** The first input is the login camera; the second the sensor camera when the kiosk has two. */
export function assignCameras(deviceIds: string[], camerasQty: number) {
  return {
    cameraLogin: deviceIds[0] ?? '',
    cameraSensor: camerasQty > 1 ? (deviceIds[1] ?? '') : '',
  };
}
