// The home counters come back with the home: a visit soon after another counts from the answer it has.
import { screen, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { renderPage, setUpPageServer, signedInAt } from '@web/testing';
import { HomePage } from '../screens/HomePage';

const getServer = setUpPageServer();

const tile = (label: string) =>
  document.querySelector(`[data-counter-tile="${label}"] [data-counter-number]`)?.textContent;

describe('home counters between visits', () => {
  it('a second visit shows the last counts from its first frame and asks the server nothing', async () => {
    const { router, queryClient } = renderPage(null, {
      authUser: signedInAt('ADMINISTRATIVE'),
      routes: [
        { path: '/home', element: <HomePage /> },
        { path: '/dashboard', element: <p>painel</p> },
      ],
      path: '/home',
    });
    await waitFor(() => expect(tile('Centro Cirúrgico')).toBe('4'));
    await router.navigate('/dashboard');
    await screen.findByText('painel');
    await router.navigate('/home');
    await waitFor(() => expect(document.querySelector('[data-counter-tile]')).not.toBeNull());
    // Drawn with the cached counts, never with zeros first.
    expect(tile('Centro Cirúrgico')).toBe('4');
    expect(tile('Sala de Cirurgia')).toBe('3');
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(getServer().requestsFor('KitsWithLocations')).toHaveLength(1);
    expect(queryClient.isFetching()).toBe(0);
  });
});
