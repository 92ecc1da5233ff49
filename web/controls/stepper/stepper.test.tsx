import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { useEffect } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderPage } from '@web/testing';
import { STEP_DELAY_MS, useStepperContext, type Step } from './StepperContext';
import { StepperPanel } from './StepperPanel';

function Colour({ color }: { color: string }) {
  const { setStepperColor } = useStepperContext();
  useEffect(() => setStepperColor(color), [color, setStepperColor]);
  return <p>colour step</p>;
}

const steps = (last = <p>last</p>): Step[] => [
  { title: 'Um', component: <Colour color="purple" /> },
  { title: 'Dois', component: <p>second</p> },
  { component: last },
];

const next = () => document.querySelector('[data-step-next]') as HTMLButtonElement;
const passStepDelay = () => act(async () => vi.advanceTimersByTime(STEP_DELAY_MS));

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('stepper', () => {
  it('outside a stepper its context fails with the known text', () => {
    function Outside() {
      useStepperContext();
      return null;
    }
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => render(<Outside />)).toThrow('useStepperContext must be used within a StepperProvider');
  });

  it('shows nothing of the step until 150 ms after each change', async () => {
    renderPage(<StepperPanel steps={steps()} />);
    expect(document.querySelector('[data-stepper-spinner]')).not.toBeNull();
    expect(document.querySelector('[data-stepper-footer]')).toBeNull();
    await act(async () => vi.advanceTimersByTime(STEP_DELAY_MS - 1));
    expect(screen.queryByText('colour step')).toBeNull();
    await act(async () => vi.advanceTimersByTime(1));
    expect(screen.getByText('colour step')).toBeTruthy();
  });

  it('without customFinalColor the last step is green; with it the flow keeps its colour', async () => {
    for (const custom of [false, true]) {
      const view = renderPage(
        <StepperPanel customFinalColor={custom} steps={steps(custom ? <Colour color="purple" /> : <p>last</p>)} />,
      );
      await passStepDelay();
      fireEvent.click(next());
      await passStepDelay();
      fireEvent.click(next());
      await passStepDelay();
      expect(next().dataset.color).toBe(custom ? 'purple' : 'green');
      view.unmount();
    }
  });

  it('with neither onClose nor confirmBeforeClose the close icon does nothing', async () => {
    renderPage(<StepperPanel steps={steps()} />);
    await passStepDelay();
    fireEvent.click(screen.getAllByRole('button', { name: 'Close' })[0]);
    await passStepDelay();
    expect(screen.getByText('colour step')).toBeTruthy();
    expect(screen.queryByText('Deseja realmente sair?')).toBeNull();
  });

  it('Escape on the leave confirmation puts the step back, and the close icon asks again', async () => {
    // The toolkit's own timing of Escape runs on real timers.
    vi.useRealTimers();
    renderPage(<StepperPanel confirmBeforeClose steps={steps()} />);
    await screen.findByText('colour step');
    for (let round = 0; round < 2; round += 1) {
      fireEvent.click(screen.getAllByRole('button', { name: 'Close' })[0]);
      await screen.findByText('Deseja realmente sair?');
      // It listens for Escape from the frame after the dialog came in.
      await act(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      fireEvent.keyDown(document.body, { key: 'Escape' });
      await screen.findByText('colour step');
      await waitFor(() => expect(screen.queryByText('Deseja realmente sair?')).toBeNull());
    }
  });

  it('next never goes beyond the number of steps, which leaves only a spinner', async () => {
    renderPage(<StepperPanel steps={steps()} />);
    for (let press = 0; press < 3; press += 1) {
      await passStepDelay();
      fireEvent.click(next());
    }
    await passStepDelay();
    expect(document.querySelector('[data-stepper-spinner]')).not.toBeNull();
  });
});
