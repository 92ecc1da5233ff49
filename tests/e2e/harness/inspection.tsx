// Screens of the inspection blocks for the end-to-end tests: the reader, a weighing flow from the
// sensor check to the done step, a weighing with the removal check, a tag alone and a kit's printed sheet.
import { Box, Button, Text } from '@web/foundation/ui';
import { useRef, useState, type ReactNode } from 'react';
import { Outlet, type RouteObject } from 'react-router';
import {
  generateBase64FromElement,
  QRReadPanel,
  SensorCheckStep,
  StepperPanel,
  useInspectionWeighing,
  useQRCodeReader,
  useStepperContext,
  WeighingPanel,
  WeightResult,
  type ConsultResult,
} from '@web/controls';
import { inspectionPrecision, SessionProvider } from '@web/foundation';
import { BatchPrintStep, InspectionDoneStep, KitSheet, KitTag, PlaceOnScaleStep, PrintTagStep } from '@web/inspection';

function Json({ name, value }: { name: string; value: unknown }) {
  return <pre data-json={name}>{JSON.stringify(value ?? null)}</pre>;
}

function ReaderScreen() {
  const { qrCode, resetQRCode, isValidQRCode } = useQRCodeReader();
  return (
    <Box p="6">
      <Json name="held" value={{ qrCode: qrCode ?? null, isValidQRCode }} />
      <input aria-label="notes" />
      <Button data-reset onClick={resetQRCode}>
        reset
      </Button>
    </Box>
  );
}

function ReadStep() {
  const { setSharedData, goToNextStep, setIsNextButtonDisabled } = useStepperContext();
  useState(() => setIsNextButtonDisabled(true));
  return (
    <QRReadPanel
      expectedEntities={['Kit']}
      onReadQRCode={(material: ConsultResult) => {
        setSharedData({ ...material, finalWeight: material.weight, inspectionType: 'Kit' });
        goToNextStep();
      }}
    />
  );
}

function ResultStep() {
  const { sharedData, setNextLabel, setHandleNextAction, goToNextStep, goToPrevStep, setStepperColor } =
    useStepperContext();
  const kit = sharedData as ConsultResult & { finalWeight: number; scaleWeight: number };
  const verdict = useInspectionWeighing({
    kit: { id: kit.id, finalWeight: kit.finalWeight, kitItems: kit.kitItems },
    currentWeight: kit.scaleWeight,
    onValidWeight: () => {
      setNextLabel('print');
      setHandleNextAction(goToNextStep);
    },
    onInvalidWeight: () => {
      setNextLabel('redoProcess');
      setHandleNextAction(goToPrevStep);
    },
  });
  useState(() => setStepperColor(undefined));
  return (
    <Box data-result-step data-status-color={verdict.statusColor ?? ''}>
      <WeightResult
        weight={kit.scaleWeight}
        expectedWeight={verdict.expectedWeight}
        weightPrecision={verdict.scalePrecision}
        missingItems={verdict.missingItems}
      />
    </Box>
  );
}

function FlowScreen() {
  return (
    <StepperPanel
      steps={[
        { title: 'Sensor', component: <SensorCheckStep /> },
        { title: 'Leitura', component: <ReadStep /> },
        { title: 'Conferência', component: <PlaceOnScaleStep /> },
        { title: 'Inspeção', component: <ResultStep /> },
        { title: 'Impressão', component: <PrintTagStep /> },
        { component: <InspectionDoneStep /> },
      ]}
    />
  );
}

// Three read kits, as the batch inspection hands them to its print step.
function PrepareBatch() {
  const { setSharedData, goToNextStep } = useStepperContext();
  return (
    <Button
      data-prepare
      onClick={() => {
        setSharedData(
          [1001, 1002, 1003].map((id) => ({
            id,
            barcode: `VD-${id}`,
            name: `Kit ${id}`,
            kitItems: [{ name: 'Peça' }],
          })),
        );
        goToNextStep();
      }}
    >
      prepare
    </Button>
  );
}

function BatchScreen() {
  return (
    <StepperPanel
      steps={[
        { title: 'Lote', component: <PrepareBatch /> },
        { title: 'Impressão', component: <BatchPrintStep /> },
        { component: <InspectionDoneStep /> },
      ]}
    />
  );
}

function RemovalScreen() {
  const [finished, setFinished] = useState(0);
  const [readings, setReadings] = useState<number[]>([]);
  return (
    <Box>
      <Json name="removal" value={{ finished, readings }} />
      <WeighingPanel
        entity="Kit"
        scalePrecision={inspectionPrecision}
        onWeight={(reading) => setReadings((list) => [...list, reading])}
        onWeightFinish={() => setFinished((count) => count + 1)}
      />
    </Box>
  );
}

function TagScreen() {
  const tag = useRef<HTMLDivElement>(null);
  const [picture, setPicture] = useState<string>();
  // A test may name the kit and its item count in the address.
  const asked = new URLSearchParams(window.location.search);
  return (
    <Box p="4">
      <Box ref={tag} display="inline-block">
        <KitTag
          qrCodeText="VD-1001"
          name={asked.get('name') ?? 'Kit Conferência'}
          kitItemsCount={Number(asked.get('count') ?? 4)}
        />
      </Box>
      <Button
        data-render
        onClick={() => void generateBase64FromElement(tag.current!.firstElementChild as HTMLElement).then(setPicture)}
      >
        render
      </Button>
      {picture && <Json name="png" value={picture} />}
      <Text>{window.devicePixelRatio}</Text>
    </Box>
  );
}

// The sheet printed for a kit, drawn on the screen; the address gives its number of items.
function SheetScreen() {
  const count = Number(new URLSearchParams(window.location.search).get('count') ?? 4);
  return (
    <KitSheet
      kit={{
        id: 1001,
        name: 'Kit Conferência',
        photo: 'photos/kit.png',
        supplier: 'Cirúrgica Central',
        doctor: 'Dra. Helena Prado',
        medicalSpecialty: { name: 'Ortopedia' },
        sterilizationType: { name: 'Vapor' },
        description: 'Bandeja de instrumentais',
        kitItems: Array.from({ length: count }, (_, index) => ({ name: `Peça ${index + 1}` })),
      }}
    />
  );
}

function Signed({ children }: { children?: ReactNode }) {
  return (
    <SessionProvider>
      <Box data-harness>{children ?? <Outlet />}</Box>
    </SessionProvider>
  );
}

export const inspectionHarnessRoutes: RouteObject[] = [
  {
    path: '/inspection',
    element: <Signed />,
    children: [
      { path: 'reader', element: <ReaderScreen /> },
      { path: 'flow', element: <FlowScreen /> },
      { path: 'removal', element: <RemovalScreen /> },
      { path: 'batch', element: <BatchScreen /> },
      { path: 'tag', element: <TagScreen /> },
      { path: 'sheet', element: <SheetScreen /> },
    ],
  },
];
