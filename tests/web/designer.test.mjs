// The designer: a design file opened on the page shows the results
// quellar-cg --design prints for it; saving gives back the file's bytes; an
// edit redraws the wing and the saved edit reads in quellar-cg as the page
// shows it; a reload keeps everything.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { cg, downloaded, fixture, launch, openPage, pageFileUrl, reportParts, shownResults } from './helpers.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const designUrl = `${pageFileUrl}#projeto`;
const outline = (page) => page.getAttribute('#drawing polygon.outline', 'points');

async function openFile(page, name, title = 'Asa voadora 1200') {
  await page.setInputFiles('#file-input', fixture(name));
  await page.waitForFunction((n) => document.querySelector('[data-field="name"]').value !== '' && document.title.startsWith(n), title);
}

// The canonical files: a version-1 wing with a weighing, and a version-2
// wing with airfoils, twist, an imported airfoil, an elevon, a flight
// weight and a design lift (the trim table).
const files = ['asa-1200.quellar', 'elevons.quellar'];

describe('a design file opened on the page', () => {
  for (const name of files) {
    test(`${name}: the results are quellar-cg --design's, and saving gives back its bytes`, async () => {
      const { context, page } = await openPage(browser, { url: designUrl });
      await openFile(page, name);
      const expected = reportParts(cg(['--design', fixture(name)]));
      assert.deepEqual(await shownResults(page), expected);
      assert.ok(expected.lines.length > 10);

      const saved = await downloaded(page, '#file-save');
      assert.equal(saved.name, name);
      assert.equal(saved.text, readFileSync(fixture(name), 'utf8'));
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  test('Copiar resultados puts quellar-cg --design\'s report on the clipboard', async () => {
    const { context, page } = await openPage(browser, { url: designUrl });
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await openFile(page, 'elevons.quellar');
    await page.click('#copy-results');
    const report = cg(['--design', fixture('elevons.quellar')]);
    // The copy is asynchronous: wait until something has landed.
    let copied = '';
    for (let tries = 0; tries < 50 && copied === ''; ++tries) {
      copied = await page.evaluate(() => navigator.clipboard.readText());
      if (copied === '') await page.waitForTimeout(20);
    }
    assert.equal(copied, report);
    await context.close();
  });

  test('dropped on the page from any view, it opens in the designer', async () => {
    const { context, page } = await openPage(browser, { url: pageFileUrl });
    const text = readFileSync(fixture('elevons.quellar'), 'utf8');
    await page.evaluate((content) => {
      const data = new DataTransfer();
      data.items.add(new File([content], 'elevons.quellar', { type: 'application/json' }));
      document.querySelector('#calc-diagram').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, text);
    await page.waitForFunction(() => location.hash === '#projeto' && document.title.startsWith('Asa voadora 1200'));
    assert.equal(await page.isVisible('#drawing'), true);
    assert.deepEqual(await shownResults(page), reportParts(cg(['--design', fixture('elevons.quellar')])));
    await context.close();
  });

  test('in a browser in English, with "." as quellar-cg gives it in C', async () => {
    const { context, page } = await openPage(browser, { locale: 'en-US', url: designUrl });
    await openFile(page, 'elevons.quellar');
    assert.deepEqual(await shownResults(page), reportParts(cg(['--design', fixture('elevons.quellar')], 'C.UTF-8')));
    await context.close();
  });

  test('a file that is no design changes nothing and says why, with the place', async () => {
    const { context, page } = await openPage(browser, { url: designUrl });
    await openFile(page, 'asa-1200.quellar');
    const before = await shownResults(page);
    const dir = mkdtempSync(join(tmpdir(), 'quellar-web-'));
    const bad = join(dir, 'ruim.quellar');
    writeFileSync(bad, '{"format": "quellar-wing", "version": 1,\n "root_chord": "250"}');
    await page.setInputFiles('#file-input', bad);
    await page.waitForFunction(() => document.querySelector('#design-problem').textContent !== '');
    assert.match(await page.textContent('#design-problem'), /^ruim\.quellar: linha 2, coluna \d+: /);
    assert.deepEqual(await shownResults(page), before);
    await context.close();
  });
});

describe('editing', () => {
  test('a panel edit redraws the wing, and the saved file reads in quellar-cg as the page shows it', async () => {
    const { context, page } = await openPage(browser, { url: designUrl });
    await openFile(page, 'elevons.quellar');
    const drawn = await outline(page);
    await page.fill('[data-field="panel.2.span"]', '260');
    await page.fill('[data-field="panel.2.tip_chord"]', '120,5');
    await page.fill('[data-field="panel.1.elevon"]', '75');
    const redrawn = await outline(page);
    assert.notEqual(redrawn, drawn);
    // The tip lies 560 mm out now: the outline's farthest point on the right.
    const ys = redrawn.split(' ').map((p) => Number(p.split(',')[0]));
    assert.equal(Math.max(...ys), 560);
    assert.equal(await page.locator('#drawing polygon.elevon').count(), 4); // two elevons, both halves

    const saved = await downloaded(page, '#file-save');
    assert.match(saved.text, /"span": 260,\n\s+"tip_chord": 120.5,/);
    const dir = mkdtempSync(join(tmpdir(), 'quellar-web-'));
    writeFileSync(join(dir, 'editada.quellar'), saved.text);
    assert.deepEqual(await shownResults(page), reportParts(cg(['--design', join(dir, 'editada.quellar')])));
    await context.close();
  });

  test('a value that is not a number, or that the core refuses, marks its box and keeps the last drawing', async () => {
    const { context, page } = await openPage(browser, { url: designUrl });
    await openFile(page, 'asa-1200.quellar');
    const drawn = await outline(page);
    const cases = [
      ['panel.1.span', 'abc', 'painel 1: a envergadura deve ser um número'],
      ['root_chord', '-5', 'a corda da raiz deve ser maior que 0'], // the core's sentences
      ['static_margin', '80', 'a margem estática deve estar entre -50 e 50 %'],
      ['panel.1.elevon', '30', 'painel 1: a articulação do elevon deve estar entre 50 e 95 % da corda'],
      ['root.airfoil', 'XYZ', null],
    ];
    for (const [field, text, message] of cases) {
      const box = `[data-field="${field}"]`;
      const kept = await page.inputValue(box);
      await page.fill(box, text);
      assert.equal(await page.getAttribute(box, 'aria-invalid'), 'true', field);
      const problem = await page.textContent('#design-problem');
      if (message) assert.equal(problem, message);
      else assert.match(problem, /^raiz: o perfil “XYZ” não existe/);
      assert.equal(await page.getAttribute(box, 'title'), problem);
      assert.equal(await outline(page), drawn, field);
      assert.equal(await page.getAttribute('#results', 'class'), 'stale');
      await page.fill(box, kept);
      assert.equal(await page.getAttribute(box, 'aria-invalid'), 'false', field);
    }
    assert.equal(await page.textContent('#design-problem'), '');
    assert.deepEqual(await shownResults(page), reportParts(cg(['--design', fixture('asa-1200.quellar')])));
    await context.close();
  });

  test('the trim plot: a point for each deflection that trims, the sign convention in words beside it', async () => {
    const { context, page } = await openPage(browser, { url: designUrl });
    await openFile(page, 'elevons.quellar');
    const trims = await page.$$eval('#trim-table tbody tr', (rows) => rows.filter((r) => r.cells[3].textContent !== '—').length);
    assert.ok(trims > 0);
    const points = await page.$$eval('#trim-plot polygon.pontos', (ps) => ps.map((p) => p.getBBox().x));
    assert.equal(points.length, trims);
    assert.deepEqual([...points].sort((a, b) => a - b), points); // in the order of the deflections
    const caption = await page.textContent('#trim-caption');
    assert.match(caption, /positiva com o bordo de fuga para baixo/);
    assert.equal(await page.isVisible('#trim-caption'), true);
    assert.equal(await page.getAttribute('#trim-table thead th:first-child', 'title'), null); // not a tooltip
    await context.close();
  });

  test('inches: lengths are shown and typed in inches, kept in millimetres', async () => {
    const { context, page } = await openPage(browser, { url: designUrl });
    await openFile(page, 'asa-1200.quellar');
    await page.selectOption('[data-field="units"]', 'in');
    assert.equal(await page.inputValue('[data-field="root_chord"]'), '9,843');
    assert.equal(await page.textContent('#d-root-label'), 'Corda da raiz (in):');
    // The area too: square inches, not square decimetres.
    assert.match(await page.textContent('#results [data-id="area"] dd'), /^\d+,\d in²$/);
    await page.fill('[data-field="root_chord"]', '10');
    const saved = await downloaded(page, '#file-save');
    assert.match(saved.text, /"root_chord": 254,/);
    assert.match(saved.text, /"units": "in"/);
    await context.close();
  });

  test('panels are added after the last (with its section and elevon) and removed', async () => {
    const { context, page } = await openPage(browser, { url: designUrl });
    await openFile(page, 'elevons.quellar');
    await page.click('#panel-add');
    assert.equal(await page.inputValue('[data-field="panel.3.airfoil"]'), 'Reflexo 11');
    assert.equal(await page.inputValue('[data-field="panel.3.elevon"]'), '80');
    assert.equal(await page.locator('#drawing line.joint').count(), 4); // two joints, both halves
    await page.click('button[aria-label="Remover painel 1"]');
    assert.equal(await page.locator('#panels tbody tr').count(), 2);
    assert.equal(await page.inputValue('[data-field="panel.1.span"]'), '200');
    await context.close();
  });
});

test('Novo asks before discarding changes, and starts from the calculator\'s numbers', async () => {
  const { context, page } = await openPage(browser, { url: pageFileUrl });
  await page.fill('#calc-root', '280');
  await page.fill('#calc-tip', '120');
  await page.fill('#calc-sweep', '200');
  await page.click('a[href="#projeto"]');
  await page.click('#file-new'); // the sample, unchanged: no question
  assert.equal(await page.inputValue('[data-field="root_chord"]'), '280');
  await page.fill('[data-field="panel.1.span"]', '450');
  const answers = [];
  page.on('dialog', (dialog) => {
    answers.push(dialog.message());
    return answers.length === 1 ? dialog.dismiss() : dialog.accept();
  });
  await page.click('#file-new');
  assert.equal(await page.inputValue('[data-field="panel.1.span"]'), '450'); // cancelled
  await page.click('#file-new');
  assert.deepEqual(answers, Array(2).fill('O projeto tem alterações não salvas. Descartá-las?'));
  assert.deepEqual(
    await Promise.all(['panel.1.span', 'panel.1.tip_chord', 'panel.1.sweep'].map((f) => page.inputValue(`[data-field="${f}"]`))),
    ['500', '120', '200'],
  );
  await context.close();
});

test('a reload keeps the design, its unsaved state and the calculator\'s boxes', async () => {
  const { context, page } = await openPage(browser, { url: designUrl });
  await openFile(page, 'elevons.quellar');
  await page.fill('[data-field="name"]', 'Minha asa');
  await page.fill('[data-field="panel.2.twist"]', '-3,25');
  await page.click('a[href="#calculadora"]');
  await page.fill('#calc-root', '321');
  const before = await shownResults(page);
  await page.reload();
  await page.waitForSelector('body[data-designer="true"]');
  assert.equal(await page.inputValue('#calc-root'), '321');
  await page.click('a[href="#projeto"]');
  assert.equal(await page.inputValue('[data-field="name"]'), 'Minha asa');
  assert.equal(await page.inputValue('[data-field="panel.2.twist"]'), '-3,25');
  assert.deepEqual(await shownResults(page), before);
  assert.match(await page.title(), /^Minha asa — Quellar \*$/);
  await context.close();
});

test('the template is drawn at true size with its 100 mm bars, and printed so', async () => {
  const { context, page } = await openPage(browser, { url: designUrl });
  await openFile(page, 'asa-1200.quellar');
  await page.click('a[href="#gabarito"]');
  const sheet = await page.evaluate(() => {
    const svg = document.querySelector('#template-preview svg');
    const box = (selector) => svg.querySelector(selector).getBBox();
    const outline = svg.querySelector('polygon.outline').getAttribute('points').split(' ').map((p) => p.split(',').map(Number));
    return {
      width: svg.getAttribute('width'),
      height: svg.getAttribute('height'),
      viewBox: svg.getAttribute('viewBox').split(' ').map(Number),
      across: box('.bar-across').width,
      down: box('.bar-down').height,
      outline,
      note: svg.textContent.includes('Imprima em tamanho real (100 %)'),
      ribs: svg.querySelectorAll('.rib').length,
    };
  });
  // One user unit a millimetre.
  assert.equal(sheet.width, `${sheet.viewBox[2]}mm`);
  assert.equal(sheet.height, `${sheet.viewBox[3]}mm`);
  assert.equal(sheet.across, 100);
  assert.equal(sheet.down, 100);
  assert.ok(sheet.note);
  assert.equal(sheet.ribs, 0); // a flat wing has no ribs worth printing
  // The right half only: the root's chord (250 mm) at y 0, the tip 500 mm out.
  const atRoot = sheet.outline.filter(([y]) => y === 0).map(([, x]) => x);
  assert.equal(Math.max(...atRoot) - Math.min(...atRoot), 250);
  assert.equal(Math.max(...sheet.outline.map(([y]) => y)), 500);
  const saved = await downloaded(page, '#template-save');
  assert.equal(saved.name, 'Asa voadora 1200-gabarito.svg');
  assert.match(saved.text, /^<\?xml[^]*<svg [^>]*width="\d+(\.\d+)?mm"/);

  // Printed: A4 pages (a Brazilian browser), one a tile, each with a bar
  // that measures 100 mm on paper (10 pixels a millimetre at 254 dpi).
  const dir = mkdtempSync(join(tmpdir(), 'quellar-web-'));
  const pdf = join(dir, 'gabarito.pdf');
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.match(info, /Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/);
  assert.equal(Number(/Pages:\s+(\d+)/.exec(info)[1]), await page.locator('.print-tile').count());
  for (const pageNumber of [1, 2]) {
    execFileSync('pdftoppm', ['-f', pageNumber, '-l', pageNumber, '-r', '254', '-gray', pdf, join(dir, `p${pageNumber}`)].map(String));
    const pgm = readFileSync(join(dir, readdirSync(dir).find((f) => f.startsWith(`p${pageNumber}`))));
    const head = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.toString('latin1', 0, 40));
    const [w, h, header] = [Number(head[1]), Number(head[2]), head[0].length];
    // The footer's bar: 10 mm margin, the 247 mm window, then 6 to 8 mm down.
    const row = (10 + 247 + 7) * 10;
    const dark = (x) => pgm[header + row * w + x] < 128;
    let left = 0;
    while (left < w && !dark(left)) ++left;
    let right = left;
    while (right < w && dark(right)) ++right;
    assert.ok(h > row, `page ${h} px high`);
    assert.ok(Math.abs(left - 100) <= 3, `bar starts at ${left} px`);
    assert.ok(Math.abs(right - left - 1000) <= 3, `bar ${right - left} px long on page ${pageNumber}`);
  }
  await context.close();
});

test('the template\'s ribs: the CG\'s distance from each leading edge, the marks, the twist\'s pivot', async () => {
  const { context, page } = await openPage(browser, { url: designUrl });
  await openFile(page, 'elevons.quellar');
  // A contour at every station: both panels carry marks.
  await page.fill('[data-field="panel.1.airfoil"]', 'NACA 23112');
  const saved = join(mkdtempSync(join(tmpdir(), 'quellar-web-')), 'nervuras.quellar');
  writeFileSync(saved, (await downloaded(page, '#file-save')).text);
  await page.click('a[href="#gabarito"]');
  const ribs = () =>
    page.evaluate(() =>
      [...document.querySelectorAll('#template-preview .rib')].map((rib) => ({
        caption: [...rib.querySelectorAll('.rib-caption')].map((t) => t.textContent),
        marks: [...rib.querySelectorAll('.rib-mark-number')].map((t) => t.textContent),
        cg: rib.querySelectorAll('.rib-cg').length,
        ticks: rib.querySelectorAll('.rib-tick').length,
        hinges: rib.querySelectorAll('.rib-hinge').length,
      })),
    );
  // Root 250 mm, the joint 300 mm out (200 mm, 80 mm back), the tip
  // (150 mm, 150 mm back, twisted -2,5°).
  const at = JSON.parse(cg(['--design', saved, '--json'], 'C.UTF-8')).cg;
  const mm = (x) => `${x.toFixed(1).replace('.', ',').replace(/,0$/, '')} mm`;
  const shown = await ribs();
  assert.deepEqual(shown.map((r) => r.caption[0]), [
    'Nervura: raiz · NACA 23112 · corda 250 mm',
    'Nervura: junção 1 · NACA 23112 · corda 200 mm · torção -1° sobre o bordo de fuga',
    'Nervura: ponta · Reflexo 11 · corda 150 mm · torção -2,5° sobre o bordo de fuga',
  ]);
  const distance = (d) => (d < 0 ? `CG ${mm(-d)} à frente do bordo de ataque` : `CG a ${mm(d)} do bordo de ataque`);
  assert.deepEqual(shown.map((r) => r.caption[1].split(' · ')[0]), [distance(at), distance(at - 80), distance(at - 150)]);
  // The joint carries both panels' marks, the second set in brackets.
  const numbers = ['1', '2', '3', '4', '5', '6', '7', '8', '9'];
  assert.deepEqual(shown.map((r) => r.marks), [numbers, [...numbers, ...numbers.map((n) => `(${n})`)], numbers]);
  assert.equal(shown[1].caption[2], 'marcas 1 a 9: painel 1 (ponta) · (1) a (9): painel 2 (raiz) · articulação do elevon do painel 2 a 80 % da corda');
  assert.deepEqual(shown.map((r) => [r.ticks, r.hinges]), [[26, 0], [21, 1], [16, 1]]);
  // The CG symbol only on a rib whose chord holds the CG.
  const along = [[at, 250], [at - 80, 200], [at - 150, 150]];
  assert.deepEqual(shown.map((r) => r.cg), along.map(([d, chord]) => (d >= 0 && d <= chord ? 1 : 0)));

  await page.selectOption('#rib-pivot', 'fraction');
  await page.fill('#rib-pivot-fraction', '0,3');
  assert.match((await ribs())[2].caption[0], /torção -2,5° sobre 30 % da corda$/);
  await page.selectOption('#rib-pivot', '0');
  assert.match((await ribs())[2].caption[0], /torção -2,5° sobre o bordo de ataque$/);
  // A slot deeper than the tip is refused by the core, the wing still drawn.
  await page.check('#spar-slot');
  await page.fill('#slot-depth', '40');
  assert.notEqual(await page.textContent('#template-problem'), '');
  assert.equal(await page.locator('#template-preview .rib').count(), 0);
  assert.equal(await page.locator('#template-preview polygon.outline').count(), 1);
  await page.fill('#slot-depth', '4');
  assert.equal(await page.textContent('#template-problem'), '');
  assert.equal(await page.locator('#template-preview .rib').count(), 3);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The sheet drawn into pixels (2 a millimetre) and each printed tile's
// window: every drawn pixel must lie on a printed tile, every printed tile
// must hold drawn pixels, and the grid's tiles with ink are the pages.
async function inkAndTiles(page) {
  return page.evaluate(async () => {
    const sheet = document.querySelector('#template-preview svg');
    const [, , width, height] = sheet.getAttribute('viewBox').split(' ').map(Number);
    const k = 2;
    const image = new Image();
    const url = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(sheet)], { type: 'image/svg+xml' }));
    await new Promise((done, fail) => {
      image.onload = done;
      image.onerror = fail;
      image.src = url;
    });
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [Math.ceil(width * k), Math.ceil(height * k)];
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const ink = [];
    for (let i = 0; i < canvas.width * canvas.height; ++i) {
      if (pixels[4 * i] < 200 || pixels[4 * i + 1] < 200 || pixels[4 * i + 2] < 200) ink.push([(i % canvas.width + 0.5) / k, (Math.floor(i / canvas.width) + 0.5) / k]);
    }
    const windows = [...document.querySelectorAll('.print-tile')].map((t) => t.dataset.window.split(' ').map(Number));
    return { width, height, ink, windows };
  });
}

test('only the tiles that hold part of the drawing are printed', async () => {
  // The flat 1 m wing fills its grid; the 2,4 m one, swept 450 mm, leaves
  // the tiles ahead of its outer leading edge and beside its ribs empty.
  const wings = [
    ['asa-1200.quellar', 'Asa voadora 1200', false],
    ['asa-2400.quellar', 'Asa voadora 2400', true],
  ];
  for (const [name, what, skips] of wings) {
    const { context, page } = await openPage(browser, { url: designUrl });
    await openFile(page, name, what);
    await page.click('a[href="#gabarito"]');
    const { width, height, ink, windows } = await inkAndTiles(page);
    const [, , w, h] = windows[0];
    const steps = (length, window) => Math.max(1, Math.ceil((length - window) / (window - 10)) + 1);
    const grid = [];
    for (let row = 0; row < steps(height, h); ++row) {
      for (let column = 0; column < steps(width, w); ++column) grid.push([column * (w - 10), row * (h - 10)]);
    }
    // Ink half a millimetre inside a window (clear of the antialiased edges).
    const within = ([x, y], [left, top], margin) => x >= left + margin && x <= left + w - margin && y >= top + margin && y <= top + h - margin;
    const inked = grid.filter((corner) => ink.some((p) => within(p, corner, 0.5)));
    assert.deepEqual(windows.map(([x, y]) => [x, y]), inked, what);
    assert.equal(windows.length < grid.length, skips, `${what}: ${windows.length} of ${grid.length} tiles`);
    const lost = ink.filter((p) => !windows.some((corner) => within(p, corner, -0.5)));
    assert.deepEqual(lost.slice(0, 3), [], what);

    const pdf = join(mkdtempSync(join(tmpdir(), 'quellar-web-')), 'gabarito.pdf');
    await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
    const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
    assert.equal(pages, inked.length, what);
    assert.match(await page.locator('.print-tile').last().textContent(), new RegExp(`Página ${pages} de ${pages}:`));
    await context.close();
  }
});

test('Importar perfil: a .dat file\'s airfoil is offered in the chooser; chosen for the tip, the results are quellar-cg\'s', async () => {
  const { context, page } = await openPage(browser, { url: designUrl });
  await openFile(page, 'asa-1200.quellar');
  await page.setInputFiles('#airfoil-input', fixture('reflexo-9.dat'));
  await page.waitForSelector('#airfoil-names option[value="Reflexo 9"]', { state: 'attached' });
  assert.equal(await page.textContent('#design-problem'), 'Perfil “Reflexo 9” importado: escolha-o numa seção.');
  await page.fill('[data-field="panel.1.airfoil"]', 'Reflexo 9');
  await page.fill('[data-field="panel.1.twist"]', '-2');
  const saved = await downloaded(page, '#file-save');
  assert.match(saved.text, /"airfoil": "Reflexo 9"/);
  const path = join(mkdtempSync(join(tmpdir(), 'quellar-web-')), 'importado.quellar');
  writeFileSync(path, saved.text);
  const expected = reportParts(cg(['--design', path]));
  assert.ok(expected.lines.some((line) => line.includes('Reflexo 9')));
  assert.deepEqual(await shownResults(page), expected);

  // Dropped, a file the strict reader refuses changes nothing and says why.
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File(['Curto\n1 0\n0 0\n1 0\n'], 'curto.dat', { type: 'text/plain' }));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => document.querySelector('#design-problem').textContent.startsWith('Não foi possível'));
  assert.match(await page.textContent('#design-problem'), /^Não foi possível importar o perfil de “curto\.dat”: \S/);
  assert.equal(await page.locator('#airfoil-names option[value="Curto"]').count(), 0);
  assert.deepEqual(await shownResults(page), expected);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('Desfazer and Refazer (and Ctrl+Z, Ctrl+Shift+Z) step through the edits, a box\'s typing one edit', async () => {
  const { context, page } = await openPage(browser, { url: designUrl });
  await openFile(page, 'elevons.quellar');
  const shown = async () => ({ outline: await outline(page), results: await shownResults(page), span: await page.inputValue('[data-field="panel.2.span"]') });
  const disabled = () => Promise.all(['#edit-undo', '#edit-redo'].map((b) => page.isDisabled(b)));
  const opened = await shown();
  assert.deepEqual(await disabled(), [true, true]);

  // Three keystrokes in one box, then another box: two edits.
  await page.click('[data-field="panel.2.span"]');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('260');
  const spanEdited = await shown();
  await page.fill('[data-field="panel.1.elevon"]', '75');
  const elevonAdded = await shown();
  assert.notDeepEqual(spanEdited.outline, opened.outline);
  assert.notDeepEqual(elevonAdded.results, spanEdited.results);

  await page.keyboard.press('Control+Z'); // in the elevon's box
  assert.deepEqual(await shown(), spanEdited);
  assert.equal(await page.inputValue('[data-field="panel.1.elevon"]'), '');
  await page.click('#edit-undo');
  assert.deepEqual(await shown(), opened);
  assert.deepEqual(await disabled(), [true, false]);

  await page.keyboard.press('Control+Shift+Z');
  assert.deepEqual(await shown(), spanEdited);
  await page.click('#edit-redo');
  assert.deepEqual(await shown(), elevonAdded);
  assert.deepEqual(await disabled(), [false, true]);
  // The results are the saved design's in quellar-cg.
  const path = join(mkdtempSync(join(tmpdir(), 'quellar-web-')), 'refeita.quellar');
  writeFileSync(path, (await downloaded(page, '#file-save')).text);
  assert.deepEqual(elevonAdded.results, reportParts(cg(['--design', path])));

  // A new edit after an undo leaves nothing to redo.
  await page.click('#edit-undo');
  await page.click('#panel-add');
  assert.deepEqual(await disabled(), [false, true]);
  assert.deepEqual(page.errors, []);
  await context.close();
});
