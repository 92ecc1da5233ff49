import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { loadPage } from '@web/testing';

const resources = {
  pt: {
    common: {
      itemConfirmationMessage: 'Confirme o <bold>{{entity}}</bold> e <bold>{{name}}</bold> ',
      plain: 'Sem marcas <i>itálico</i>',
      greeting: 'Olá',
    },
    entity: { kit: 'Kit' },
    plural: {
      kitRead_zero: '<bold>Nenhum</bold> kit lido',
      kitRead_one: '{{count}} kit lido',
      kitRead_other: '{{count}} kits lidos',
    },
  },
  en: { common: { greeting: 'Hello' } },
};

describe('language in force', () => {
  it.each([
    [null, 'pt', 'Olá'],
    ['en', 'en', 'Hello'],
    ['es', 'es', 'Olá'],
    ['fr', 'pt', 'Olá'],
  ])('stored %o resolves texts as %s', async (stored, language, greeting) => {
    const page = await loadPage({ local: stored ? { lang: stored } : {} });
    // A copy: the texts loaded below are added into the object given.
    page.initTranslation({ resources: structuredClone(resources) });
    // As the kiosk's start does before its first screen, and before a screen past it.
    await page.loadLanguage(page.i18n.language);
    page.fixDateLocale();
    await page.loadAllTexts();
    expect(page.i18n.language).toBe(language);
    expect(page.T('greeting')).toBe(greeting);
    expect(page.hasTranslation('common:greeting')).toBe(true);
    expect(page.dateLocale()?.code).toBe({ pt: 'pt-BR', en: 'en-US', es: 'es' }[language]);
    expect(page.formattingLocale()?.code).toBe(page.dateLocale()?.code);
  });
});

describe('RichText', () => {
  it('renders only its own tags as bold, inserted values as plain text, and trims', async () => {
    const page = await loadPage();
    page.initTranslation({ language: 'pt', resources });
    const { container } = render(
      <page.RichText
        i18nKey="common:itemConfirmationMessage"
        values={{ entity: 'kit', name: '<img src=x onerror=alert(1)>' }}
      />,
    );
    expect(container.innerHTML).toBe('Confirme o <b>Kit</b> e <b>&lt;img src=x onerror=alert(1)&gt;</b>');
    expect(container.querySelector('img')).toBeNull();
  });

  it('leaves other markup as literal text and follows count forms', async () => {
    const page = await loadPage();
    page.initTranslation({ language: 'pt', resources });
    const other = render(<page.RichText i18nKey="common:plain" />);
    expect(other.container.textContent).toBe('Sem marcas <i>itálico</i>');
    expect(other.container.querySelector('i')).toBeNull();
    const zero = render(<page.RichText i18nKey="plural:kitRead" count={0} />);
    expect(zero.container.innerHTML).toBe('<b>Nenhum</b> kit lido');
    const two = render(<page.RichText i18nKey="plural:kitRead" count={2} />);
    expect(two.container.textContent).toBe('2 kits lidos');
  });
});

describe('the checklist counter of the catalogue', () => {
  it.each([
    [0, 'Nenhum item selecionado de 4 Itens'],
    [1, '1 item selecionado de 4 Itens'],
    [3, '3 itens selecionados de 4 Itens'],
  ])('with %i of 4 ticked reads "%s"', async (selected, text) => {
    const page = await loadPage();
    page.initTranslation({ language: 'pt' });
    // As the kiosk does before a screen past sign-in draws.
    await page.loadLanguage('pt');
    await page.loadAllTexts();
    const { container } = render(
      <page.RichText
        i18nKey="plural:selectedItemsDetailed"
        count={selected}
        values={{ selected, total: 4, item: page.T('plural:item', { count: 4 }) }}
      />,
    );
    expect(container.textContent).toBe(text);
  });
});
