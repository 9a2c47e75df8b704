// The workbench template: one SVG drawing at true size (its width and height
// in millimetres, one user unit a millimetre) of the right half wing, flight
// direction up, with its marks, and below it the rib templates (when a
// section has a contour), twisted about the chosen pivot; two 100 mm bars to
// check the printer did not scale it, and the note that says so.
import type { RibSettings, RibTemplate } from './core';
import { carries, sheetShapes, type Box, type Shape } from './content';
import { byId, download, renderWhenShown, svg } from './dom';
import { planformGroup, textWidth } from './drawing';
import { kPrintColours } from './colours';
import type { Geometry } from './core';
import { parseDecimal } from './numbers';
import { ribExtent, ribGroup } from './ribs';
import { designText, type DesignState } from './state';

const kMargin = 10; // mm
const kT = 4; // label height, mm (about 9 pt)
export const kBar = 100; // the calibration bars, mm
export const kScaleNote =
  'Imprima em tamanho real (100 %): a impressora não pode ajustar nem reduzir a página. ' +
  'Antes de cortar, meça as barras: cada uma tem 100 mm.';

const label = (content: string, x: number, y: number, size = kT * 0.8, extra: Record<string, string | number> = {}) =>
  svg('text', { x, y, 'font-size': size, 'font-family': 'sans-serif', ...extra }, content);

// `text` in lines of at most `width` characters, broken between words.
function wrapped(text: string, width: number): string[] {
  const lines: string[] = [];
  for (const word of text.split(' ')) {
    const last = lines.length - 1;
    if (last >= 0 && lines[last].length + 1 + word.length <= width) lines[last] += ` ${word}`;
    else lines.push(word);
  }
  return lines;
}

// The template of `g` (the design named `name`) and its `ribs` as an SVG
// element.
export function templateSvg(g: Geometry, ribs: RibTemplate[], name: string): SVGSVGElement {
  const t = kT;
  const labelsWidth = Math.max(
    ...[`PN ${g.labels.np}`, `25 % CMA ${g.labels.npGeometric}`, `CG ${g.labels.cg}`].map((s) => textWidth(s, t)),
  );
  const left = kMargin + labelsWidth + 1.5 * t; // where the root's centre line lies
  let y = kMargin;
  const parts: SVGElement[] = [];

  // The two bars as an L in the corner, across and down the page, each
  // 100 mm; the title and the note beside them.
  const bars = svg('g', { class: 'calibration' });
  bars.append(svg('rect', { class: 'bar-across', x: kMargin, y, width: kBar, height: 2, fill: 'black' }));
  bars.append(svg('rect', { class: 'bar-down', x: kMargin, y, width: 2, height: kBar, fill: 'black' }));
  bars.append(label('100 mm', kMargin + kBar / 2, y + 6, 3.2, { 'text-anchor': 'middle' }));
  bars.append(label('100 mm', kMargin + 6, y + kBar / 2, 3.2, { transform: `rotate(90 ${kMargin + 6} ${y + kBar / 2})`, 'text-anchor': 'middle' }));
  parts.push(bars);
  const textLeft = kMargin + kBar + 10;
  parts.push(label(name ? `${name}: gabarito da meia asa, escala 1:1` : 'Gabarito da meia asa, escala 1:1', textLeft, y + 5, 5, { 'font-weight': 'bold' }));
  wrapped(kScaleNote, 56).forEach((line, i) => parts.push(label(line, textLeft, y + 14 + i * 5, 3.6, { class: 'scale-note' })));
  y += kBar + 4;

  // The half wing at 1:1: model x (back) down the page, y (span) across.
  const wingTop = y + 2 * t - g.xMin;
  const wing = planformGroup(g, { colours: kPrintColours, t, bothHalves: false, dimensions: true });
  wing.setAttribute('transform', `translate(${left} ${wingTop + 1.5 * t})`);
  parts.push(wing);
  const wingBottom = wingTop + 1.5 * t + g.xMax + 2 * t;
  // The flight direction left of the root's leading edge (where a printed
  // tile is anyway).
  const arrowX = kMargin + 1;
  const arrowY = wingTop + 1.5 * t + g.xMin + 3 * t;
  parts.push(svg('line', { x1: arrowX, y1: arrowY, x2: arrowX, y2: arrowY - 2 * t, stroke: 'black', 'stroke-width': 0.4 }));
  parts.push(svg('polygon', { points: `${arrowX},${arrowY - 2 * t} ${arrowX - 1.2},${arrowY - 2 * t + 3} ${arrowX + 1.2},${arrowY - 2 * t + 3}`, fill: 'black' }));
  parts.push(label('voo', arrowX + 1.5, arrowY, t * 0.8));

  // The ribs, one under another.
  y = wingBottom + 2 * t;
  let width = Math.max(left + g.halfSpan + 4 * t, textLeft + 110);
  if (ribs.length) {
    parts.push(label('Nervuras (tamanho real)', kMargin, y, 4.5, { 'font-weight': 'bold' }));
    y += 2 * t;
  }
  for (const rib of ribs) {
    const [ribLeft, ribTop, ribRight, ribBottom] = ribExtent(rib);
    const group = ribGroup(rib);
    group.setAttribute('transform', `translate(${kMargin - ribLeft} ${y - ribTop})`);
    parts.push(group);
    width = Math.max(width, kMargin + ribRight - ribLeft + kMargin);
    y += ribBottom - ribTop + t;
  }
  const height = y + kMargin;

  const root = svg('svg', {
    xmlns: 'http://www.w3.org/2000/svg',
    width: `${width}mm`,
    height: `${height}mm`,
    viewBox: `0 0 ${width} ${height}`,
    class: 'template-sheet',
  });
  const drawing = svg('g', { id: kDrawingId });
  drawing.append(svg('rect', { class: 'paper', x: 0, y: 0, width, height, fill: 'white' }), ...parts);
  root.append(drawing);
  return root;
}

const kDrawingId = 'template-drawing';

// A sheet of paper: its name for @page and its size, mm (the core's
// choice for the browser's language).
export interface Paper {
  name: 'A4' | 'letter';
  width: number;
  height: number;
}

const kPageMargin = 10; // every printer prints within it
const kFooter = 30; // under each tile: the bar, the page and the note
const kOverlap = 10; // what neighbouring tiles share, for taping

// The sheet of `width` × `height` mm cut into a grid of tiles of `paper`,
// of which only those holding part of `content` (sheetShapes') are
// printed, each with a 100 mm bar, its place in the grid and the note: one
// <section> a printed page.
export function printTiles(width: number, height: number, paper: Paper, content: Shape[]): HTMLElement[] {
  const windowWidth = paper.width - 2 * kPageMargin;
  const windowHeight = paper.height - 2 * kPageMargin - kFooter;
  const count = (length: number, window: number) => Math.max(1, Math.ceil((length - window) / (window - kOverlap)) + 1);
  const columns = count(width, windowWidth);
  const rows = count(height, windowHeight);
  const origin = (column: number, row: number): Box => {
    const [x, y] = [column * (windowWidth - kOverlap), row * (windowHeight - kOverlap)];
    return [x, y, x + windowWidth, y + windowHeight];
  };
  const printed = (column: number, row: number) =>
    column < columns && row < rows && content.some((shape) => carries(origin(column, row), shape));
  const grid: [number, number][] = [];
  for (let row = 0; row < rows; ++row) for (let column = 0; column < columns; ++column) if (printed(column, row)) grid.push([column, row]);
  return grid.map(([column, row], index) => {
    const [x, y] = origin(column, row);
    const tile = svg('svg', {
      class: 'tile-drawing',
      width: `${windowWidth}mm`,
      height: `${windowHeight}mm`,
      viewBox: `${x} ${y} ${windowWidth} ${windowHeight}`,
    });
    tile.append(svg('use', { href: `#${kDrawingId}` }));
    // The shared strips: where the printed neighbours' edges lie.
    const edge = { stroke: '#888', 'stroke-width': 0.2, 'stroke-dasharray': '2 2' };
    if (printed(column + 1, row)) tile.append(svg('line', { x1: x + windowWidth - kOverlap, y1: y, x2: x + windowWidth - kOverlap, y2: y + windowHeight, ...edge }));
    if (printed(column, row + 1)) tile.append(svg('line', { x1: x, y1: y + windowHeight - kOverlap, x2: x + windowWidth, y2: y + windowHeight - kOverlap, ...edge }));
    const foot = svg('svg', { class: 'tile-foot', width: `${windowWidth}mm`, height: `${kFooter}mm`, viewBox: `0 0 ${windowWidth} ${kFooter}` });
    foot.append(
      svg('rect', { class: 'tile-bar', x: 0, y: 6, width: kBar, height: 2, fill: 'black' }),
      label('100 mm', kBar + 3, 8.2, 3.2),
      label(`Página ${index + 1} de ${grid.length}: coluna ${column + 1}, linha ${row + 1}`, 0, 16, 3.6, { 'font-weight': 'bold' }),
      label('Imprima em tamanho real (100 %) e meça a barra antes de cortar.', 0, 22, 3.2),
    );
    const section = document.createElement('section');
    section.className = 'print-tile';
    section.dataset.window = `${x} ${y} ${windowWidth} ${windowHeight}`;
    section.append(tile, foot);
    return section;
  });
}

// The rib settings of the template's boxes, as the desktop's export dialog
// has them, or the box whose text is no number.
function ribSettings(): RibSettings | { problem: string } {
  const number = (id: string, name: string) => {
    const value = parseDecimal(byId<HTMLInputElement>(id).value);
    return value === undefined || Number.isNaN(value) ? { problem: `${name} deve ser um número` } : value;
  };
  const choice = byId<HTMLSelectElement>('rib-pivot').value;
  const pivot = choice === 'fraction' ? number('rib-pivot-fraction', 'a fração da corda do eixo') : Number(choice);
  if (typeof pivot !== 'number') return pivot;
  if (!byId<HTMLInputElement>('spar-slot').checked) return { pivot };
  const [position, width, depth] = [
    number('slot-position', 'a posição do rasgo'),
    number('slot-width', 'a largura do rasgo'),
    number('slot-depth', 'a profundidade do rasgo'),
  ];
  for (const value of [position, width, depth]) if (typeof value !== 'number') return value;
  return { pivot, slot: { position: position as number, width: width as number, depth: depth as number } };
}

export class TemplateView {
  private current: SVGSVGElement | undefined;

  constructor(private readonly state: DesignState) {
    byId('template-save').addEventListener('click', () => this.save());
    byId('template-print').addEventListener('click', () => window.print());
    const update = renderWhenShown('gabarito', () => this.render());
    state.onChange(update);
    byId('rib-settings').addEventListener('input', update);
    byId('rib-settings').addEventListener('change', update);
  }

  render(): void {
    const { answer, design } = this.state;
    const preview = byId('template-preview');
    const problem = byId('template-problem');
    const usable = answer.ok;
    (byId('template-save') as HTMLButtonElement).disabled = !usable;
    (byId('template-print') as HTMLButtonElement).disabled = !usable;
    if (!answer.ok) {
      problem.textContent = 'corrija o projeto para ver os resultados';
      preview.replaceChildren();
      byId('print-tiles').replaceChildren();
      this.current = undefined;
      return;
    }
    const settings = ribSettings();
    byId<HTMLInputElement>('rib-pivot-fraction').disabled = byId<HTMLSelectElement>('rib-pivot').value !== 'fraction';
    const slot = byId<HTMLInputElement>('spar-slot').checked;
    for (const id of ['slot-position', 'slot-width', 'slot-depth']) byId<HTMLInputElement>(id).disabled = !slot;
    const ribs = 'problem' in settings ? settings : this.state.core.ribTemplates(designText(design), settings, this.state.sep);
    // The wing is drawn whatever the ribs' settings; their fault is said.
    problem.textContent = 'problem' in ribs ? `nervuras: ${ribs.problem}` : ribs.ok ? '' : ribs.error;
    const drawn = 'ok' in ribs && ribs.ok && ribs.contours ? ribs.ribs : [];
    this.current = templateSvg(answer.geometry, drawn, design.name ?? '');
    preview.replaceChildren(this.current);
    const [width, height] = this.current.getAttribute('viewBox')!.split(' ').slice(2).map(Number);
    const paper = this.state.core.paper(navigator.language);
    byId('print-page').textContent = `@page { size: ${paper.name}; margin: ${kPageMargin}mm; }`;
    byId('print-tiles').replaceChildren(...printTiles(width, height, paper, sheetShapes(this.current)));
  }

  private save(): void {
    if (!this.current) return;
    const text = `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(this.current)}\n`;
    const base = (this.state.design.name ?? '').trim().replace(/[\\/:*?"<>|]+/g, '-') || 'projeto';
    download(`${base}-gabarito.svg`, text, 'image/svg+xml');
  }
}
