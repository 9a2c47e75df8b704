// The designer on a 390 × 844 phone and a 1366 × 768 laptop: nothing wider
// than the screen (every box of every panel reachable without sideways
// scrolling), every text at least 12 px on screen (the drawing's labels
// too, however small the drawing is shown), and on the phone every control
// at least 44 × 44 px; each panel's box labelled with its column's head.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fixture, launch, openPage, pageFileUrl } from './helpers.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const phone = { width: 390, height: 844 };
const laptop = { width: 1366, height: 768 };

// What is wrong with the designer at this size: the page or a control wider
// than the screen, a text smaller than 12 px, a control smaller than
// `least` px either way.
async function faults(page, least) {
  return page.evaluate((least) => {
    const found = [];
    const root = document.documentElement;
    if (root.scrollWidth > root.clientWidth) found.push(`page ${root.scrollWidth} px wide in ${root.clientWidth}`);
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const controls = document.querySelectorAll('nav.tabs a, #view-projeto :is(input:not([type="file"]), select, button)');
    for (const control of [...controls].filter(shown)) {
      const r = control.getBoundingClientRect();
      const name = control.id || control.dataset.field || control.getAttribute('aria-label') || control.textContent;
      if (r.left < 0 || r.right > innerWidth) found.push(`${name}: ${r.left.toFixed(0)} to ${r.right.toFixed(0)}`);
      if (r.width < least || r.height < least) found.push(`${name}: ${r.width.toFixed(0)} × ${r.height.toFixed(0)} px`);
    }
    const texts = document.querySelectorAll('header, #view-projeto *, .foot');
    for (const element of [...texts].filter(shown)) {
      const own = [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '');
      if (!own) continue;
      const css = parseFloat(getComputedStyle(element).fontSize);
      const ctm = element instanceof SVGElement ? element.getScreenCTM() : undefined;
      const size = ctm ? css * Math.hypot(ctm.a, ctm.b) : css;
      if (size < 11.95) found.push(`"${element.textContent.trim().slice(0, 30)}": ${size.toFixed(1)} px`);
    }
    return found;
  }, least);
}

test('the designer fits the phone and the laptop, its texts legible and its controls large enough to touch', async () => {
  const { context, page } = await openPage(browser, { viewport: phone, url: `${pageFileUrl}#projeto` });
  // A wing of three panels with long airfoil names and elevons.
  await page.setInputFiles('#file-input', fixture('elevons.quellar'));
  await page.waitForFunction(() => document.querySelector('[data-field="name"]').value !== '');
  await page.click('#panel-add');
  assert.ok((await page.$$('#panels tbody tr')).length >= 3);
  assert.deepEqual(await faults(page, 44), []);
  // An edit repaints the drawing: its labels stay legible.
  await page.fill('[data-field="panel.1.span"]', '900');
  assert.deepEqual(await faults(page, 44), []);
  // The same page made wider, and narrow again.
  await page.setViewportSize(laptop);
  assert.deepEqual(await faults(page, 0), []);
  await page.setViewportSize(phone);
  assert.deepEqual(await faults(page, 44), []);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('on the phone each panel\'s box is under its column\'s head, the unit included', async () => {
  const { context, page } = await openPage(browser, { viewport: phone, url: `${pageFileUrl}#projeto` });
  const heads = () =>
    page.$$eval('#panels tbody tr:first-child td:has(input)', (cells) =>
      cells.map((cell) => getComputedStyle(cell, '::before').content.replace(/^"|"$/g, '')),
    );
  assert.deepEqual(await heads(), ['Enverg. (mm)', 'Corda da ponta (mm)', 'Enflech. (mm)', 'Torção (°)', 'Elevon (%)', 'Perfil da ponta']);
  await page.selectOption('#d-units', 'in');
  await page.click('#panel-add');
  assert.equal((await heads())[0], 'Enverg. (in)');
  assert.equal(
    await page.$eval('#panels tbody tr:last-child td:has(input)', (cell) => cell.dataset.head),
    'Enverg. (in)',
  );
  await context.close();
});
