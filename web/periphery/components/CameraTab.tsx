import { Button } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { useFormContext } from '@web/controls';
import { T } from '@web/foundation';
import { CameraPreview } from './CameraPreview';

export interface CameraTabProps {
  camerasQty: number;
  onChange: () => void;
}

export function CameraTab({ camerasQty, onChange }: CameraTabProps) {
  const { form } = useFormContext();
  const [cameraLogin, cameraSensor] = form.watch(['cameraLogin', 'cameraSensor']) as (string | null)[];
  return (
    <Flex direction="column" align="center" gap="10" p="8" data-tab-content="camera">
      <Flex gap="8" w="full">
        <CameraPreview title="cameraLogin" deviceId={cameraLogin} />
        {camerasQty > 1 && <CameraPreview title="cameraSensor" deviceId={cameraSensor} />}
      </Flex>
      <Button variant="outline" w="300px" size="2xl" fontSize="2xl" onClick={onChange}>
        {T('action:change')}
      </Button>
    </Flex>
  );
}
