// What each read code does to the read list, by the server's answer, through the test server.
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { useEffect } from 'react';
import { describe, expect, it } from 'vitest';
import { FormContainer, readCountLabel, StepperProvider } from '@web/controls';
import { renderPage, setUpPageServer } from '@web/testing';
import { surgeryFlowSchema, useSurgeryFlowField } from './flowState';
import { SurgeryMaterialReader } from './SurgeryMaterialReader';

const pageServer = setUpPageServer();

function ReadList({ check }: { check: boolean }) {
  const { state, write } = useSurgeryFlowField();
  useEffect(() => write({ id: 11, entityCount: 3 }), [write]);
  return (
    <>
      <SurgeryMaterialReader surgeryId={11} checkIsValidQRCode={check} />
      <output data-read>{(state.entities ?? []).map((material) => material.barcode).join(',')}</output>
    </>
  );
}

function Harness({ check = false }: { check?: boolean }) {
  return (
    <FormContainer formSchema={surgeryFlowSchema}>
      <StepperProvider count={2}>
        <ReadList check={check} />
      </StepperProvider>
    </FormContainer>
  );
}

const read = () => document.querySelector('[data-read]')?.textContent;

function scan(code: string) {
  for (const character of code) {
    fireEvent.keyDown(document.body, { key: character });
    fireEvent.keyUp(document.body, { key: character });
  }
  fireEvent.keyDown(document.body, { key: 'Enter' });
  fireEvent.keyUp(document.body, { key: 'Enter' });
}

const asked = () =>
  pageServer()
    .requestsFor('GetStockOutputContainerDetails')
    .map((request) => {
      const input = (request.variables as { stockOutputInput: { barcode: string; entity?: string } }).stockOutputInput;
      return `${input.barcode}${input.entity ? `:${input.entity}` : ''}`;
    });

const closeDialog = async (name: RegExp) => {
  await screen.findByText(name);
  await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Voltar' })));
};

describe('the surgery material reader', () => {
  it('a code read twice opens the already-read dialog and leaves the list as it was', async () => {
    renderPage(<Harness />);
    scan('VD-CIR-3001');
    await waitFor(() => expect(read()).toBe('VD-CIR-3001'));
    // The operator reads the next code while the success dialog shows; it gives way to the refusal.
    await screen.findByText('Leitura com sucesso');
    scan('VD-CIR-3001');
    await closeDialog(/já foi lido/);
    expect(read()).toBe('VD-CIR-3001');
    expect(asked()).toEqual(['VD-CIR-3001:Kit', 'VD-CIR-3001:Kit']);
  });

  it('an unknown code is asked as a kit, then as an item, and ends in the not-found dialog', async () => {
    renderPage(<Harness />);
    scan('VD-NADA-1');
    await closeDialog(/QR Code inexistente/);
    expect(asked()).toEqual(['VD-NADA-1:Kit', 'VD-NADA-1:Item']);
    expect(read()).toBe('');
  });

  it('any other failure is silent, clears the code, and the next code is read', async () => {
    renderPage(<Harness />);
    pageServer().inject({
      operationName: 'GetStockOutputContainerDetails',
      error: { message: 'Inexistente', code: 'UNEXISTING_QR_CODE' },
    });
    scan('VD-ZZZ-1');
    scan('VD-CIR-3002');
    await waitFor(() => expect(read()).toBe('VD-CIR-3002'));
    expect(screen.queryByText(/QR Code inexistente/)).toBeNull();
    expect(asked()).toEqual(['VD-ZZZ-1:Kit', 'VD-CIR-3002:Kit']);
  });

  it('a container adds only its materials not read yet, in the order of the reply', async () => {
    renderPage(<Harness check />);
    scan('VD-CIR-3101');
    await waitFor(() => expect(read()).toBe('VD-CIR-3101'));
    scan('CONTAINER-31');
    await waitFor(() => expect(read()).toBe('VD-CIR-3101,VD-CIR-3001'));
    // No prefix is set, so with the check on every code goes as a container read.
    expect(asked()).toEqual(['VD-CIR-3101', 'CONTAINER-31']);
  });

  it.each([
    ['a material', { id: 31, name: 'Kit Alheio', barcode: 'VD-OUT-31', entity: 'Kit' }, 'VD-OUT-31'],
    ['no material', { name: 'Kit Alheio', barcode: 'VD-OUT-31' }, undefined],
  ])(
    "another surgery's code opens the mismatch dialog, with the card when its data are %s",
    async (_what, data, card) => {
      renderPage(<Harness />);
      pageServer().inject({
        operationName: 'GetStockOutputContainerDetails',
        error: { message: 'De outra cirurgia', code: 'SURGERY_KIT_MISMATCH', data },
      });
      scan('VD-OUT-31');
      await screen.findByText(/não pertence a essa Cirurgia/);
      const shown = document.querySelector<HTMLElement>('[data-mismatch-material]');
      expect(shown?.dataset.mismatchMaterial).toBe(card);
      expect(screen.queryAllByText('Kit Alheio').length > 0).toBe(card !== undefined);
      await closeDialog(/não pertence a essa Cirurgia/);
      expect(read()).toBe('');
    },
  );

  it.each([
    [[], 'Nenhum lido'],
    [['Kit', 'Item', 'Item', 'Item'], '1 Kit lido e 3 Itens lidos'],
    [['Kit', 'Kit'], '2 Kits lidos'],
  ])('the count of %j reads %s', (kinds, text) => {
    expect(readCountLabel(kinds.map((entity) => ({ entity })))).toBe(text);
  });
});
