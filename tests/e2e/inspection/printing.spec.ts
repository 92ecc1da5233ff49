import { expect, test } from '../controls/harness';
import { authUserFixture } from '../fixtures';
import { unextracted } from '../screens/layout';
import { localOnlyPrinter, openInspection, pngSize, scriptScale, sharedPrinter, typeCode } from './support';

test.describe('printing tags through the fake bridge', () => {
  // A screen of twice the density still prints one dot per tag pixel.
  test.use({ deviceScaleFactor: 2 });

  test('a passed kit prints a 560 × 280 tag on the chosen printer and records it 3 s later', async ({
    page,
    harness,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [0, 1000.4]);
    bridge.reply('list_printers', [localOnlyPrinter, sharedPrinter]);
    let printedAt = 0;
    bridge.handle('print_zpl', () => {
      printedAt = Date.now();
      return null;
    });
    await openInspection(harness, server, 'flow');
    await expect(page.getByRole('heading', { name: 'Leia o código' })).toBeVisible();
    await typeCode(page, 'VD-1001');
    await page.getByRole('button', { name: 'Imprimir', exact: true }).click();

    await expect(page.getByRole('heading', { name: 'Imprima o código' })).toBeVisible();
    // Shared printers only.
    await expect(page.locator('[data-printer]')).toHaveCount(1);
    await page.getByRole('button', { name: 'Etiquetas CME' }).click();
    await expect(page.getByRole('heading', { name: 'Impressão Concluída' })).toBeVisible({ timeout: 15_000 });

    const prints = bridge.callsOf('print_zpl');
    expect(prints).toHaveLength(1);
    expect(prints[0].args.printer).toEqual(sharedPrinter);
    expect(pngSize(String(prints[0].args.base64Image))).toEqual({ width: 560, height: 280 });
    const records = server.requestsFor('InspectionKitPrintTag');
    expect(records.map((request) => request.variables)).toEqual([{ id: 1001, source: 'Quiosque de teste' }]);
    expect(records[0].at - printedAt).toBeGreaterThanOrEqual(2900);
  });

  test('three tags print in order and are recorded once; a failure stops at that tag', async ({
    page,
    harness,
    server,
    bridge,
  }) => {
    bridge.reply('list_printers', [sharedPrinter]);
    let prints = 0;
    bridge.handle('print_zpl', () => {
      if (++prints === 2) throw 'Failed to copy to the printer share: Permission denied';
      return null;
    });
    await openInspection(harness, server, 'batch');
    await page.locator('[data-prepare]').click();
    await expect(page.locator('[data-kit-tag]')).toHaveCount(3);
    await page.getByRole('button', { name: 'Etiquetas CME' }).click();
    await expect(page.getByRole('heading', { name: 'Erro ao imprimir' })).toBeVisible();
    expect(bridge.callsOf('print_zpl')).toHaveLength(2);
    await page.getByRole('button', { name: 'OK' }).click();

    // Again, now without failures: three prints, three records, one move to the done step.
    await page.getByRole('button', { name: 'Etiquetas CME' }).click();
    await expect(page.getByRole('heading', { name: 'Impressão Concluída' })).toBeVisible({ timeout: 15_000 });
    expect(bridge.callsOf('print_zpl')).toHaveLength(5);
    await expect.poll(() => server.data.printedTags.length).toBe(3);
    // Each record is its own request, sent 3 s after its print: two sent together may arrive either way.
    const recorded = server.requestsFor('InspectionKitPrintTag').map((request) => Number(request.variables?.id));
    expect(recorded.sort((a, b) => a - b)).toEqual([1001, 1002, 1003]);
  });

  test('a printer listing that fails shows its dialog', async ({ page, harness, server, bridge }) => {
    bridge.reject('list_printers', 'Failed to start powershell');
    await openInspection(harness, server, 'batch');
    await page.locator('[data-prepare]').click();
    await expect(page.getByRole('heading', { name: 'Erro ao listar impressoras' })).toBeVisible();
    await page.getByRole('button', { name: 'Sair' }).last().click();
    await expect(page.getByRole('heading', { name: 'Erro ao listar impressoras' })).toBeHidden();
  });
});

test.describe('a long kit name on the tag', () => {
  const long = (length: number) => 'Bandeja cirúrgica de instrumentais '.repeat(10).slice(0, length);
  for (const [name, count, lines, font, client] of [
    [long(120), 4, 2, 18],
    [long(120), 0, 3, 18],
    [long(130), 4, 2, 18],
    [long(131), 4, 3, 14],
    [long(120), 4, 2, 13, 'DAVRO'],
  ] as const) {
    test(`of ${name.length} characters with ${count} items${client ? ` for ${client}` : ''} is written in ${font} px and takes the ${lines} lines the tag has room for`, async ({
      page,
      harness,
      server,
    }) => {
      await harness.open(`/inspection/tag?name=${encodeURIComponent(name)}&count=${count}`, {
        session: { authUser: authUserFixture() },
        ...(client && {
          local: { quarn_config: { serverAddress: server.url, name: 'Quiosque de teste', client } },
        }),
      });
      const shown = page.locator('[data-tag-name]');
      await expect(shown).toBeVisible();
      const measured = await shown.evaluate((element) => {
        const footer = element.closest('[data-tag-footer]') as HTMLElement;
        const line = parseFloat(getComputedStyle(element).lineHeight);
        return {
          font: parseFloat(getComputedStyle(footer).fontSize),
          lines: Math.round(element.getBoundingClientRect().height / line),
          // Nothing of the footer is cut off at the tag's edge.
          fits: footer.scrollHeight <= footer.clientHeight + 1,
        };
      });
      expect(measured).toEqual({ font, lines, fits: true });
    });
  }
});

test.describe("the kit's printed sheet", () => {
  for (const { count, layout, rows, headers } of [
    { count: 30, layout: 'single', rows: 30, headers: 2 },
    { count: 31, layout: 'split', rows: 16, headers: 4 },
  ]) {
    test(`of ${count} items lists them in ${headers / 2} column pair(s) of ${rows} rows, each cell ruled in black`, async ({
      page,
      harness,
    }) => {
      await harness.open(`/inspection/sheet?count=${count}`, { session: { authUser: authUserFixture() } });
      const sheet = page.locator('[data-kit-sheet="1001"]');
      await expect(sheet).toBeVisible();
      const table = sheet.locator('[data-sheet-items]');
      await expect(table).toHaveAttribute('data-sheet-items', layout);
      await expect(table.locator('th')).toHaveCount(headers);
      await expect(table.locator('[data-sheet-row]')).toHaveCount(rows);
      // The second half starts where the first ends, and an odd count leaves the last right cell empty.
      const last = table.locator('[data-sheet-row]').last().locator('td');
      await expect(last.first()).toHaveText(String(rows));
      if (layout === 'split') {
        await expect(table.locator('[data-sheet-row]').first().locator('td').nth(2)).toHaveText(String(rows + 1));
        await expect(last.nth(2)).toHaveText('');
      }

      const looks = await sheet.evaluate((element) => {
        const style = (selector: string) => getComputedStyle(element.querySelector(selector)!);
        const box = (selector: string) => {
          const { width, height } = element.querySelector(selector)!.getBoundingClientRect();
          return { width: Math.round(width), height: Math.round(height) };
        };
        // The theme's black.
        const ruled = [...element.querySelectorAll('th, td')].every((cell) => {
          const { borderTopWidth, borderTopStyle, borderTopColor, borderLeftWidth, borderLeftColor } =
            getComputedStyle(cell);
          return (
            `${borderTopWidth} ${borderTopStyle} ${borderTopColor} ${borderLeftWidth} ${borderLeftColor}` ===
            '1px solid rgb(9, 9, 11) 1px rgb(9, 9, 11)'
          );
        });
        const name = element.querySelector('p')!;
        return {
          picture: box('img'),
          sheetHeight: element.getBoundingClientRect().height >= 1050,
          ruled,
          tableFont: style('table').fontSize,
          collapsed: style('table').borderCollapse,
          name: [
            getComputedStyle(name).fontSize,
            getComputedStyle(name).fontWeight,
            getComputedStyle(name).textOverflow,
          ],
          label: getComputedStyle(element.querySelector('p span')!).fontWeight,
        };
      });
      expect(looks).toEqual({
        picture: { width: 260, height: 200 },
        sheetHeight: true,
        ruled: true,
        tableFont: '12px',
        collapsed: 'collapse',
        name: ['20px', '700', 'ellipsis'],
        label: '700',
      });
      expect(await unextracted(page)).toEqual([]);
    });
  }
});
