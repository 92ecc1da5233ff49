import { screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { renderPage, signedInAt } from '@web/testing';
import { sheetRows } from './KitSheet';
import { KitTag } from './KitTag';

const footer = () => document.querySelector('[data-tag-footer]') as HTMLElement;

describe('the kit tag', () => {
  it.each([
    [130, '18px'],
    [131, '14px'],
  ])('a name of %d characters is written in %s', (length, size) => {
    renderPage(<KitTag qrCodeText="VD-1001" name={'K'.repeat(length)} kitItemsCount={3} />);
    // The size the footer is drawn in; the page's style sheet applies it (the printing spec measures it).
    expect(footer().style.getPropertyValue('--tag-font')).toBe(size);
  });

  it('shows the name, the item count and the responsible person; no count line for 0 items', () => {
    renderPage(<KitTag qrCodeText="VD-1001" name="Kit Conferência" kitItemsCount={4} />, {
      authUser: signedInAt('INSPECTION', { user: { name: 'Ana Souza' } }),
    });
    expect(document.querySelector('[data-tag-count]')?.textContent).toBe('4 Itens');
    expect(document.querySelector('[data-tag-responsible]')?.textContent).toBe('Responsável: Ana Souza');
    expect(screen.getByAltText('QR Code').getAttribute('src')).toMatch(/^data:image\/svg\+xml/);

    renderPage(<KitTag qrCodeText="VD-1001" name="Kit Vazio" kitItemsCount={0} />);
    expect(document.querySelectorAll('[data-tag-count]')).toHaveLength(1);
  });

  it('a code that makes no QR picture leaves the tag without one and says why', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    renderPage(<KitTag qrCodeText="" name="Kit" kitItemsCount={1} />);
    expect(screen.queryByAltText('QR Code')).toBeNull();
    expect(error).toHaveBeenCalledWith('Failed to generate QR code:', expect.anything());
    error.mockRestore();
  });
});

describe('the kit sheet', () => {
  const names = (count: number) => Array.from({ length: count }, (_, index) => `Peça ${index + 1}`);

  it('up to 30 items: one row per item', () => {
    const rows = sheetRows(names(30));
    expect(rows).toHaveLength(30);
    expect(rows.every((row) => row.right === undefined)).toBe(true);
  });

  it('31 items: 16 rows, 1 to 16 on the left, 17 to 31 on the right, the last right half blank', () => {
    const rows = sheetRows(names(31));
    expect(rows).toHaveLength(16);
    expect(rows.map((row) => row.left.position)).toEqual(Array.from({ length: 16 }, (_, index) => index + 1));
    expect(rows.slice(0, 15).map((row) => row.right?.position)).toEqual(
      Array.from({ length: 15 }, (_, index) => index + 17),
    );
    expect(rows[0].right?.name).toBe('Peça 17');
    expect(rows[15].right).toBeUndefined();
  });
});
