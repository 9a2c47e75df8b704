// The calculator on the page against quellar-cg on the same inputs: the same
// 15-digit texts with the browser language's separator, the same refusals.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { cgRun, launch, openPage, pageFileUrl } from './helpers.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

async function calculate(page, root, tip, sweep) {
  await page.fill('#calc-root', root);
  await page.fill('#calc-tip', tip);
  await page.fill('#calc-sweep', sweep);
  await page.click('#calc-go');
  return {
    normal: await page.textContent('#calc-normal'),
    forward: await page.textContent('#calc-forward'),
    error: await page.textContent('#calc-error'),
  };
}

// Inputs as typed; the browser's language and the locale quellar-cg runs in.
const cases = [
  ['300', '200', '500'],
  ['300', '150', '-100'],
  ['250', '250', '0'],
  ['$FA', '0x64', '-20'],
  [' 7', '3', '1'], // quellar-cg refuses the space as the desktop does
  ['12', 'abc', '3'],
  ['100', '-100', '1'], // a zero divisor
  ['0', '0', '5'],
  ['2147483647', '2147483647', '2147483647'],
];

for (const [language, locale] of [
  ['pt-BR', 'pt_BR.UTF-8'],
  ['en-US', 'en_US.UTF-8'],
]) {
  describe(`calculator in ${language}`, () => {
    test('every case gives what quellar-cg gives', async () => {
      const { context, page } = await openPage(browser, { locale: language, url: pageFileUrl });
      for (const [root, tip, sweep] of cases) {
        const shown = await calculate(page, root, tip, sweep);
        const native = cgRun([root, tip, sweep], locale);
        if (native.status === 0) {
          const [normal, forward] = native.stdout.trim().split('\n').map((l) => l.split(': ')[1]);
          assert.deepEqual(shown, { normal, forward, error: '' }, `${root} ${tip} ${sweep}`);
        } else {
          assert.equal(shown.error, native.stderr.trim().replace(/^quellar-cg: /, ''), `${root} ${tip} ${sweep}`);
        }
      }
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  });
}

test('an empty box only takes the focus; Limpar empties every box', async () => {
  const { context, page } = await openPage(browser, { url: pageFileUrl });
  await calculate(page, '300', '200', '500');
  await page.fill('#calc-tip', '');
  await page.click('#calc-go');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'calc-tip');
  assert.equal(await page.textContent('#calc-normal'), '296,666666666667'); // unchanged
  await page.click('#calc-clear');
  for (const id of ['#calc-root', '#calc-sweep']) assert.equal(await page.inputValue(id), '');
  assert.equal(await page.textContent('#calc-normal'), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'calc-root');
  await context.close();
});

test('each result says in a line what it is, and the scope line leads to the designer', async () => {
  const { context, page } = await openPage(browser, { url: pageFileUrl });
  const notes = await page.$$eval('#view-calculadora .result-note', (ps) => ps.map((p) => p.textContent));
  assert.equal(notes.length, 3);
  assert.match(notes[0], /^CG Normal: .*25 %.*corda média aerodinâmica/);
  assert.match(notes[1], /^CG Adiantado: .*90 %/);
  assert.match(notes[2], /asa reta.*ponto neutro.*margem estática.*Projeto da asa/);
  // A screen reader hears each note with its result.
  for (const id of ['calc-normal', 'calc-forward']) {
    const note = await page.getAttribute(`#${id}`, 'aria-describedby');
    assert.equal(await page.textContent(`#${note}`), notes[id === 'calc-normal' ? 0 : 1]);
  }
  await page.click('#calc-scope');
  assert.equal(await page.isVisible('#view-projeto'), true);
  await context.close();
});
