import { expect, test } from './harness';

// The messages follow the language stored when the page loads; labels come from the label texts.
const cases = [
  {
    lang: 'pt',
    expected: {
      name: 'Nome é obrigatório',
      barcode: 'Código de barras deve ter no mínimo 3 caracteres',
      email: 'E-mail deve ser um e-mail válido',
      weight: 'Peso deve ser menor ou igual a 10',
      items: 'Itens deve ter no mínimo 2 itens',
    },
  },
  {
    lang: 'es',
    expected: {
      name: 'Nombre es un campo requerido',
      barcode: 'Código de barras debe ser al menos 3 caracteres',
      email: 'Correo electrónico debe ser un correo electrónico válido',
      weight: 'Peso debe ser menor o igual a 10',
      items: 'Ítems el campo debe tener al menos 2 elementos',
    },
  },
  {
    lang: 'en',
    expected: {
      name: 'Name is a required field',
      barcode: 'Barcode must be at least 3 characters',
      email: 'Email must be a valid email',
      weight: 'Weight must be less than or equal to 10',
      items: 'Items field must have at least 2 items',
    },
  },
];

for (const { lang, expected } of cases) {
  test(`validation messages in ${lang}`, async ({ page, harness }) => {
    await harness.open('/validation', { lang });
    await page.locator('[data-submit]').click();
    await expect.poll(() => harness.json('errors')).toEqual(expected);
    await expect(page.locator('[data-field="name"] [data-field-error]')).toHaveText(expected.name);
  });
}
