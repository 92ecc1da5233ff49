import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import {
  hasTranslation,
  initTranslation,
  loadAllTexts,
  loadLanguage,
  T,
  formatI18nValue,
  i18n,
  NAMESPACES,
  START_NAMESPACES,
} from './i18n';

const resources = {
  pt: {
    common: {
      true: 'Sim',
      trailing: 'Separe mais kits ',
      empty: { default: 'Vazio' },
      kitCount: '{{count}} kits lidos',
      dateRange: '{{startDate}} até {{endDate}}',
    },
    entity: { kit: 'Kit' },
    label: { items: 'Itens', itemType: 'tipo de item', article: { masc: 'o' } },
    action: { init: 'Iniciar', selectAll: 'Selecionar todos os {{label}}', save: 'Salvar' },
    placeholder: { selectType: 'Selecione {{article}} {{entity, lower}}' },
    plural: {
      kit_one: 'Kit',
      kit_other: 'Kits',
      kitWithCount_zero: '0 kit',
      kitWithCount_one: '{{count}} kit',
      kitWithCount_other: '{{count}} kits',
      selectedItemsWithCount_one: '{{count}} item selecionado',
      selectedItemsWithCount_other: '{{count}} itens selecionados',
    },
    calendar: { daysOfWeek: ['DOM', 'SEG'] },
  },
  en: {
    common: { true: 'Yes' },
    plural: {
      selectedItemsWithCount_one: '{{count}} item selected',
      selectedItemsWithCount_other: '{{count}} items selected',
    },
  },
};

describe('T', () => {
  beforeAll(() => {
    initTranslation({ language: 'pt', resources });
  });
  it.each([
    ['common:items', undefined, 'items'],
    ['common:empty:default', undefined, 'Vazio'],
    ['common:empty.default', undefined, 'Vazio'],
    ['trailing', undefined, 'Separe mais kits'],
    ['plural:kit', { count: 1 }, 'Kit'],
    ['plural:kit', { count: 2 }, 'Kits'],
    ['plural:kitWithCount', { count: 0 }, '0 kit'],
    ['plural:selectedItemsWithCount', { count: 0 }, 'item selecionado'],
    ['common:kitCount', { count: 0 }, 'kits lidos'],
    ['action:selectAll', { label: 'items' }, 'Selecionar todos os Itens'],
    ['placeholder:selectType', { article: 'o', entity: 'tipo de item' }, 'Selecione o tipo de item'],
    ['common:dateRange', { startDate: 'a' }, 'a até'],
    ['common:dateRange', { startDate: false, endDate: 0 }, 'até'],
  ])('%s %o → %s', (key, values, expected) => {
    expect(T(key, values as never)).toBe(expected);
  });
  it('returns arrays', () => {
    expect(T<string[]>('calendar:daysOfWeek')[0]).toBe('DOM');
  });
  it('formats', () => {
    expect(formatI18nValue(true)).toBe('Sim');
    expect(formatI18nValue('kit')).toBe('Kit');
    expect(hasTranslation('action:save')).toBe(true);
    expect(hasTranslation('action:nope')).toBe(false);
  });
  it('english', async () => {
    await i18n.changeLanguage('en');
    expect(T('plural:selectedItemsWithCount', { count: 0 })).toBe('items selected');
    expect(T('action:init')).toBe('Iniciar');
    expect(T('common:true')).toBe('Yes');
    await i18n.changeLanguage('pt');
  });
  it('a text asked for again follows a change of language or of catalogues', async () => {
    expect(T('common:true')).toBe('Sim');
    await i18n.changeLanguage('en');
    expect(T('common:true')).toBe('Yes');
    await i18n.changeLanguage('pt');
    expect(T('common:true')).toBe('Sim');
    initTranslation({ language: 'pt', resources: { pt: { common: { true: 'Verdadeiro' } } } });
    expect(T('common:true')).toBe('Verdadeiro');
    initTranslation({ language: 'pt', resources });
    expect(T('common:true')).toBe('Sim');
  });
  it('a text with values asked for again follows its values, the language and the catalogues', async () => {
    const counted = (count: number) => T('plural:selectedItemsWithCount', { count });
    expect([counted(1), counted(2), counted(1)]).toEqual([
      '1 item selecionado',
      '2 itens selecionados',
      '1 item selecionado',
    ]);
    // A value that is a key is shown as its text, which the catalogues say.
    expect(T('action:selectAll', { label: 'items' })).toBe('Selecionar todos os Itens');
    await i18n.changeLanguage('en');
    expect(counted(2)).toBe('2 items selected');
    await i18n.changeLanguage('pt');
    expect(counted(2)).toBe('2 itens selecionados');
    initTranslation({
      language: 'pt',
      resources: { pt: { ...resources.pt, label: { ...resources.pt.label, items: 'Materiais' } } },
    });
    expect(T('action:selectAll', { label: 'items' })).toBe('Selecionar todos os Materiais');
    initTranslation({ language: 'pt', resources });
    expect(T('action:selectAll', { label: 'items' })).toBe('Selecionar todos os Itens');
    // A value that is no plain one is read each time.
    let end = 'b';
    const range = { startDate: 'a', endDate: { toString: () => end } };
    expect(T('common:dateRange', range as never)).toBe('a até b');
    end = 'c';
    expect(T('common:dateRange', range as never)).toBe('a até c');
  });
});

describe("the document's language", () => {
  afterEach(() => {
    localStorage.removeItem('lang');
    initTranslation({ language: 'pt', resources });
  });

  it.each([
    ['pt', 'pt-BR'],
    ['en', 'en-US'],
    ['es', 'es'],
    ['xx', 'pt-BR'],
  ])('a page loaded with the stored language %s is marked %s', (stored, tag) => {
    localStorage.setItem('lang', stored);
    initTranslation({ resources });
    expect(document.documentElement.lang).toBe(tag);
  });

  it('follows a change of language', async () => {
    initTranslation({ language: 'pt', resources });
    await i18n.changeLanguage('es');
    expect(document.documentElement.lang).toBe('es');
    await i18n.changeLanguage('en');
    expect(document.documentElement.lang).toBe('en-US');
  });
});

describe("a language's texts", () => {
  afterEach(async () => {
    await i18n.changeLanguage('pt');
    initTranslation({ language: 'pt', resources });
  });

  it('come with the page for the fallback only; another language adds its own when loaded', async () => {
    localStorage.setItem('lang', 'en');
    initTranslation();
    localStorage.removeItem('lang');
    expect(i18n.hasResourceBundle('pt', 'auth')).toBe(true);
    expect(i18n.hasResourceBundle('en', 'auth')).toBe(false);
    expect(i18n.hasResourceBundle('es', 'auth')).toBe(false);
    const fallbackText = T('auth:signIn');

    await loadLanguage('en');
    expect(i18n.hasResourceBundle('en', 'auth')).toBe(true);
    expect(i18n.hasResourceBundle('es', 'auth')).toBe(false);
    expect(T('auth:signIn')).not.toBe(fallbackText);
    expect(T('auth:signIn')).toBe(i18n.getResource('en', 'auth', 'signIn'));
  });

  it.each(['pt', 'en', 'es'])(
    'in %s: the first ones are the sign-in namespaces; every other follows before a screen past sign-in draws',
    async (language) => {
      localStorage.setItem('lang', language);
      initTranslation();
      localStorage.removeItem('lang');
      await loadLanguage(language);
      const held = (lng: string) => NAMESPACES.filter((namespace) => i18n.hasResourceBundle(lng, namespace));
      expect(held(language)).toEqual([...START_NAMESPACES]);
      expect(held('pt')).toEqual([...START_NAMESPACES]);

      await loadAllTexts();
      expect(held(language)).toEqual([...NAMESPACES]);
      // The fallback stands behind every language.
      expect(held('pt')).toEqual([...NAMESPACES]);
      expect(T('sidebar:home')).toBe(i18n.getResource(language, 'sidebar', 'home'));
    },
  );

  it('of the fallback or an unknown language load nothing', async () => {
    initTranslation({ language: 'pt', resources });
    await loadLanguage('pt');
    await loadLanguage('xx');
    expect(i18n.getResource('pt', 'common', 'true')).toBe('Sim');
    expect(i18n.hasResourceBundle('xx', 'common')).toBe(false);
  });
});
