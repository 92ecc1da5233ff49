import { afterEach, describe, expect, it, vi } from 'vitest';

// The client variant is read once, when the page's script loads.
vi.hoisted(() => localStorage.setItem('quarn_config', JSON.stringify({ client: 'DAVRO' })));

import { renderPage, signedInAt } from '@web/testing';
import { KitTag } from './KitTag';

afterEach(() => vi.useRealTimers());

const text = (name: string) => document.querySelector(`[data-${name}]`)?.textContent;

describe('the DAVRO kit tag', () => {
  it.each([
    ['2026-01-31T10:00:00', '31/01/2026', '02/03/2026'],
    ['2028-01-31T10:00:00', '31/01/2028', '01/03/2028'],
  ])('printed on %s shows today and a validity 30 days later', (now, today, validity) => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(now));
    renderPage(<KitTag qrCodeText="VD-1001" name="Kit" kitItemsCount={2} />, {
      authUser: signedInAt('INSPECTION', { user: { name: 'Ana Souza' } }),
    });
    expect(text('tag-count')).toBe('Quantidade: 2 Itens');
    expect(text('tag-dates')).toBe(`Data Atual: ${today}Data de Validade: ${validity}`);
    expect(document.querySelectorAll('[data-tag-responsible]')).toHaveLength(1);
    expect(text('tag-responsible')).toBe('Responsável: Ana Souza');
    expect(document.querySelector<HTMLElement>('[data-tag-footer]')!.style.getPropertyValue('--tag-font')).toBe('13px');
  });

  it('without a user name there is no responsible line', () => {
    renderPage(<KitTag qrCodeText="VD-1001" name="Kit" kitItemsCount={2} />, {
      authUser: signedInAt('INSPECTION', { user: { name: '' } }),
    });
    expect(document.querySelector('[data-tag-responsible]')).toBeNull();
  });
});
