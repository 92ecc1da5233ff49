import { Button } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { scaleExchange, TextField } from '@web/controls';
import { T } from '@web/foundation';
import { ErrorDialog, SuccessDialog } from '@web/frame';
import { useState } from 'react';

type TareState = 'idle' | 'taring' | 'tared' | 'failed';

export function CalibrationTab({ hasSensor = false }: { hasSensor?: boolean }) {
  const [tare, setTare] = useState<TareState>('idle');

  const startTare = () => {
    setTare('taring');
    // Any reading counts as done; a rejection is the host's failure and is shown as one.
    scaleExchange('tare_scale').then(
      () => setTare('tared'),
      (error: unknown) => {
        console.error('Failed to tare the scale:', error);
        setTare('failed');
      },
    );
  };

  return (
    <Flex direction="column" gap="6" p="8" data-tab-content="calibration">
      {hasSensor && <TextField name="sensorCheck" required={false} disabled placeholder="sensorCheck" />}
      <TextField name="qrCodeCheck" required={false} disabled placeholder="qrCodeCheck" />
      <TextField name="touchscreenCheck" required={false} disabled placeholder="touchscreenCheck" />
      <Button
        size="2xl"
        fontSize="3xl"
        py="10"
        loading={tare === 'taring'}
        disabled={tare === 'taring'}
        onClick={startTare}
        data-tare-button
      >
        {`${T('action:tare')} ${T('scale:label')}`}
      </Button>
      <SuccessDialog
        open={tare === 'tared'}
        title="success:goodJob"
        message="success:sensor:message"
        noCloseButton
        noCloseIcon
        onConfirm={() => setTare('idle')}
      />
      <ErrorDialog
        open={tare === 'failed'}
        title="scale:connectionError:title"
        message="scale:connectionError:message"
        noCloseButton
        noCloseIcon
        onConfirm={() => setTare('idle')}
      />
    </Flex>
  );
}
