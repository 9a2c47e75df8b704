// The balancing aid on a phone (390 × 844): every box reachable and nothing
// cut, and the advice the core gives (quellar-cg's, for the same readings).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { cg, fixture, goto, launch, openPage, pageFileUrl } from './helpers.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const phone = { width: 390, height: 844 };

// Whether the element at the middle of every box of a view, scrolled into
// view, is the box itself (nothing covers it) and at least minHeight px
// high, and whether anything is wider than the screen or cut inside its own
// box.
async function layoutFaults(page, viewId = 'view-balanceamento', minHeight = 44) {
  return page.evaluate(([viewId, minHeight]) => {
    const faults = [];
    if (document.documentElement.scrollWidth > innerWidth) faults.push(`page ${document.documentElement.scrollWidth} px wide`);
    const view = document.getElementById(viewId);
    for (const box of view.querySelectorAll('input, button, output')) {
      box.scrollIntoView({ block: 'center' });
      const r = box.getBoundingClientRect();
      if (r.left < 0 || r.right > innerWidth || r.height < minHeight) faults.push(`${box.id}: ${r.left}-${r.right}, ${r.height} px high`);
      if (document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) !== box) faults.push(`${box.id} covered`);
      const label = box.labels?.[0];
      if (label && label.scrollWidth > label.clientWidth) faults.push(`${box.id}: label cut`);
    }
    for (const text of view.querySelectorAll('label, dt, dd, p, output')) {
      const r = text.getBoundingClientRect();
      if (r.right > innerWidth + 0.5 || text.scrollWidth > text.clientWidth + 0.5) faults.push(`"${text.textContent.slice(0, 30)}" cut`);
    }
    return faults;
  }, [viewId, minHeight]);
}

test('on a phone the calculator fits the screen with its longest results', async () => {
  const { context, page } = await openPage(browser, { viewport: phone, url: `${pageFileUrl}#calculadora` });
  await page.fill('#calc-root', '333');
  await page.fill('#calc-tip', '777');
  await page.fill('#calc-sweep', '-999');
  await page.click('#calc-go');
  assert.match(await page.textContent('#calc-normal'), /^-?\d+,\d+$/);
  assert.deepEqual(await layoutFaults(page, 'view-calculadora', 24), []);
  await context.close();
});

test('on a phone every box is reachable and nothing is cut, before and after the advice', async () => {
  const { context, page } = await openPage(browser, { viewport: phone, url: `${pageFileUrl}#balanceamento` });
  assert.deepEqual(await layoutFaults(page), []);
  // Readings that give the longest advice: ballast on the wrong side.
  for (const [id, value] of [
    ['#b-front-weight', '100'],
    ['#b-front-position', '200'],
    ['#b-rear-weight', '300'],
    ['#b-rear-position', '260'],
    ['#b-ballast-position', '150'],
    ['#b-battery-weight', '120'],
  ]) {
    await page.fill(id, value); // fill fails on a box it cannot reach
  }
  assert.notEqual(await page.textContent('#balance-verdict'), '');
  assert.deepEqual(await layoutFaults(page), []);
  await context.close();
});

test('the readings of a weighed design give quellar-cg\'s advice, and the readings are kept in the design', async () => {
  const { context, page } = await openPage(browser, { viewport: phone, url: `${pageFileUrl}#projeto` });
  await page.setInputFiles('#file-input', fixture('asa-1200.quellar'));
  await page.click('a[href="#balanceamento"]');
  // The file's weighing is shown in the boxes, the advice in words.
  assert.equal(await page.inputValue('#b-front-weight'), '412');
  assert.equal(await page.inputValue('#b-ballast-position'), '-60');
  const report = cg(['--design', fixture('asa-1200.quellar')]);
  const ballast = /^Lastro: (.*)$/m.exec(report)[1];
  assert.equal(await page.textContent('#balance-verdict'), ballast);
  const shown = await page.$$eval('#balance-results .line', (lines) =>
    Object.fromEntries(lines.map((l) => [l.dataset.id, l.querySelector('dd').textContent])),
  );
  // "Balanceamento: peso total 600,0 g, CG medido em 96,4 mm (margem estática 9,2 %)"
  const [, total, measured, margin] = /peso total (.*), CG medido em (.*) \(margem estática (.*)\)/.exec(report);
  assert.equal(shown['total-weight'], total);
  assert.equal(shown['measured-cg'], `${measured} do bordo de ataque da raiz`);
  assert.equal(shown.margin, `${margin} da CMA`);
  assert.equal(shown.target, `${/^CG: (\S+ mm)/m.exec(report)[1]} (margem de 10,0 %)`);

  // A new reading: in the design (the results panel's weighing line too).
  // It puts the CG behind the neutral point: said first, then the ballast
  // that brings it forward.
  await page.fill('#b-rear-weight', '300');
  assert.match(
    await page.textContent('#balance-verdict'),
    /^o CG medido está atrás do ponto neutro \(instável\): acrescente [\d,]+ g em -60,0 mm$/,
  );
  await page.click('a[href="#projeto"]');
  assert.match(await page.textContent('#results [data-id="weighing"] dd'), /^peso total 712,0 g/);
  await context.close();
});

test('a reading that is not a number, nothing weighed and Limpar pesagem are said in words', async () => {
  const { context, page } = await openPage(browser, { viewport: phone, url: `${pageFileUrl}#balanceamento` });
  assert.equal(await page.textContent('#balance-verdict'), 'pese o modelo pronto em dois apoios e digite as leituras');
  await page.fill('#b-front-weight', '12x');
  assert.equal(await page.textContent('#balance-verdict'), 'o peso no apoio dianteiro deve ser um número');
  assert.equal(await page.getAttribute('#b-front-weight', 'aria-invalid'), 'true');
  await page.fill('#b-front-weight', '0');
  assert.equal(await page.getAttribute('#b-front-weight', 'aria-invalid'), 'false');
  const nothing = await page.textContent('#balance-verdict');
  assert.notEqual(nothing, '');
  assert.equal(await page.$$eval('#balance-results [data-id="measured-cg"]', (l) => l.length), 0);
  await page.click('#balance-clear');
  assert.equal(await page.inputValue('#b-front-weight'), '');
  assert.equal(await page.textContent('#balance-verdict'), 'pese o modelo pronto em dois apoios e digite as leituras');
  await goto(page, `${pageFileUrl}#balanceamento`);
  assert.equal(await page.isDisabled('#balance-clear'), true);
  await context.close();
});
