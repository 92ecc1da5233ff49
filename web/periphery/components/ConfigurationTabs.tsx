import { TabsPage, useFormContext } from '@web/controls';
import { saveLocalSettings, useNavigation, useSessionContext } from '@web/foundation';
import { SuccessDialog } from '@web/frame';
import { useCallback, useEffect, useState } from 'react';
import { CalibrationTab } from './CalibrationTab';
import { CameraTab } from './CameraTab';
import type { ConfigurationValues } from './configurationSchema';
import { GeneralTab } from './GeneralTab';
import { assignCameras, kioskTypeOf } from './kioskType';
import { useVideoDevices } from './useVideoDevices';

export function ConfigurationTabs() {
  const { form } = useFormContext<ConfigurationValues>();
  const { quarnConfig } = useSessionContext();
  const { goBack, goToHome } = useNavigation();
  const { devices, invertDevices } = useVideoDevices();
  const [saved, setSaved] = useState(false);
  const [{ camerasQty, hasSensor }] = useState(() => kioskTypeOf(quarnConfig?.quarnType));

  // Lives above the tabs: the camera tab mounts only while shown, the assignment always runs.
  const { setValue } = form;
  useEffect(() => {
    const cameras = assignCameras(
      devices.map((device) => device.deviceId),
      camerasQty,
    );
    setValue('cameraLogin', cameras.cameraLogin);
    setValue('cameraSensor', cameras.cameraSensor);
  }, [devices, camerasQty, setValue]);

  const save = useCallback(() => {
    const { cameraLogin, cameraSensor } = form.getValues();
    saveLocalSettings({ cameraLogin: cameraLogin ?? '', cameraSensor: cameraSensor ?? '' });
    setSaved(true);
  }, [form]);

  return (
    <>
      <TabsPage
        defaultValue="general"
        onSubmit={save}
        onClose={goBack}
        tabs={[
          { value: 'general', content: <GeneralTab /> },
          { value: 'camera', content: <CameraTab camerasQty={camerasQty} onChange={invertDevices} /> },
          { value: 'calibration', content: <CalibrationTab hasSensor={hasSensor} /> },
        ]}
      />
      <SuccessDialog
        open={saved}
        title="success:settings:title"
        message="success:settings:message"
        noCloseButton
        noBackIcon
        onConfirm={goToHome}
        onClose={goToHome}
      />
    </>
  );
}
