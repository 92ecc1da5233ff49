// Draws the support area's pictures and the demonstration catalogue with Debian's Chromium:
// `node tools/periphery-pictures.mjs` writes public/assets/*-mock-*.png and public/pdf/marbeck-catalogo.pdf.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';

const root = fileURLToPath(new URL('../', import.meta.url));
const style = `body{margin:0;font:22px sans-serif;color:#1a202c;background:#fff}
table{width:100%;border-collapse:collapse}th,td{padding:18px;border-bottom:1px solid #cbd5e0;text-align:left}
th{background:#ebf4ff;color:#2c5282}.tag{padding:4px 12px;border-radius:12px;color:#fff;font-size:18px}
.box{border:1px solid #a0aec0;border-radius:10px;padding:18px;margin:18px 0}.me{background:#ebf4ff;margin-left:30%}
.you{background:#f7fafc;margin-right:30%}label{display:block;color:#4a5568;margin-top:18px}
.input{border:1px solid #a0aec0;border-radius:8px;height:56px;margin-top:8px}.area{height:220px}
.button{display:inline-block;background:#2b6cb0;color:#fff;border-radius:8px;padding:14px 40px;margin-top:24px}`;
const page = (body) => `<!doctype html><meta charset="utf-8"><style>${style}</style><div style="padding:24px">${body}</div>`;
const row = (cells) => `<tr>${cells.map((cell) => `<td>${cell}</td>`).join('')}</tr>`;
const tag = (text, color) => `<span class="tag" style="background:${color}">${text}</span>`;

const pictures = {
  'table-ticket-mock-hFk8Y_kM': [
    1200,
    page(
      `<table><tr><th>Nº</th><th>Assunto</th><th>Aberto em</th><th>Situação</th></tr>${[
        ['1042', 'Balança sem leitura', '02/12/2026', tag('Em andamento', '#d69e2e')],
        ['1038', 'Impressora de etiquetas', '28/11/2026', tag('Resolvido', '#38a169')],
        ['1031', 'Cadastro de kit duplicado', '21/11/2026', tag('Resolvido', '#38a169')],
        ['1027', 'Câmera do sensor', '14/11/2026', tag('Aberto', '#3182ce')],
      ]
        .map(row)
        .join('')}</table>`,
    ),
  ],
  'chat-ticket-mock-BjZL36XY': [
    1200,
    page(
      `<div class="box you">Suporte: Olá! Pode nos dizer qual leitura a balança mostra?</div>
       <div class="box me">Ela mostra zero mesmo com o kit no sensor.</div>
       <div class="box you">Suporte: Vamos verificar a conexão USB. Já tentou tarar o sensor?</div>
       <div class="box me">Sim, o erro continua.</div>`,
    ),
  ],
  'input-chat-ticket-mock-B2hhgbDg': [800, page(`<div class="input" style="margin:0"></div>`)],
  'input-ticket-mock-BIOW0PHi': [
    1200,
    page(
      `<label>Assunto</label><div class="input"></div><label>Categoria</label><div class="input"></div>
       <label>Descrição</label><div class="input area"></div><div class="button">Enviar</div>`,
    ),
  ],
  'suggest-table-mock-DoMTTR7m': [
    1200,
    page(
      `<table><tr><th>Nº</th><th>Sugestão</th><th>Enviada em</th><th>Situação</th></tr>${[
        ['88', 'Filtro por especialidade no arsenal', '01/12/2026', tag('Em análise', '#d69e2e')],
        ['85', 'Aviso sonoro ao fim da inspeção', '19/11/2026', tag('Aceita', '#38a169')],
        ['79', 'Etiqueta com o nome do cirurgião', '03/11/2026', tag('Aceita', '#38a169')],
      ]
        .map(row)
        .join('')}</table>`,
    ),
  ],
  'suggest-mock-Bc8S451o': [
    1200,
    page(
      `<h2>Aviso sonoro ao fim da inspeção</h2><div class="box">Um sinal curto quando a inspeção termina ajudaria
       quem está longe da tela.</div><div class="box you">Equipe: sugestão aceita para a próxima versão.</div>`,
    ),
  ],
  'input-suggest-mock-DljJSW4I': [
    1200,
    page(`<label>Título</label><div class="input"></div><label>Sugestão</label><div class="input area"></div>
      <div class="button">Enviar</div>`),
  ],
};

const catalogue = `<!doctype html><meta charset="utf-8"><style>body{font:16px sans-serif;margin:40px}
h1{color:#2c5282}section{page-break-after:always}td{padding:8px;border-bottom:1px solid #ccc}</style>
<section><h1>Marbeck</h1><p>Catálogo de instrumental cirúrgico — edição de demonstração.</p></section>
<section><h2>Instrumental básico</h2><table>
<tr><td>MB-1001</td><td>Pinça Kelly reta 14 cm</td></tr><tr><td>MB-1002</td><td>Tesoura Metzenbaum curva 18 cm</td></tr>
<tr><td>MB-1003</td><td>Porta-agulha Mayo-Hegar 16 cm</td></tr><tr><td>MB-1004</td><td>Seringa para anestesia carpule</td></tr>
</table></section><section><h2>Cuidados</h2><p>Limpe, inspecione e esterilize conforme as instruções de cada peça.</p></section>`;

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless', '--no-sandbox'] });
try {
  const tab = await browser.newPage();
  mkdirSync(`${root}public/assets`, { recursive: true });
  mkdirSync(`${root}public/pdf`, { recursive: true });
  for (const [name, [width, html]] of Object.entries(pictures)) {
    await tab.setViewportSize({ width, height: 200 });
    await tab.setContent(html);
    await tab.screenshot({ path: `${root}public/assets/${name}.png`, fullPage: true });
  }
  await tab.setContent(catalogue);
  await tab.pdf({ path: `${root}public/pdf/marbeck-catalogo.pdf`, format: 'A4' });
} finally {
  await browser.close();
}
