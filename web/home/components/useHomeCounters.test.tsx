import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { renderPage, signedInAt, setUpPageServer } from '@web/testing';
import { HomePage } from '../screens/HomePage';
import { countKits } from './useHomeCounters';

const getServer = setUpPageServer();

const tile = (label: string) =>
  document.querySelector(`[data-counter-tile="${label}"] [data-counter-number]`)?.textContent;

describe('home counters', () => {
  it('count the seeded kits by location flags and status', async () => {
    renderPage(<HomePage />, { authUser: signedInAt('ADMINISTRATIVE') });
    expect(tile('Centro Cirúrgico')).toBe('–');
    await waitFor(() => expect(tile('Centro Cirúrgico')).toBe('4'));
    expect(tile('Sala de Cirurgia')).toBe('3');
    expect(getServer().requestsFor('KitsWithLocations')).toHaveLength(1);
  });

  it('a failed read says so and shows no zeros; a retry brings the counts', async () => {
    getServer().inject({ operationName: 'KitsWithLocations', status: 503 });
    renderPage(<HomePage />, { authUser: signedInAt('ADMINISTRATIVE') });
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Erro ao carregar dados');
    expect(tile('Centro Cirúrgico')).toBe('–');
    fireEvent.click(within(alert).getByRole('button', { name: 'Tentar novamente' }));
    await waitFor(() => expect(tile('Centro Cirúrgico')).toBe('4'));
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it.each([
    ['SURGERY_CENTER', ['No Arsenal', '3'], ['Em Saída', '2']],
    ['SURGERY_ROOM', ['Em Saída', '2'], ['Em Transporte', '1']],
    ['STOCK', ['Em Limpeza', '2'], ['Em Autoclave', '1']],
  ])('%s shows its pair from the same answer', async (code, left, right) => {
    renderPage(<HomePage />, { authUser: signedInAt(code) });
    await waitFor(() => expect(tile(left[0])).toBe(left[1]));
    expect(tile(right[0])).toBe(right[1]);
  });

  it('counts a kit in both location counters and leaves other statuses and missing parts out', () => {
    const kit = (code: string | null, isCleanArea = false, isSurgeryRoom = false, profile = true) => ({
      status: code === null ? null : { code },
      location: profile ? { profile: { isCleanArea, isSurgeryRoom } } : null,
    });
    expect(countKits([kit('INITIAL'), kit('INITIAL'), kit('STERILIZATION')])).toMatchObject({
      cleaningCount: 2,
      sterilizationCount: 1,
      surgeryCenterCount: 0,
      surgeryRoomCount: 0,
    });
    expect(countKits([kit('IN_USE', true, true)])).toMatchObject({ surgeryCenterCount: 1, surgeryRoomCount: 1 });
    const idle = countKits(
      ['IN_USE', 'PURGE', 'STOCK_RETURN', 'ARSENAL_2', 'INSPECTION', null].map((code) =>
        kit(code, false, false, false),
      ),
    );
    expect(Object.values(idle).every((count) => count === 0)).toBe(true);
  });

  it('keep the last values when a later read fails, and a tile opens the dashboard', async () => {
    const { router, queryClient, server } = renderPage(<HomePage />, {
      authUser: signedInAt('TABLET'),
      routes: [
        { path: '/home', element: <HomePage /> },
        { path: '/dashboard', element: <p>painel</p> },
      ],
      path: '/home',
    });
    await waitFor(() => expect(tile('Em Limpeza')).toBe('2'));
    server.inject({ operationName: 'KitsWithLocations', error: { message: 'down', code: 'INTERNAL' } });
    await queryClient.refetchQueries();
    await waitFor(() => expect(server.requestsFor('KitsWithLocations')).toHaveLength(2));
    expect(tile('Em Limpeza')).toBe('2');
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.click(within(document.querySelector('[data-counters]') as HTMLElement).getAllByRole('button')[1]);
    await waitFor(() => expect(router.state.location.pathname).toBe('/dashboard'));
  });
});
