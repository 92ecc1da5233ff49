import { Flex, Grid, Spinner, Text } from '@web/foundation/ui';
import { useEffect } from 'react';
import { LuClipboardCheck } from 'react-icons/lu';
import {
  draftStores,
  FormContainer,
  FormMode,
  ImageCard,
  StepFormGate,
  StepperPanel,
  useFormContext,
  useStepperContext,
  type Step,
} from '@web/controls';
import { EntityType, pageLocation, RichText, T } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { useCreateItem } from '../api/createItem';
import { ItemDataFields } from '../components/ItemDataFields';
import { RegisterPhotoStep } from '../components/RegisterPhotoStep';
import { RegisterQRStep } from '../components/RegisterQRStep';
import { RegisterWeightStep } from '../components/RegisterWeightStep';
import { SaveResultDialogs } from '../components/SaveResultDialogs';
import { ItemFormMapper } from '../forms/mappers';
import { itemSchema, type ItemFormValues } from '../forms/schemas';

export function ItemRegisterPage() {
  return (
    <FormContainer<ItemFormValues>
      action={FormMode.CREATE}
      formSchema={itemSchema}
      indexDBStore={draftStores.items}
      shouldFocusError={false}
    >
      <ItemRegisterSteps />
    </FormContainer>
  );
}

function ItemQRStep() {
  const { form } = useFormContext<ItemFormValues>();
  const { goToNextStep } = useStepperContext();
  return (
    <RegisterQRStep
      entity={EntityType.ITEM}
      continueWithoutQRCode={() => {
        form.setValue('barcode', null);
        goToNextStep();
      }}
    />
  );
}

export function ItemRegisterSteps() {
  const { handleCloseForm } = useFormContext();
  const steps: Step[] = [
    { title: T('step:common:qrCode'), component: <ItemQRStep /> },
    {
      title: T('step:common:register'),
      component: (
        <StepFormGate py="6">
          <ItemDataFields />
        </StepFormGate>
      ),
    },
    { title: T('step:common:photo'), component: <RegisterPhotoStep entity={EntityType.ITEM} /> },
    {
      title: T('step:common:conference'),
      component: <RegisterWeightStep entity={EntityType.ITEM} fieldName="weight" />,
    },
    { component: <ItemSummaryStep /> },
  ];
  return <StepperPanel steps={steps} onClose={() => void handleCloseForm()} />;
}

export function ItemSummaryStep() {
  const { form } = useFormContext<ItemFormValues>();
  const {
    setPrevLabel,
    setHandlePrevAction,
    setIsPrevButtonDisabled,
    setNextLabel,
    setHandleNextAction,
    setIsNextButtonDisabled,
    resetStep,
  } = useStepperContext();
  const create = useCreateItem();
  const values = form.getValues();
  const linkedItems = values.linkedItems ?? [];

  const save = () => {
    if (create.isPending) return;
    create.mutate({ input: ItemFormMapper.toApiFormat(form.getValues()) });
  };

  const link = () => {
    const current = form.getValues();
    const next = [...(current.linkedItems ?? []), current];
    form.reset({ ...(form.formState.defaultValues ?? {}), linkedItems: next } as ItemFormValues, {
      keepDefaultValues: true,
    });
    // The reset clears the changed-field marks the drafts follow: mark the list as changed again.
    form.setValue('linkedItems', next, { shouldDirty: true });
    resetStep();
  };

  useEffect(() => {
    setPrevLabel('linkItems');
    setHandlePrevAction(link);
    setIsPrevButtonDisabled(false);
    setNextLabel('complete', { label: 'registration' });
    setHandleNextAction(save);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => setIsNextButtonDisabled(create.isPending), [create.isPending, setIsNextButtonDisabled]);

  const upper = (text?: string) => (text ?? '').toUpperCase();
  const withLinks = linkedItems.length > 0;
  return (
    <Flex direction="column" align="center" gap="6" py="6" px="6" data-item-summary>
      <PageHeading icon={LuClipboardCheck} title={T('common:checkItemData')}>
        <RichText
          i18nKey="common:itemConfirmationMessage"
          values={{ name: upper(values.name), itemType: upper(values.itemType?.label) }}
        />
      </PageHeading>
      {create.isPending ? (
        <Spinner size="xl" />
      ) : (
        <>
          <ImageCard image={values.photo} title={values.name} w="20rem" />
          {withLinks && (
            <>
              <Text fontSize="2xl" fontWeight="bold">
                {T('common:linkedItems')}
              </Text>
              <Grid columns={2} gap="6" data-linked-items>
                {linkedItems.map((linked, index) => (
                  <ImageCard key={index} image={linked.photo} title={linked.name} w="15rem" />
                ))}
              </Grid>
            </>
          )}
        </>
      )}
      <SaveResultDialogs
        isSuccess={create.isSuccess}
        error={create.error}
        title={withLinks ? T('success:linkedItemsCreated:title') : T('success:entityCreated:title', { entity: 'item' })}
        message={
          withLinks ? T('success:linkedItemsCreated:message') : T('success:entityCreated:message', { entity: 'item' })
        }
        confirmButtonLabel={T('action:addNew')}
        onConfirm={() => pageLocation.reload()}
        onRetry={save}
      />
    </Flex>
  );
}
