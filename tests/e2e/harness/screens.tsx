import { Box, Button, Flex, Text } from '@web/foundation/ui';
import { useRef, useState, type ReactNode } from 'react';
import { Link, useParams, type RouteObject } from 'react-router';
import { array, number, string } from 'yup';
import {
  AutocompleteField,
  CameraCapture,
  PhotoStep,
  draftStores,
  EntityList,
  FilterProvider,
  FormContainer,
  FormMode,
  labeledSchema,
  ListHeader,
  MutationResultDialog,
  PageSizeSelect,
  StepperPanel,
  TabsPage,
  TextField,
  useFilterContext,
  useFormContext,
  useStepperContext,
  type CameraCaptureHandle,
  type FilterDefinition,
  type LookupRecord,
  type MaterialRecord,
  type Where,
} from '@web/controls';
import { typedDocument } from '@web/foundation';
import { inspectionHarnessRoutes } from './inspection';
import { faceHarnessRoutes } from './face';
import { surgeryHarnessRoutes } from './surgery';
import { aheadHarnessRoutes } from './ahead';
import { ExtractionScreen } from './extraction';
import { ThemeScreen } from './theme';

export const HarnessNamesDocument = typedDocument<LookupRecord[], { search?: string; where?: Where }>(/* GraphQL */ `
  query HarnessNames($search: String, $where: JSON) {
    harnessNames(search: $search, where: $where) {
      id
      name
      code
    }
  }
`);

function Json({ name, value }: { name: string; value: unknown }) {
  return <pre data-json={name}>{JSON.stringify(value ?? null)}</pre>;
}

// Drafts: a kit form that creates or edits, saves through a pretend mutation and closes.
function DraftFormBody({ onSaved }: { onSaved: () => void }) {
  const { handleCloseForm, form } = useFormContext();
  return (
    <Flex direction="column" gap="4" p="6">
      <TextField name="name" />
      <TextField name="barcode" required={false} />
      <Json name="values" value={form.watch()} />
      <Button type="submit" data-save>
        save
      </Button>
      <Button type="button" data-close onClick={() => void handleCloseForm()}>
        close
      </Button>
      <Button type="button" data-saved onClick={onSaved}>
        saved
      </Button>
    </Flex>
  );
}

function DraftForm({ action }: { action: FormMode }) {
  const { id } = useParams();
  const [saved, setSaved] = useState(false);
  const defaults = action === FormMode.EDIT ? { name: `Kit ${id}`, barcode: '' } : { name: '', barcode: '' };
  return (
    <FormContainer
      action={action}
      indexDBStore={draftStores.kits}
      defaultValues={defaults}
      formSchema={labeledSchema({ name: string().required(), barcode: string() })}
      onSubmit={() => setSaved(true)}
    >
      <DraftFormBody onSaved={() => setSaved(true)} />
      <MutationResultDialog isSuccess={saved} title="title" message="title" onConfirm={() => undefined} />
    </FormContainer>
  );
}

// Stepper: three steps; the second sets its own label, the last can fail.
function StepTwo() {
  const { setNextLabel } = useStepperContext();
  useState(() => setNextLabel('save'));
  return <Text data-step-body="2">second</Text>;
}

function StepThree() {
  const { setHasError } = useStepperContext();
  return (
    <Box data-step-body="3">
      <Button data-fail onClick={() => setHasError(true)}>
        fail
      </Button>
    </Box>
  );
}

function StepperScreen() {
  return (
    <StepperPanel
      confirmBeforeClose
      closeRedirect="/closed"
      steps={[
        { title: 'Primeira', component: <Text data-step-body="1">first</Text> },
        { title: 'Segunda', component: <StepTwo /> },
        { component: <StepThree /> },
      ]}
    />
  );
}

function TabsScreen({ hidden }: { hidden?: boolean }) {
  const [submitted, setSubmitted] = useState<unknown>();
  return (
    <FormContainer defaultValues={{ name: 'Pinça' }} onSubmit={(values) => setSubmitted(values)}>
      <TabsPage
        isSubmitButtonHidden={hidden}
        tabs={[
          { value: 'details', content: <TextField name="name" /> },
          { value: 'photo', content: <Text data-tab-body="photo">photo</Text> },
        ]}
      />
      <Box position="fixed" bottom="0" zIndex={100}>
        <Json name="submitted" value={submitted} />
      </Box>
    </FormContainer>
  );
}

// Filters: the list state as the list screen would send it.
const filterDefinitions: FilterDefinition[] = [
  { name: 'sterilizationTypeId', label: 'sterilizationType', placeholder: 'Tipos', query: HarnessNamesDocument },
  { name: 'status', label: 'status', placeholder: 'Status', query: HarnessNamesDocument, isEnum: true },
];

function ListState() {
  const context = useFilterContext();
  const { adjustedFiltersQuery, orderBy, take, skip, page, setTotalItems } = context;
  useState(() => setTotalItems(100));
  const records: MaterialRecord[] = [];
  return (
    <>
      <Json name="list" value={{ where: adjustedFiltersQuery, orderBy: orderBy ?? null, take, skip, page }} />
      <EntityList entity="Kit" data={records} fallback="Nada ainda" />
      <PageSizeSelect />
    </>
  );
}

function FiltersScreen() {
  return (
    <FilterProvider filterOptions={filterDefinitions} searchFields={['barcode']}>
      <Box p="6">
        <ListHeader />
        <ListState />
      </Box>
    </FilterProvider>
  );
}

function AutocompleteScreen() {
  return (
    <FormContainer defaultValues={{ doctor: '' }} mode="onChange">
      <Box p="6" w="40rem">
        <AutocompleteField name="doctor" label="doctor" query={HarnessNamesDocument} />
        <FormValues />
      </Box>
    </FormContainer>
  );
}

function FormValues() {
  const { form } = useFormContext();
  return <Json name="values" value={form.watch()} />;
}

function CameraScreen() {
  const camera = useRef<CameraCaptureHandle>(null);
  const [cropped, setCropped] = useState<string>();
  const [loaded, setLoaded] = useState(false);
  return (
    <Box p="4">
      <Button data-capture disabled={!loaded} onClick={() => camera.current?.handleCapture()}>
        capture
      </Button>
      <CameraCapture ref={camera} onLoadCamera={() => setLoaded(true)} onFinishCrop={setCropped} />
      <Json name="cropped" value={cropped ? { prefix: cropped.slice(0, 22), length: cropped.length } : null} />
      <img data-cropped-image src={cropped} alt="" />
    </Box>
  );
}

function PhotoStepScreen({ multi }: { multi?: boolean }) {
  return (
    <FormContainer defaultValues={multi ? { photos: [] } : { photo: '' }}>
      <StepperPanel
        steps={[
          { title: 'Dados', component: <Text data-step-body="1">data</Text> },
          { title: 'Foto', component: <PhotoStep isMultiPhotos={multi} isStepOptional={multi} /> },
          {
            component: (
              <>
                <Text data-step-body="3">done</Text>
                <FormValuesSummary />
              </>
            ),
          },
        ]}
      />
      <Box position="fixed" top="0" left="0" zIndex={100}>
        <FormValuesSummary />
      </Box>
    </FormContainer>
  );
}

function FormValuesSummary() {
  const { form } = useFormContext();
  const values = form.watch() as { photo?: string; photos?: string[] };
  const shape = (text?: string) => (text ? text.slice(0, 22) + ':' + text.length : '');
  return <Json name="photos" value={{ photo: shape(values.photo), photos: (values.photos ?? []).map(shape) }} />;
}

function ValidationScreen() {
  const schema = labeledSchema({
    name: string().required(),
    barcode: string().min(3).max(5),
    email: string().email(),
    weight: number().min(1).max(10),
    items: array().min(2),
  });
  return (
    <FormContainer formSchema={schema} defaultValues={{ name: '', barcode: 'ab', email: 'x', weight: 11, items: [] }}>
      <Box p="6">
        {['name', 'barcode', 'email'].map((field) => (
          <TextField key={field} name={field} required={false} />
        ))}
        <HiddenErrors />
        <Button type="submit" data-submit>
          submit
        </Button>
      </Box>
    </FormContainer>
  );
}

function HiddenErrors() {
  const { form } = useFormContext();
  const errors = form.formState.errors as Record<string, { message?: string }>;
  return (
    <Json
      name="errors"
      value={Object.fromEntries(Object.entries(errors).map(([key, error]) => [key, error?.message]))}
    />
  );
}

function Page({ children }: { children: ReactNode }) {
  return <Box data-harness>{children}</Box>;
}

export const harnessRoutes: RouteObject[] = [
  ...inspectionHarnessRoutes,
  ...faceHarnessRoutes,
  ...surgeryHarnessRoutes,
  ...aheadHarnessRoutes,
  {
    path: '/kits/new',
    element: (
      <Page>
        <DraftForm action={FormMode.CREATE} />
      </Page>
    ),
  },
  {
    path: '/kits/:id/edit',
    element: (
      <Page>
        <DraftForm action={FormMode.EDIT} />
      </Page>
    ),
  },
  {
    path: '/stepper',
    element: (
      <Page>
        <StepperScreen />
      </Page>
    ),
  },
  {
    path: '/tabs',
    element: (
      <Page>
        <TabsScreen />
      </Page>
    ),
  },
  {
    path: '/tabs-hidden',
    element: (
      <Page>
        <TabsScreen hidden />
      </Page>
    ),
  },
  {
    path: '/filters',
    element: (
      <Page>
        <FiltersScreen />
      </Page>
    ),
  },
  {
    path: '/autocomplete',
    element: (
      <Page>
        <AutocompleteScreen />
      </Page>
    ),
  },
  {
    path: '/camera',
    element: (
      <Page>
        <CameraScreen />
      </Page>
    ),
  },
  {
    path: '/photo-step',
    element: (
      <Page>
        <PhotoStepScreen />
      </Page>
    ),
  },
  {
    path: '/photo-step-multi',
    element: (
      <Page>
        <PhotoStepScreen multi />
      </Page>
    ),
  },
  {
    path: '/validation',
    element: (
      <Page>
        <ValidationScreen />
      </Page>
    ),
  },
  {
    path: '/extraction',
    element: (
      <Page>
        <ExtractionScreen />
      </Page>
    ),
  },
  {
    path: '/theme',
    element: (
      <Page>
        <ThemeScreen />
      </Page>
    ),
  },
  {
    path: '*',
    element: (
      <Page>
        <Text data-other-page>other</Text>
        <Link to="/kits/new" data-go-new>
          new kit
        </Link>
      </Page>
    ),
  },
];
