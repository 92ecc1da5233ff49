// The schedule form of each client: its labels, field order and rules, what the saved surgery
// carries, and how its details card shows it afterwards.
import type { Page } from '@playwright/test';
import { expect, pathOf, test } from '../fixtures';
import { openSignedIn } from './support';

interface Variant {
  client?: string;
  nameLabel: string;
  nameLength: number;
  typeLabel: string;
  firstField: string;
  text: { key: string; label: string };
  vestra: boolean;
  statusTag: boolean;
}

const variants: Variant[] = [
  {
    nameLabel: 'Nome da cirurgia',
    nameLength: 30,
    typeLabel: 'Tipo de cirurgia',
    firstField: 'name',
    text: { key: 'description', label: 'Descrição da cirurgia' },
    vestra: false,
    statusTag: true,
  },
  {
    client: 'DAVRO',
    nameLabel: 'Nome do paciente',
    nameLength: 30,
    typeLabel: 'Tipo de cirurgia',
    firstField: 'surgeryType',
    text: { key: 'description', label: 'Descrição da cirurgia' },
    vestra: false,
    statusTag: false,
  },
  {
    client: 'VESTRA',
    nameLabel: 'Nome do procedimento',
    nameLength: 50,
    typeLabel: 'Tipo de procedimento',
    firstField: 'name',
    text: { key: 'observation', label: 'Observação' },
    vestra: true,
    statusTag: true,
  },
];

const next = (page: Page) => page.locator('[data-step-next]');
const label = (page: Page, name: string) => page.locator(`[data-field="${name}"] [data-field-label]`).first();

async function chooseBirthDate(page: Page) {
  await page.getByRole('button', { name: 'Choose birth date' }).click();
  const dialog = page.getByRole('dialog');
  await expect(dialog.getByText('Selecione Data de Nascimento')).toBeVisible();
  // The month, then the year drop-down of the calendar.
  await dialog.locator('select').nth(1).selectOption('1980');
  await dialog.locator('select').nth(0).selectOption('2');
  await dialog.locator('.rdp-day:not(.rdp-outside) button', { hasText: /^15$/ }).click();
  await dialog.getByRole('button', { name: 'Salvar' }).click();
  await expect(page.locator('[data-field="patientBirthDate"] input')).toHaveValue('15/03/1980');
}

for (const variant of variants) {
  test(`the ${variant.client ?? 'default'} client schedules with its own form and details`, async ({
    page,
    app,
    server,
  }) => {
    test.slow();
    const settings = variant.client ? { client: variant.client } : {};
    // The scheduling kiosk goes from the form to the summary.
    await openSignedIn(page, app, '/surgery/creation', 'SCHEDULING', {}, settings);
    await expect(page.locator('[data-form-step-grid] [data-field]').first()).toHaveAttribute(
      'data-field',
      variant.firstField,
    );
    await expect(label(page, 'name')).toHaveText(`${variant.nameLabel}:*`);
    await expect(page.locator('input[name="name"]')).toHaveAttribute('placeholder', variant.nameLabel);
    await expect(page.locator('input[name="name"]')).toHaveAttribute('maxlength', String(variant.nameLength));
    await expect(label(page, 'surgeryType')).toHaveText(`${variant.typeLabel}:*`);
    await expect(label(page, variant.text.key)).toHaveText(`${variant.text.label}:`);
    // VESTRA may leave the lead, the specialty and the team empty: their marks go.
    const mark = variant.vestra ? '' : '*';
    await expect(label(page, 'notifyAt')).toHaveText(`Notificar quantas horas antes da cirurgia?:${mark}`);
    await expect(label(page, 'medicalSpecialty')).toHaveText(`Especialidade médica:${mark}`);
    await expect(label(page, 'medicalTeam')).toHaveText(`Equipe médica:${mark}`);
    await expect(page.locator('[data-field="patientName"]')).toHaveCount(variant.vestra ? 1 : 0);

    await page.locator('input[name="name"]').fill('Maria Souza');
    await page.locator('select[name="surgeryType"]').selectOption('1');
    await page.locator('input[name="mainDoctor"]').fill('Dr. Caio Menezes');
    await page.locator('select[name="surgeryCenter"]').selectOption('5');
    await page.locator('select[name="surgeryRoom"]').selectOption('16');
    await page.locator(`textarea[name="${variant.text.key}"]`).fill('Paciente em jejum');
    if (variant.vestra) {
      await page.locator('input[name="patientName"]').fill('Maria Souza');
      await page.locator('input[name="patientMotherName"]').fill('Joana Souza');
      await expect(next(page)).toBeDisabled();
      await chooseBirthDate(page);
    } else {
      await expect(next(page)).toBeDisabled();
      await page.locator('select[name="medicalSpecialty"]').selectOption('1');
      await page.locator('[data-team-entry]').fill('Ana Paula Lima');
      await page.getByRole('button', { name: 'Adicionar membro' }).click();
    }
    await expect(next(page)).toBeEnabled();
    await next(page).click();
    const preview = page.locator('[data-surgery-card]');
    await expect(preview).toContainText('Maria Souza');
    await expect(preview.locator('[data-surgery-status]')).toHaveCount(0);
    await next(page).click();
    await expect.poll(() => pathOf(page)).toBe('/surgery/schedule');

    const sent = server.requestsFor('CreateSurgery').at(-1)!;
    const input = (sent.variables as { input: Record<string, unknown> }).input;
    if (variant.vestra) {
      expect(input).toMatchObject({
        patientName: 'Maria Souza',
        patientMotherName: 'Joana Souza',
        patientBirthDate: '1980-03-15',
        observation: 'Paciente em jejum',
        medicalTeam: [],
        medicalSpecialtyId: null,
      });
      expect(input).not.toHaveProperty('description');
    } else {
      expect(input).toMatchObject({ description: 'Paciente em jejum', medicalSpecialtyId: 1 });
      expect(input).not.toHaveProperty('patientName');
    }

    // The saved surgery, read back with the client's own fields.
    const id = Math.max(...server.data.surgeryRecords.map((record: { id: number }) => record.id));
    await openSignedIn(page, app, `/dashboard/surgery-details?id=${id}`, 'SCHEDULING', {}, settings);
    const card = page.locator('[data-surgery-card]');
    await expect(card).toContainText('Maria Souza');
    const query = server.requestsFor('Surgery').at(-1)!.query as string;
    // The fields after the surgery type are the client's own.
    const own = /color\s*\}\s*(\w+)/.exec(query)?.[1];
    expect(own).toBe(variant.vestra ? 'observation' : 'description');
    expect(query.includes('patientMotherName')).toBe(variant.vestra);
    await expect(card.locator('[data-surgery-status]')).toHaveCount(variant.statusTag ? 1 : 0);
    if (variant.vestra) {
      await expect(card).toContainText('Nome do paciente: MARIA SOUZA');
      await expect(card).toContainText('Nome da mãe: JOANA SOUZA');
      await expect(card).toContainText('Data de Nascimento: 15/03/1980');
      await expect(card).toContainText('Observação: Paciente em jejum');
    } else {
      await expect(card).toContainText('Descrição: Paciente em jejum');
      await expect(card).not.toContainText('Nome da mãe');
    }
  });
}
