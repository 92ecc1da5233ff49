// How screens see the catalogues: every case below goes through T against the bundled texts, once per language.
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { initTranslation, loadAllTexts, loadLanguage, storedLanguage, T as realT } from '@web/foundation/i18n';
import { RichText } from '@web/foundation/RichText';

type Translate = (key: string, values?: Record<string, unknown>) => string;

/** The page's own translation, started in one language over the texts the page loads for it. */
async function translatorFor(language: string): Promise<Translate> {
  initTranslation({ language });
  await loadLanguage(language);
  // As a signed-in screen does: the later namespaces beside the first ones.
  await loadAllTexts();
  return realT as Translate;
}

type Lang = 'pt' | 'es' | 'en';
type Expected = string | RegExp | ((value: unknown) => void);
interface Case {
  name: string;
  key: string;
  values?: (T: Translate) => Record<string, unknown>;
  expect: Record<Lang, Expected>;
}
const all = (text: Expected): Record<Lang, Expected> => ({ pt: text, es: text, en: text });

const cases: Case[] = [
  { name: 'zero form spells the number', key: 'plural:kitWithCount', values: () => ({ count: 0 }), expect: all('0 kit') },
  {
    name: 'no zero form: pt takes "one" for 0 with the empty count trimmed away, es and en take "other"',
    key: 'plural:selectedItemsWithCount',
    values: () => ({ count: 0 }),
    expect: { pt: 'item selecionado', es: 'ítems seleccionados', en: 'items selected' },
  },
  { name: 'count 1 picks the one form', key: 'plural:kit', values: () => ({ count: 1 }), expect: all('Kit') },
  { name: 'count 2 picks the other form', key: 'plural:kit', values: () => ({ count: 2 }), expect: all('Kits') },
  { name: 'a form named directly', key: 'plural:kit_other', expect: all('Kits') },
  {
    name: 'equipment count 0',
    key: 'plural:equipmentWithCount',
    values: () => ({ count: 0 }),
    expect: { pt: '0 equipamento', es: '0 equipamento', en: '0 equipment' },
  },
  {
    name: 'equipment count 1',
    key: 'plural:equipmentWithCount',
    values: () => ({ count: 1 }),
    expect: { pt: '1 equipamento', es: '1 equipamento', en: '1 equipment' },
  },
  {
    name: 'equipment count 3',
    key: 'plural:equipmentWithCount',
    values: () => ({ count: 3 }),
    expect: { pt: '3 equipamentos', es: '3 equipamento', en: '3 equipments' },
  },
  {
    name: 'a whole-million count has no "many" text and falls to the plain key',
    key: 'plural:lastSeparated',
    values: () => ({ count: 1_000_000, entity: 'Kits' }),
    expect: { pt: 'Últimos Kits e Itens separados', es: 'Últimos Kits e Ítems separados', en: 'Last Separateds Kits' },
  },
  {
    name: 'only _other and _zero exist and are named directly',
    key: 'plural:materialNonUtilized_zero',
    expect: { pt: 'Todos os materiais utilizados', es: 'Todos los materiales utilizados', en: 'All materials used' },
  },
  {
    name: 'counted form names the kind',
    key: 'plural:lastSeparated',
    values: (T) => ({ count: 1, entity: T('plural:kit', { count: 1 }) }),
    expect: { pt: 'Último Kit separado', es: 'Último Kit separado', en: 'Last Separated Kit' },
  },
  {
    name: 'the plain form serves the mixed case',
    key: 'plural:lastSeparated',
    expect: { pt: 'Últimos Kits e Itens separados', es: 'Últimos Kits e Ítems separados', en: 'Last Separated Kits and Items' },
  },
  {
    name: 'a key holding further words is named whole',
    key: 'plural:selectedMaterials_itemsOnly',
    values: () => ({ count: 1 }),
    expect: {
      pt: '1 item selecionado - Selecione pelo menos 1 kit',
      es: '1 ítem seleccionado - Seleccione al menos 1 kit',
      en: '1 item selected - Select at least 1 kit',
    },
  },
  {
    name: 'countText builds the entity from the counted kind',
    key: 'plural:checkAdd',
    values: (T) => ({ count: 2, entity: T('plural:kit', { count: 2 }) }),
    expect: { pt: 'Confira os Kits Adicionados', es: 'Verificar los Kits Añadidos', en: 'Check the Added Kits' },
  },
  { name: 'Portuguese-only in es, present in en', key: 'action:init', expect: { pt: 'Iniciar', es: 'Iniciar', en: 'Start' } },
  { name: 'stored trailing blank is trimmed', key: 'common:separateMoreKitsOrItems', expect: { pt: 'Separe mais Kits ou itens', es: 'Separe más Kits o ítems', en: 'Separate more Kits or items' } },
  {
    name: 'date range joins the two dates',
    key: 'common:dateRange',
    values: () => ({ startDate: '01/02/2026', endDate: '03/02/2026' }),
    expect: { pt: '01/02/2026 até 03/02/2026', es: '01/02/2026 hasta 03/02/2026', en: '01/02/2026 to 03/02/2026' },
  },
  {
    name: 'article and entity passed as texts',
    key: 'placeholder:selectType',
    values: (T) => ({ article: T('label:article:masc'), entity: T('label:itemType') }),
    expect: { pt: 'Selecione o tipo de item', es: 'Seleccione el tipo de ítem', en: 'Select the item type' },
  },
  {
    name: 'the filter dialog placeholder for the order',
    key: 'placeholder:selectType',
    values: (T) => ({ article: T('label:one:fem'), entity: T('label:order') }),
    expect: { pt: 'Selecione uma ordenação', es: 'Seleccione una ordenación', en: 'Select a ordering' },
  },
  { name: 'a value that is a common key is translated', key: 'action:goTo', values: () => ({ label: 'true' }), expect: { pt: 'Ir para Sim', es: 'Ir a Sí', en: 'Go to Yes' } },
  { name: 'a bare kind is turned into the entity text', key: 'common:entityPending', values: () => ({ entity: 'kit' }), expect: { pt: 'Kit pendentes', es: 'Kit pendientes', en: 'Kit pending' } },
  { name: 'a key without a namespace is looked up in common', key: 'attention', expect: { pt: 'Atenção', es: 'Atención', en: 'Attention' } },
  { name: 'a full stop stands for the second colon', key: 'qrcode:invalid.title', expect: { pt: 'QR Code inválido', es: 'Código QR inválido', en: 'Invalid QR Code' } },
  { name: 'a key found nowhere shows its path', key: 'common:items', expect: all('items') },
  { name: 'a nested key found nowhere shows its levels joined by "."', key: 'label:some:field', expect: all('some.field') },
  {
    name: 'the path of a missing key, inserted, becomes the label text',
    key: 'action:selectAll',
    values: (T) => ({ label: T('common:items') }),
    expect: { pt: 'Selecionar todos os Itens', es: 'Seleccionar todos los Ítems', en: 'Select all Items' },
  },
  {
    name: 'noItemLinked differs in meaning',
    key: 'common:noItemLinked',
    values: () => ({ entity: 'kit' }),
    expect: { pt: 'Instrumental Avulso', es: 'Este Kit no tiene ítems vinculados', en: 'This Kit has no linked items' },
  },
  {
    name: 'alreadyStarted for a creation',
    key: 'common:alreadyStarted',
    values: (T) => ({ label: T('common:creation'), suffix: T('label:article:masc') }),
    expect: { pt: 'Cadastro já iniciado!', es: '¡Registro ya ha iniciado!', en: 'Registration already started!' },
  },
  {
    name: 'alreadyStarted for an edition',
    key: 'common:alreadyStarted',
    values: (T) => ({ label: T('common:edition'), suffix: T('label:article:fem') }),
    expect: { pt: 'Edição já iniciada!', es: '¡Edición ya ha iniciado!', en: 'Edition already started!' },
  },
  { name: 'entityCompleted word order', key: 'common:entityCompleted', values: () => ({ entity: 'kit' }), expect: { pt: 'Kit completo', es: 'Kit completado', en: 'complete Kit' } },
  { name: 'noName is Portuguese only', key: 'common:noName', expect: all('Sem nome') },
  { name: 'an action with its object', key: 'action:complete', values: (T) => ({ label: T('label:kit') }), expect: { pt: 'Concluir Kit', es: 'Completar Kit', en: 'Complete Kit' } },
  { name: 'an action without its object', key: 'action:complete', expect: { pt: 'Concluir', es: 'Completar', en: 'Complete' } },
  { name: 'lower-case insertion', key: 'action:clear', values: (T) => ({ label: T('label:filter') }), expect: { pt: 'Limpar filtro', es: 'Limpiar filtro', en: 'Clear filter' } },
  { name: 'a zero value inserts nothing', key: 'action:save', values: () => ({ label: 0 }), expect: { pt: 'Salvar', es: 'Guardar', en: 'Save' } },
  { name: 'label order exists everywhere', key: 'label:order', expect: { pt: 'Ordenação', es: 'Ordenación', en: 'Ordering' } },
  { name: 'itemTypeId reads as itemType', key: 'label:itemTypeId', expect: { pt: 'Tipo de item', es: 'Tipo de ítem', en: 'Item type' } },
  {
    name: 'a server message with a text',
    key: 'response:invalidCredentials',
    expect: { pt: 'Credenciais inválidas', es: 'Credenciales inválidas', en: 'Invalid credentials' },
  },
  { name: 'a server message without a text shows its key', key: 'response:kitNotFound', expect: all('kitNotFound') },
  { name: 'a server message ending in a full stop shows its key', key: 'response:invalidCredentials.', expect: all('invalidCredentials.') },
  { name: 'camera error is Portuguese only', key: 'error:camera', expect: all('Não foi possível acessar a câmera.') },
  {
    name: 'the product name in the welcome',
    key: 'success:userRegistered:message',
    expect: {
      pt: 'Seu cadastro foi concluído com sucesso. Bem-vindo à plataforma Velora Desk.',
      es: 'Tu registro ha sido completado con éxito. Bienvenido a la plataforma Velora Desk.',
      en: 'Your registration was completed successfully. Welcome to the Velora Desk platform.',
    },
  },
  { name: 'a button name that is no action key shows itself', key: 'action:OK', expect: all('OK') },
  { name: 'the double blank of a stored text is kept', key: 'success:equipment:failureFlow:message', expect: { pt: /reportada\. {2}Deseja/, es: /^El lote/, en: /^The batch/ } },
  { name: 'register agenda in every language', key: 'menu:register:agenda:label', expect: { pt: 'Nova Cirurgia', es: 'Nueva Cirugía', en: 'New Surgery' } },
  {
    name: 'trailing blank of a menu description is trimmed',
    key: 'menu:stock:output:sendEntitiesWithoutContainerDescription',
    values: (T) => ({ entity: T('plural:kit', { count: 2 }) }),
    expect: { pt: 'Kits são enviados de forma tradicional', es: 'Kits se envían de forma tradicional', en: 'Kits are sent in a traditional way' },
  },
  { name: 'language names', key: 'language:portuguese', expect: { pt: 'Português', es: 'Portugués', en: 'Portuguese' } },
  {
    name: 'printerSelect: count forms in pt and es, one text in en',
    key: 'qrcode:printerSelect',
    values: (T) => ({ count: 2, entity: T('plural:kit', { count: 2 }) }),
    expect: {
      pt: 'Selecione a impressora que deseja imprimir o código dos Kits',
      es: 'Seleccione la impresora en la que desea imprimir el código de los Kits',
      en: 'Select the printer you want to print the code of the Kits',
    },
  },
  {
    name: 'printingMessage: count forms in pt and es, the plain text in en',
    key: 'qrcode:printingMessage',
    values: () => ({ count: 1, entity: 'kit' }),
    expect: {
      pt: 'Seu código está sendo impresso, confira na impressora e cole-o na embalagem do Kit',
      es: 'Su código está siendo impreso, verifique en la impresora y péguelo en el embalaje del Kit',
      en: 'Your code is being printed. Check the printer and stick it onto the Kit packaging.',
    },
  },
  {
    name: 'printLabelAgain shows Portuguese in es and en',
    key: 'qrcode:printLabelAgain',
    values: (T) => ({ label: T('common:tag') }),
    expect: { pt: 'Imprimir etiqueta novamente', es: 'Imprimir etiqueta novamente', en: 'Imprimir tag novamente' },
  },
  { name: 'the clipboard emoji leads', key: 'qrcode:fullListWillBePrinted', expect: all(/^📋 /) },
  {
    name: 'straight quotes around the kit name',
    key: 'qrcode:qrAlreadyScannedWithKit:message',
    values: () => ({ kitName: 'Kit Orto 3' }),
    expect: all(/ "Kit Orto 3"\.$/),
  },
  {
    name: 'inspection completed with success',
    key: 'inspection:completed',
    values: (T) => ({ status: T('label:success') }),
    expect: { pt: 'Inspeção Concluída com Sucesso!', es: '¡Inspección completada con Éxito!', en: 'Inspection Completed with Success!' },
  },
  { name: 'the divergence tail', key: 'inspection:divergenceMessage', expect: { pt: 'porém com divergência', es: 'pero con divergencia', en: 'but with a divergence' } },
  { name: 'container with its number', key: 'container:name', values: () => ({ containerNumber: 2 }), expect: { pt: 'Container 2', es: 'Contenedor 2', en: 'Container 2' } },
  { name: 'container without a number', key: 'container:name', expect: { pt: 'Container', es: 'Contenedor', en: 'Container' } },
  { name: 'seal placeholder with its label empty', key: 'container:insertSeal', expect: { pt: 'Insira o lacre do Container', es: 'Inserte el sello del Contenedor', en: 'Insert the seal of Container' } },
  { name: 'container title counted', key: 'container:title', values: () => ({ count: 2 }), expect: { pt: 'Containers Finalizados', es: 'Contenedores Registrados', en: 'Containers Registered' } },
  {
    name: 'container message is absent in es',
    key: 'container:message',
    values: () => ({ count: 2 }),
    expect: { pt: 'Os containers foram finalizados com sucesso!', es: 'Os containers foram finalizados com sucesso!', en: 'The containers were registered successfully!' },
  },
  { name: 'batch status by server value', key: 'equipment:batch:status:RETRIED_SUCCESS', expect: { pt: 'Refeito com Sucesso', es: 'Rehecho con Éxito', en: 'Retried Success' } },
  { name: 'finished takes no value', key: 'surgery:status:finished', expect: { pt: 'Concluída sem atraso', es: 'Concluida sin retraso', en: 'Completed without delay' } },
  { name: 'a duration in a status', key: 'surgery:status:pendingLate', values: () => ({ time: '15 min' }), expect: { pt: 'Atraso de 15 min', es: 'Retraso de 15 min', en: 'Delay of 15 min' } },
  {
    name: 'days of the week come back whole',
    key: 'calendar:daysOfWeek',
    expect: {
      pt: (v) => expect(v).toEqual(['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB']),
      es: (v) => expect(v).toEqual(['DOM', 'LUN', 'MAR', 'MIÉ', 'JUE', 'VIE', 'SÁB']),
      en: (v) => expect(v).toEqual(['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT']),
    },
  },
  {
    name: 'the checklist comes back whole',
    key: 'compliance:compliance',
    expect: all((v) => {
      expect(v).toHaveLength(27);
      expect((v as { value: string }[])[0]).toHaveProperty('value');
    }),
  },
  { name: 'an inner node comes back as an object', key: 'scale:checkSensor', expect: all((v) => expect(Object.keys(v as object)).toEqual(['title', 'message'])) },
  { name: 'the tare button word', key: 'scale:label', expect: all('sensor') },
];

const languages: Lang[] = ['pt', 'es', 'en'];
const rows = cases.flatMap((c) => languages.map((language) => [language, c.name, c] as const));

describe('texts through T', () => {
  it.each(rows)('%s: %s', async (language, _name, c) => {
    const T = await translatorFor(language);
    const result = T(c.key, c.values?.(T));
    const expected = c.expect[language];
    if (typeof expected === 'function') expected(result);
    else if (expected instanceof RegExp) expect(result).toMatch(expected);
    else expect(result).toBe(expected);
  });

  it('a stored code other than the three gives the Portuguese texts', async () => {
    localStorage.setItem('lang', 'fr');
    expect(storedLanguage()).toBe('pt');
    localStorage.removeItem('lang');
    const T = await translatorFor('fr');
    expect(T('action:save')).toBe('Salvar');
    expect(T('qrcode:printerSelect', { count: 2, entity: 'kit' })).toBe(
      'Selecione a impressora que deseja imprimir o código dos Kit',
    );
  });
});

interface RichCase {
  name: string;
  key: string;
  values?: (T: Translate) => Record<string, unknown>;
  count?: number;
  expect: Record<Lang, string>;
}

const richCases: RichCase[] = [
  {
    name: 'two bold spans around the values',
    key: 'common:itemConfirmationMessage',
    values: () => ({ name: 'Pinça', itemType: 'Cirúrgico' }),
    expect: {
      pt: 'Confira os dados do item <b>Pinça</b> do tipo <b>Cirúrgico</b> e confirme o cadastro.',
      es: 'Verifique los datos del ítem <b>Pinça</b> del tipo <b>Cirúrgico</b> y confirme el registro.',
      en: 'Check the data of the item <b>Pinça</b> of type <b>Cirúrgico</b> and confirm the registration.',
    },
  },
  {
    name: 'a bold span inside straight quotes',
    key: 'inspection:lowerWeightMessage',
    values: () => ({ entity: 'kit' }),
    expect: {
      pt: 'Verifique se faltou algo no seu Kit e coloque novamente o Kit com todos os itens no sensor e clique em &quot;<b>Refazer Processo</b>&quot;.',
      es: 'Verifique si falta algo en su Kit y vuelva a colocar el Kit con todos los ítems en el sensor y haga clic en &quot;<b>Rehacer proceso</b>&quot;.',
      en: 'Check if something is missing from your Kit, then place the Kit with all items back on the sensor and click &quot;<b>Redo Process</b>&quot;.',
    },
  },
  {
    name: 'a zero form with a bold word',
    key: 'plural:kitRead',
    count: 0,
    expect: { pt: '<b>Nenhum</b> Kit lido de', es: '<b>Ningún</b> Kit leído de', en: '<b>No</b> Kit read from' },
  },
  {
    name: 'the reading fall-back with the total in bold',
    key: 'plural:noneMaterialRead',
    values: () => ({ total: 4 }),
    expect: {
      pt: '<b>Nenhum</b> Material lido de <b>4</b> Materiais totais',
      es: '<b>Ningún</b> Material leído de <b>4</b> Materiales totales',
      en: '<b>No</b> Material read of <b>4</b> Total Materials',
    },
  },
  {
    name: 'selected of total',
    key: 'plural:selectedItemsDetailed',
    values: (T) => ({ selected: 2, total: 5, item: T('label:items') }),
    count: 2,
    expect: {
      pt: '<b>2</b> itens selecionados de <b>5</b> Itens',
      es: '<b>2</b> ítems seleccionados de <b>5</b> Ítems',
      en: '<b>2</b> items selected out of <b>5</b> Items',
    },
  },
  {
    name: 'three bold spans of the tare warning',
    key: 'scale:tareWarningMessage',
    expect: {
      pt: 'Identificamos uma alteração no sensor. Para resolver você precisa <b>remover</b> todos os <b>objetos</b> do sensor e <b>clicar em tarar</b>',
      es: 'Identificamos un cambio en el sensor. Para resolverlo, necesita <b>remover</b> todos los <b>objetos</b> del sensor y <b>hacer clic en tarar</b>.',
      en: 'We detected a change in the sensor. To fix it, you need to <b>remove</b> all <b>objects</b> from the sensor and <b>click tare</b>.',
    },
  },
  {
    name: 'a server value that looks like markup stays text',
    key: 'success:entityCreated:messageBold',
    values: () => ({ entity: 'kit', name: '<bold>Orto</bold> <img src=x onerror=alert(1)>' }),
    expect: {
      pt: 'O Kit <b>&lt;bold&gt;Orto&lt;/bold&gt; &lt;img src=x onerror=alert(1)&gt;</b> foi cadastrado com sucesso!',
      es: 'El Kit <b>&lt;bold&gt;Orto&lt;/bold&gt; &lt;img src=x onerror=alert(1)&gt;</b> fue registrado con éxito!',
      en: 'The Kit <b>&lt;bold&gt;Orto&lt;/bold&gt; &lt;img src=x onerror=alert(1)&gt;</b> was successfully registered!',
    },
  },
  {
    name: 'a server value that closes the span early stays text',
    key: 'qrcode:itemWrongKit:message',
    values: () => ({ itemName: 'Tesoura</bold>', kitName: 'Orto' }),
    expect: {
      pt: 'O item <b>Tesoura&lt;/bold&gt;</b> não faz parte deste kit. Este item faz parte do kit <b>Orto</b>',
      es: 'El artículo <b>Tesoura&lt;/bold&gt;</b> no forma parte de este kit. Este artículo pertenece al kit <b>Orto</b>',
      en: 'The item <b>Tesoura&lt;/bold&gt;</b> is not part of this kit. This item belongs to the kit <b>Orto</b>',
    },
  },
  { name: 'an inner node shows its path', key: 'scale:checkSensor', expect: all('checkSensor') as Record<Lang, string> },
  { name: 'an array shows its path', key: 'calendar:daysOfWeek', expect: all('daysOfWeek') as Record<Lang, string> },
  { name: 'a nested inner node shows its levels', key: 'success:equipment:failureFlow', expect: all('equipment.failureFlow') as Record<Lang, string> },
];

describe('rich texts', () => {
  const richRows = richCases.flatMap((c) => languages.map((language) => [language, c.name, c] as const));
  it.each(richRows)('%s: %s', async (language, _name, c) => {
    const T = await translatorFor(language);
    const html = renderToStaticMarkup(createElement(RichText, { i18nKey: c.key, values: c.values?.(T), count: c.count }));
    expect(html).toBe(c.expect[language]);
  });
});
