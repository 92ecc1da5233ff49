import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { renderPage, setUpPageServer } from '@web/testing';
import { DivergenceReasonDialog } from './DivergenceDialogs';
import { useInspectionWeighing, type WeighedKit } from './useInspectionWeighing';

const getServer = setUpPageServer();

const kit: WeighedKit = {
  id: 1001,
  finalWeight: 1000,
  kitItems: [
    { id: 1, name: 'A', weight: 120 },
    { id: 2, name: 'B', weight: 119.6 },
    { id: 3, name: 'C', weight: 119.4 },
    { id: 4, name: 'D', weight: 60 },
  ],
};

function Verdict({ weighed = kit, reading, isLight }: { weighed?: WeighedKit; reading: number; isLight?: boolean }) {
  const onValid = vi.fn();
  const verdict = useInspectionWeighing({ kit: weighed, currentWeight: reading, isLight, onValidWeight: onValid });
  return (
    <div>
      <pre data-verdict>
        {JSON.stringify({
          valid: verdict.isValidWeight,
          success: verdict.isSuccessInspection,
          color: verdict.statusColor ?? null,
          missing: verdict.missingItems.map((item) => item.id),
          failed: !!verdict.recordError,
          noReference: verdict.noReferenceWeight,
        })}
      </pre>
      <button onClick={verdict.retryRecord}>retry</button>
    </div>
  );
}

const verdict = () => JSON.parse(document.querySelector('[data-verdict]')!.textContent!);
const inspections = () => getServer().data.inspections as Record<string, unknown>[];

describe('the inspection verdict', () => {
  it.each([
    [1000.4, { valid: true, success: true, color: 'green', missing: [] }],
    [999.5, { valid: true, success: true, color: 'green', missing: [] }],
    [880, { valid: false, success: false, color: 'red', missing: [1, 2] }],
    [700, { valid: false, success: false, color: 'red', missing: [1, 2, 3, 4] }],
    [1000.6, { valid: false, success: false, color: 'yellow', missing: [1, 2, 3, 4] }],
  ])('a reading of %d is sent and judged', async (reading, expected) => {
    renderPage(<Verdict reading={reading} />);
    await waitFor(() => expect(inspections()).toHaveLength(1));
    expect(inspections()[0]).toEqual({ document: 'InspectKit', id: 1001, success: expected.valid, generateFlow: true });
    await waitFor(() => expect(verdict()).toMatchObject(expected));
  });

  it('the light inspection says so; a kit without a registered weight is never judged', async () => {
    renderPage(<Verdict reading={1000} isLight />);
    await waitFor(() => expect(inspections()).toEqual([expect.objectContaining({ isLight: true, success: true })]));
    renderPage(<Verdict reading={1000} weighed={{ id: 1004, finalWeight: null }} />);
    await act(async () => new Promise((resolve) => setTimeout(resolve, 200)));
    expect(getServer().requestsFor('InspectKit')).toHaveLength(1);
  });

  it.each([['abc'], [-1], [''], [Number.NaN], [Number.POSITIVE_INFINITY], [0], [null]])(
    'a registered weight of %j is no reference: no verdict, nothing sent',
    async (finalWeight) => {
      renderPage(<Verdict reading={990} weighed={{ id: 1004, finalWeight: finalWeight as number }} />);
      await act(async () => new Promise((resolve) => setTimeout(resolve, 200)));
      expect(verdict()).toMatchObject({ valid: false, success: false, noReference: true });
      expect(getServer().requestsFor('InspectKit')).toHaveLength(0);
    },
  );

  it('a registered weight given as a numeric text is weighed against', async () => {
    renderPage(<Verdict reading={1000.2} weighed={{ ...kit, finalWeight: '1000' as unknown as number }} />);
    await waitFor(() => expect(verdict()).toMatchObject({ valid: true, success: true, noReference: false }));
  });

  it('a valid weight the server did not record is no success until a retry records it', async () => {
    getServer().inject({ operationName: 'InspectKit', error: { message: 'Down', code: 'INTERNAL_SERVER_ERROR' } });
    renderPage(<Verdict reading={1000} />);
    await waitFor(() => expect(verdict()).toMatchObject({ valid: true, success: false, failed: true }));
    expect(verdict().color).not.toBe('green');
    fireEvent.click(screen.getByText('retry'));
    await waitFor(() => expect(verdict()).toMatchObject({ success: true, color: 'green', failed: false }));
    expect(inspections()).toHaveLength(1);
  });
});

describe('the divergence reason', () => {
  const reason = () => document.querySelector('textarea[name="weightDivergenceReason"]') as HTMLTextAreaElement;
  const confirm = () => fireEvent.click(screen.getByRole('button', { name: 'Continuar assim mesmo' }));

  it.each([
    ['an empty reason', '', 0],
    ['11 characters', 'A'.repeat(11), 0],
    ['12 characters, for each kit', 'faltou pinça', 3],
  ])('%s: %s sends', async (_name, text, sends) => {
    const onConfirm = vi.fn();
    renderPage(<DivergenceReasonDialog open kitsId={[1001, 1002, 1003]} onConfirm={onConfirm} />);
    await waitFor(() => expect(reason()).toBeTruthy());
    fireEvent.change(reason(), { target: { value: text } });
    confirm();
    if (sends === 0) {
      await waitFor(() => expect(document.querySelector('[data-field-error]')).not.toBeNull());
    } else {
      await waitFor(() => expect(onConfirm).toHaveBeenCalledTimes(sends));
    }
    expect(inspections()).toEqual(
      sends === 0
        ? []
        : [1001, 1002, 1003].map((id) => ({
            document: 'InspectKit',
            id,
            success: false,
            weightDivergenceReason: text,
            generateFlow: true,
          })),
    );
  });

  it('the text area stops at 195 characters', async () => {
    renderPage(<DivergenceReasonDialog open kitsId={[1001]} />);
    await waitFor(() => expect(reason()).toBeTruthy());
    expect(reason().maxLength).toBe(195);
  });

  it('a failed send says so, stays open and sends again only what was not recorded', async () => {
    const onConfirm = vi.fn();
    getServer().inject({ operationName: 'InspectKit', error: { message: 'Down', code: 'INTERNAL_SERVER_ERROR' } });
    renderPage(<DivergenceReasonDialog open kitsId={[1001, 1002]} onConfirm={onConfirm} />);
    await waitFor(() => expect(reason()).toBeTruthy());
    fireEvent.change(reason(), { target: { value: 'caixa incompleta' } });
    confirm();
    await waitFor(() => expect(document.querySelector('[data-reason-send-error]')).not.toBeNull());
    expect(onConfirm).toHaveBeenCalledOnce();
    confirm();
    await waitFor(() => expect(onConfirm).toHaveBeenCalledTimes(2));
    expect(
      inspections()
        .map((entry) => entry.id)
        .sort(),
    ).toEqual([1001, 1002]);
    expect(getServer().requestsFor('InspectKit')).toHaveLength(3);
  });
});
