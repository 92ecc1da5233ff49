import { fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { i18n } from '@web/foundation';
import { renderPage, routesSettled, setUpPageServer } from '@web/testing';
import { complianceEntries } from '../components/ComplianceAccordion';
import { complianceRoutes, demonstrationRoutes, supportRoutes } from '../routes';

const server = setUpPageServer();

// The screens load lazily; load them once here, so a cold start on a busy machine does not count against a wait.
beforeAll(async () => {
  await import('./ComplianceScreen');
  await import('./support');
  await import('./marbeck');
});

afterEach(() => i18n.changeLanguage('pt'));

async function open(path: string, from?: string) {
  const view = renderPage(null, {
    routes: [...complianceRoutes, ...supportRoutes, ...demonstrationRoutes, { path: '*', element: <p>elsewhere</p> }],
    path: from ?? path,
  });
  await routesSettled(view.router);
  if (from) {
    await view.router.navigate(path);
    await routesSettled(view.router);
  }
  return view;
}

// A press focuses the header first, as a touch does.
function press(name: RegExp) {
  const header = screen.getByRole('button', { name });
  fireEvent.focus(header);
  fireEvent.click(header);
}

const topics = () => [...document.querySelectorAll('[data-topic]')];
const openTopics = () =>
  topics()
    .filter((topic) => topic.getAttribute('data-state') === 'open')
    .map((topic) => topic.getAttribute('data-topic'));

describe('the compliance checklist', () => {
  it('shows the 27 topics closed; one opens at a time and its header closes it', async () => {
    await open('/compliance');
    await screen.findByRole('heading', { name: 'Compliance - RDC15 Anvisa' });
    expect(topics()).toHaveLength(27);
    expect(openTopics()).toEqual([]);
    press(/Climatização/);
    await waitFor(() => expect(openTopics()).toEqual(['climatizacao']));
    press(/Monitoramento Químico/);
    await waitFor(() => expect(openTopics()).toEqual(['monitoramento-quimico']));
    press(/Monitoramento Químico/);
    await waitFor(() => expect(openTopics()).toEqual([]));
  });

  it('in English the title bar stays and the topics are the English ones', async () => {
    await i18n.changeLanguage('en');
    await open('/compliance');
    await screen.findByRole('heading', { name: 'Compliance - RDC15 Anvisa' });
    expect(topics()).toHaveLength(27);
    expect(screen.queryByText('Climatização')).toBeNull();
  });

  it.each([
    ['a text in place of the list', 'compliance:compliance', 0],
    ['entries without their fields', [{ value: 'a' }, null, 3, { value: 'b', title: 'B', content: 'c' }], 1],
    ['nothing', undefined, 0],
  ])('a catalogue holding %s reads as the entries it has', (_case, list, count) => {
    expect(complianceEntries(list)).toHaveLength(count);
  });
});

describe('the support screens', () => {
  it.each([
    ['/support/tickets', 'Meus chamados', '/support/ticket-details', 'Abrir novo chamado', '/support/new-ticket'],
    [
      '/support/suggestions',
      'Sugestões',
      '/support/suggestion-details',
      'Abrir nova sugestão',
      '/support/new-suggestion',
    ],
  ])('%s: its picture opens the details and its button a new one', async (path, title, details, button, fresh) => {
    const { router } = await open(path);
    await screen.findByRole('heading', { name: title });
    // The search field searches nothing.
    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'balança' } });
    expect(router.state.location.pathname).toBe(path);
    fireEvent.click(document.querySelector('[data-support-screen] img')!);
    await waitFor(() => expect(router.state.location.pathname).toBe(details));
    await router.navigate(path);
    await routesSettled(router);
    fireEvent.click(await screen.findByRole('button', { name: button }));
    await waitFor(() => expect(router.state.location.pathname).toBe(fresh));
    fireEvent.click(await screen.findByRole('button', { name: 'Sair' }));
    await waitFor(() => expect(router.state.location.pathname).toBe(path));
    expect(server().requests).toHaveLength(server().requestsFor('Configs').length);
  });

  it.each(['/support', '/home/support-select-view'])('%s offers tickets and suggestions', async (path) => {
    await open(path);
    await screen.findByRole('heading', { name: 'O que deseja visualizar?' });
    expect([...document.querySelectorAll('[data-card]')].map((card) => card.getAttribute('data-card'))).toEqual([
      '/support/tickets',
      '/support/suggestions',
    ]);
  });
});

describe('the demonstration screens', () => {
  it('the sub-menu leads to the catalogue, shown in the page', async () => {
    const { router } = await open('/home/marbeck-select-view');
    fireEvent.click(await screen.findByRole('button', { name: /Catálogo/ }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/home/marbeck-catalog'));
    // A null from the callback is no failure to waitFor: it must throw until the viewer is there.
    const viewer = await waitFor(() => {
      const found = document.querySelector('[data-marbeck-catalog] object');
      expect(found).not.toBeNull();
      return found!;
    });
    expect(viewer.getAttribute('type')).toBe('application/pdf');
    expect(viewer.getAttribute('data')).toMatch(/^\/pdf\/.+\.pdf$/);
  });

  it('"Enviar" on the maintenance example goes back without any request', async () => {
    const { router } = await open('/home/marbeck-maintenance', '/home/marbeck-select-view');
    await screen.findByText('Agenda de manutenção', { selector: 'h2' });
    expect(document.querySelector<HTMLInputElement>('[name="equipment"]')!.value).toBe('SERINGA PARA ANESTESIA');
    expect(document.querySelector<HTMLTextAreaElement>('[name="observations"]')!.value).toBe(
      'SERINGA COM PROBLEMA NA ASPIRAÇÃO',
    );
    const before = server().requests.length;
    fireEvent.click(screen.getByRole('button', { name: 'Enviar' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/home/marbeck-select-view'));
    expect(server().requests).toHaveLength(before);
  });
});
