// What the operator typed survives the kiosk's window coming back to the front, and a save that
// cannot be built is told on the screen.
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { FormContainer, StepperPanel } from '@web/controls';
import { renderPage, routesSettled, setUpPageServer, signedInAt } from '@web/testing';
import { surgeryFormSchema } from '../model/surgeryForm';
import { surgeryRoutes } from '../routes';
import { SurgeryConfirmStep } from './SurgeryFlows';

const pageServer = setUpPageServer();

describe('the surgery edition', () => {
  it('keeps the changed values when the window regains the focus or the network', async () => {
    const { router } = renderPage(null, {
      routes: surgeryRoutes,
      path: '/surgery/edition/8',
      authUser: signedInAt('SCHEDULING'),
    });
    await routesSettled(router);
    const name = await screen.findByDisplayValue('Prótese de quadril');
    fireEvent.change(name, { target: { value: 'Prótese de quadril direita' } });
    await act(async () => {
      window.dispatchEvent(new Event('visibilitychange'));
      window.dispatchEvent(new Event('online'));
    });
    expect(screen.getByDisplayValue('Prótese de quadril direita')).toBeInTheDocument();
    expect(pageServer().requestsFor('Surgery')).toHaveLength(1);
  });
});

describe('the confirmation step', () => {
  it('tells a reminder that cannot be computed and sends nothing', async () => {
    renderPage(
      <FormContainer
        formSchema={surgeryFormSchema()}
        defaultValues={{
          name: 'Gastrectomia',
          startDate: '2026-12-20',
          startHour: '10:00',
          endDate: '2026-12-20',
          endHour: '11:00',
          // Far beyond any date the clock can hold.
          notifyAt: '999999999999:00',
        }}
      >
        <StepperPanel steps={[{ component: <SurgeryConfirmStep /> }]} />
      </FormContainer>,
      { authUser: signedInAt('SCHEDULING') },
    );
    fireEvent.click(await screen.findByRole('button', { name: 'Salvar' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid notification date');
    expect(pageServer().requestsFor('CreateSurgery')).toHaveLength(0);
  });
});

describe('the schedule step', () => {
  it('opens with no field marked and Next disabled; a field turns red once changed to something invalid', async () => {
    const { router } = renderPage(null, {
      routes: surgeryRoutes,
      path: '/surgery/creation',
      authUser: signedInAt('SCHEDULING'),
    });
    await routesSettled(router);
    const name = await screen.findByPlaceholderText('Nome da cirurgia');
    const next = document.querySelector<HTMLButtonElement>('[data-step-next]');
    await waitFor(() => expect(next).toBeDisabled());
    expect(document.querySelectorAll('[data-invalid]')).toHaveLength(0);
    expect(document.querySelectorAll('[data-field-error]')).toHaveLength(0);

    fireEvent.change(name, { target: { value: 'Gastrectomia' } });
    fireEvent.change(name, { target: { value: '' } });
    await waitFor(() => expect(document.querySelector('[data-field="name"][data-invalid]')).not.toBeNull());
    expect(next).toBeDisabled();
  });

  it('opens an edition whose stored values are whole with Next enabled and nothing marked', async () => {
    const { router } = renderPage(null, {
      routes: surgeryRoutes,
      path: '/surgery/edition/8',
      authUser: signedInAt('SCHEDULING'),
    });
    await routesSettled(router);
    await screen.findByDisplayValue('Prótese de quadril');
    await waitFor(() => expect(document.querySelector('[data-step-next]')).toBeEnabled());
    expect(document.querySelectorAll('[data-invalid]')).toHaveLength(0);
  });
});
