import type { ReactNode } from 'react';
import { LuCircleAlert } from 'react-icons/lu';
import { T } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { Flex, Grid } from 'styled-system/jsx';
import { ImageCard } from '../lists/cards';
import { compareWithTolerance } from './tolerance';

export interface MissingItem {
  id?: number;
  name?: string | null;
  photo?: string | null;
  weight?: number | null;
}

export interface WeightResultProps {
  weight: number;
  expectedWeight: number;
  weightPrecision: number;
  missingItems?: MissingItem[];
  showAsSuccess?: boolean;
  errorTitle?: ReactNode;
  successTitle?: ReactNode;
  higherWeightMessage?: ReactNode;
  lowerWeightMessage?: ReactNode;
  successWeightMessage?: ReactNode;
}

const PLACEHOLDER = '/img/placeholder.svg';

export function WeightResult({
  weight,
  expectedWeight,
  weightPrecision,
  missingItems = [],
  showAsSuccess,
  errorTitle,
  successTitle,
  higherWeightMessage,
  lowerWeightMessage,
  successWeightMessage,
}: WeightResultProps) {
  const position = showAsSuccess ? 0 : compareWithTolerance(expectedWeight, weight, weightPrecision);
  const failureTitle = errorTitle ?? T('common:divergencesAtTheConference');
  if (position < 0) {
    const previews = missingItems.map((item) => ({ name: item.name ?? undefined, photo: item.photo || PLACEHOLDER }));
    return (
      <Flex direction="column" align="center" gap="10" w="full" data-weight-result="lower">
        <PageHeading variant="red" image="lower-weight.svg" title={failureTitle}>
          {lowerWeightMessage}
        </PageHeading>
        {missingItems.length > 0 && (
          <Grid
            columns={missingItems.length >= 3 ? 3 : missingItems.length === 2 ? 2 : 1}
            gap="6"
            px="10"
            data-missing-items
          >
            {missingItems.map((item, index) => (
              <ImageCard
                key={item.id ?? index}
                image={item.photo || PLACEHOLDER}
                title={item.name}
                index={index}
                previewItems={previews}
                data-missing-item={item.id}
              />
            ))}
          </Grid>
        )}
      </Flex>
    );
  }
  if (position > 0) {
    return (
      <Flex direction="column" align="center" w="full" data-weight-result="higher">
        <PageHeading variant="red" image="higher-weight.svg" title={failureTitle}>
          {higherWeightMessage}
        </PageHeading>
      </Flex>
    );
  }
  return (
    <Flex direction="column" align="center" w="full" data-weight-result="success">
      <PageHeading variant="green" image="success-weight.svg" title={successTitle ?? T('common:conferenceFinished')}>
        {successWeightMessage}
      </PageHeading>
    </Flex>
  );
}

/** Said where a verdict would be when the kit has no usable registered weight to weigh against. */
export function NoReferenceWeight() {
  return (
    <Flex direction="column" align="center" w="full" data-no-reference-weight>
      <PageHeading variant="red" icon={LuCircleAlert} title={T('inspection:noReferenceWeightTitle')}>
        {T('inspection:noReferenceWeightMessage')}
      </PageHeading>
    </Flex>
  );
}
