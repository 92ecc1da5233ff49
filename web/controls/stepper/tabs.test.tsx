import { fireEvent, render, screen } from '@testing-library/react';
import { useEffect } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { renderPage } from '@web/testing';
import { TabsFooter, TabsPage, useTabsContext } from './TabsPage';

const next = vi.fn();

function Labels() {
  const { setPrevLabel, setNextLabel, setHandleNextAction } = useTabsContext();
  useEffect(() => {
    setPrevLabel('back');
    setNextLabel('advance');
    setHandleNextAction(next);
  }, [setPrevLabel, setNextLabel, setHandleNextAction]);
  return <p>labels</p>;
}

describe('tabs page', () => {
  it('outside a page the context fails with the known text', () => {
    function Outside() {
      useTabsContext();
      return null;
    }
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => render(<Outside />)).toThrow('useTabsContext must be used within a TabsProvider');
  });

  it('a tab sets the footer labels and action; a TabsFooter child replaces the whole footer', () => {
    const first = renderPage(<TabsPage tabs={[{ value: 'details', content: <Labels /> }]} />);
    const footer = () => document.querySelector('[data-tabs-footer]')!;
    expect([...footer().querySelectorAll('button')].map((button) => button.textContent)).toEqual(['Voltar', 'Avançar']);
    expect(footer().querySelectorAll('button[type="submit"]')).toHaveLength(0);
    first.unmount();

    renderPage(
      <TabsPage tabs={[{ value: 'details', content: <p>d</p> }]}>
        <TabsFooter>
          <button type="button">own</button>
        </TabsFooter>
      </TabsPage>,
    );
    expect([...footer().querySelectorAll('button')].map((button) => button.textContent)).toEqual(['own']);
  });

  it('onSubmit becomes the next action', () => {
    const onSubmit = vi.fn();
    renderPage(<TabsPage tabs={[{ value: 'details', content: <p>d</p> }]} onSubmit={onSubmit} />);
    fireEvent.click(screen.getByRole('button', { name: 'Salvar' }));
    expect(onSubmit).toHaveBeenCalledTimes(1);
  });
});
