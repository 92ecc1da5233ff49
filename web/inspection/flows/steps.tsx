// The steps of each inspection, by client: one table the pages and their tests share.
import type { ReactNode } from 'react';
import { LuArchive, LuArchiveX, LuGauge, LuList, LuPackageCheck, LuPrinter, LuQrCode, LuScale } from 'react-icons/lu';
import { isDavroClient, T } from '@web/foundation';
import { SensorCheckStep, type Step } from '@web/controls';
import {
  BatchConferenceStep,
  BatchDoneStep,
  BatchItemsWithoutQRCodeStep,
  BatchItemsWithQRCodeStep,
  BatchReadStep,
} from '../batch/steps';
import { ItemChecklistStep } from '../checklist/ItemChecklistStep';
import { KitChecklistStep } from '../checklist/KitChecklistStep';
import { InspectionDoneStep } from '../components/InspectionDoneStep';
import { PlaceOnScaleStep } from '../components/PlaceOnScaleStep';
import { BatchPrintStep, PrintTagStep } from '../components/PrintTagStep';
import { InspectionReadStep } from './InspectionReadStep';
import { InspectionResultStep } from './InspectionResultStep';
import { QRCodeInspectionResultStep } from './QRCodeInspectionResultStep';

export type InspectionFlow = 'full' | 'light' | 'qrcode' | 'batch';

/** A step as the table names it: its title key (none for the closing step) and what it shows. */
export interface FlowStep {
  title?: string;
  icon: ReactNode;
  name: string;
  component: ReactNode;
}

const step = (title: string | undefined, icon: ReactNode, name: string, component: ReactNode): FlowStep => ({
  title,
  icon,
  name,
  component,
});

// The full and light inspections read an item as DAVRO's only: it goes to the weighing (full) or
// straight to the result (light); an item with linked items takes the same way, since neither
// flow has a list of linked items.
const FULL_WEIGHING = 3;
const LIGHT_RESULT = 3;
const QRCODE_LIST = 1;
const QRCODE_RESULT = 2;

export function flowSteps(flow: InspectionFlow, davro: boolean = isDavroClient()): FlowStep[] {
  switch (flow) {
    case 'full':
      return [
        step('step:common:sensor', <LuPackageCheck />, 'SensorCheckStep', <SensorCheckStep />),
        step(
          'step:common:read',
          <LuQrCode />,
          'InspectionReadStep',
          <InspectionReadStep itemStep={FULL_WEIGHING} linkedItemStep={FULL_WEIGHING} />,
        ),
        step('step:inspection:list', <LuList />, 'KitChecklistStep', <KitChecklistStep />),
        step('step:common:conference', <LuScale />, 'PlaceOnScaleStep', <PlaceOnScaleStep />),
        step('step:inspection:title', <LuGauge />, 'InspectionResultStep', <InspectionResultStep />),
        step('step:inspection:print', <LuPrinter />, 'PrintTagStep', <PrintTagStep />),
        step(undefined, null, 'InspectionDoneStep', <InspectionDoneStep />),
      ];
    case 'light':
      return [
        step('step:common:sensor', <LuPackageCheck />, 'SensorCheckStep', <SensorCheckStep />),
        step(
          'step:common:read',
          <LuQrCode />,
          'InspectionReadStep',
          <InspectionReadStep isLight itemStep={LIGHT_RESULT} linkedItemStep={LIGHT_RESULT} />,
        ),
        step('step:common:conference', <LuScale />, 'PlaceOnScaleStep', <PlaceOnScaleStep />),
        step(undefined, null, 'InspectionResultStep', <InspectionResultStep isLight />),
      ];
    case 'qrcode':
      return [
        step(
          'step:common:read',
          <LuQrCode />,
          'InspectionReadStep',
          <InspectionReadStep singleItemAllowed kitNotAllowed itemStep={QRCODE_RESULT} linkedItemStep={QRCODE_LIST} />,
        ),
        step('step:inspection:list', <LuList />, 'ItemChecklistStep', <ItemChecklistStep />),
        step('step:common:conference', <LuPrinter />, 'QRCodeInspectionResultStep', <QRCodeInspectionResultStep />),
        step('step:inspection:print', <LuPrinter />, 'PrintTagStep', <PrintTagStep />),
        step(undefined, null, 'InspectionDoneStep', <InspectionDoneStep />),
      ];
    case 'batch':
      return [
        step('step:common:read', <LuQrCode />, 'BatchReadStep', <BatchReadStep />),
        step(
          'step:inspection:itemsWithQRCode',
          <LuArchive />,
          'BatchItemsWithQRCodeStep',
          <BatchItemsWithQRCodeStep />,
        ),
        step(
          'step:inspection:itemsWithoutQRCode',
          <LuArchiveX />,
          'BatchItemsWithoutQRCodeStep',
          <BatchItemsWithoutQRCodeStep />,
        ),
        ...(davro ? [] : [step('step:common:conference', <LuScale />, 'BatchConferenceStep', <BatchConferenceStep />)]),
        step('step:inspection:print', <LuPrinter />, 'BatchPrintStep', <BatchPrintStep />),
        step(undefined, null, 'BatchDoneStep', <BatchDoneStep />),
      ];
  }
}

/** The stepper's steps of a flow, with their titles in the page's language. */
export function stepperSteps(flow: InspectionFlow): Step[] {
  return flowSteps(flow).map(({ title, icon, component }) => ({
    title: title ? T(title) : undefined,
    icon: icon ?? undefined,
    component,
  }));
}
