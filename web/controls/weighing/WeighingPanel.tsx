import type { ReactNode } from 'react';
import { LuScale } from 'react-icons/lu';
import { lowerFirst, T } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { Spinner, Text } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { ScaleConnectionErrorDialog, TareDialog } from './ScaleDialogs';
import { ScalePicture } from './ScalePicture';
import { useScale, type ScaleOptions } from './useScale';

export interface WeighingPanelProps extends Omit<ScaleOptions, 'needToRemove'> {
  /** An entity kind ("Kit", "Item", "KitItem"), named in the texts. */
  entity: string;
  needToRemove?: boolean;
  placeOnScaleTitle?: ReactNode;
  placeOnScaleSubtitle?: ReactNode;
}

/** One weighing on screen; an owner that wants a fresh weighing mounts a new panel. */
export function WeighingPanel({
  entity,
  needToRemove = true,
  placeOnScaleTitle,
  placeOnScaleSubtitle,
  ...options
}: WeighingPanelProps) {
  const scale = useScale({ ...options, needToRemove });
  const name = T(`entity:${lowerFirst(entity)}`);
  let content: ReactNode;
  if (scale.needToPlaceOnScale) {
    content = (
      <>
        <PageHeading icon={LuScale} title={placeOnScaleTitle}>
          {placeOnScaleSubtitle}
        </PageHeading>
        <ScalePicture direction="down" color="green.500" />
      </>
    );
  } else if (scale.weight > 0 && needToRemove) {
    content = (
      <>
        <Flex direction="column" align="center" gap="2">
          <Text color="red.500" fontSize="2xl" textTransform="uppercase" data-attention>
            {T('common:attention')}
          </Text>
          <PageHeading icon={LuScale} title={T('scale:removeFromSensor:title', { entity: name })}>
            {T('scale:removeFromSensor:message', { entity: name })}
          </PageHeading>
        </Flex>
        <ScalePicture direction="up" color="red.500" />
      </>
    );
  } else {
    content = (
      <>
        <PageHeading icon={LuScale} title={T('common:checkingEntityShort', { entity: name })}>
          {T('common:checkingEntity', { entity: name })}
        </PageHeading>
        {scale.isLoading && <Spinner size="xl" />}
      </>
    );
  }
  return (
    <Flex
      direction="column"
      align="center"
      gap="10"
      w="full"
      py="10"
      data-weighing-panel
      data-weighing-state={
        scale.needToPlaceOnScale ? 'place' : scale.weight > 0 && needToRemove ? 'remove' : 'checking'
      }
    >
      {content}
      <TareDialog scale={scale} title={T('common:divergencesBetweenReadings')} />
      <ScaleConnectionErrorDialog open={scale.hasScaleError} />
    </Flex>
  );
}
