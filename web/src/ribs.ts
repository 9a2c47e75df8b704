// A rib template at true size, as the desktop prints it: the section
// twisted about its pivot, the chord line with a tick every 10 mm (a longer
// one every 50 mm), the elevons' hinge lines, the CG (a quartered circle) on
// the chord, the numbered marks 1 to 9 (a joint's second set as "(1)" to
// "(9)", further out) and the three caption lines above it. One user unit
// is a millimetre; the rib's plane has x back and z up, drawn as (x, -z).
import type { FacePoint, RibTemplate } from './core';
import { svg } from './dom';

// Millimetres out from the outline to a mark's tick end and to its number
// (the second set at a joint further out).
const kMarkTick = 2.5;
const kMarkNumber = [5, 10];
const kTick = 1.5; // half a 10 mm tick
const kLongTick = 3; // half a tick at every 50 mm
const kHingeBeyond = 3; // the hinge line past the outline
const kRoom = 4; // round the drawing, past the marks' numbers
export const kCaptionLine = 4.2;
const kCaptionLines = 3;
const kPoint = 25.4 / 72; // a typographic point, mm

type P = [number, number];
const drawn = ([x, z]: FacePoint): P => [x, -z];
const plus = (a: P, k: number, d: P): P => [a[0] + k * d[0], a[1] + k * d[1]];

// The chord line's unit vector square to it, up the section.
function up(rib: RibTemplate): P {
  const [a, b] = [drawn(rib.leading), drawn(rib.trailing)];
  const length = Math.hypot(b[0] - a[0], b[1] - a[1]) || 1;
  const along: P = [(b[0] - a[0]) / length, (b[1] - a[1]) / length];
  return [along[1], -along[0]];
}

export type Segment = [P, P];

// What the rib shows, in its drawing coordinates: the outline, and its marks
// as segments (a point as a segment of no length).
export interface RibShapes {
  outline: P[];
  segments: Segment[];
  ticks: Segment[];
  hinges: Segment[];
  markTicks: { set: number; number: number; tick: Segment; label: P }[];
}

export function ribShapes(rib: RibTemplate): RibShapes {
  const u = up(rib);
  const ticks = rib.ticks.map((t, i): Segment => {
    const half = i % 5 === 0 ? kLongTick : kTick;
    return [plus(drawn(t), -half, u), plus(drawn(t), half, u)];
  });
  const hinges = rib.hinges.map((h): Segment => [plus(drawn(h.lower), -kHingeBeyond, u), plus(drawn(h.upper), kHingeBeyond, u)]);
  const markTicks = rib.marks.flatMap((set, s) =>
    set.marks.map((mark) => {
      const at = drawn(mark.at);
      const out = drawn(mark.outward);
      return { set: s, number: mark.number, tick: [at, plus(at, kMarkTick, out)] as Segment, label: plus(at, kMarkNumber[Math.min(s, 1)], out) };
    }),
  );
  const chord: Segment = [drawn(rib.leading), drawn(rib.trailing)];
  return {
    outline: rib.outline.map(drawn),
    segments: [chord, ...ticks, ...hinges, ...markTicks.map((m) => m.tick)],
    ticks,
    hinges,
    markTicks,
  };
}

// The box of the rib's drawing with room round it and its caption above:
// [left, top, right, bottom].
export function ribExtent(shapes: RibShapes): [number, number, number, number] {
  const points: P[] = [...shapes.outline, ...shapes.segments.flat(), ...shapes.markTicks.map((m) => m.label)];
  const xs = points.map((p) => p[0]);
  const ys = points.map((p) => p[1]);
  return [Math.min(...xs) - kRoom, Math.min(...ys) - kRoom - kCaptionLines * kCaptionLine - 2, Math.max(...xs) + kRoom, Math.max(...ys) + kRoom];
}

const text = (content: string, x: number, y: number, points: number, extra: Record<string, string | number> = {}) =>
  svg('text', { x, y, 'font-size': points * kPoint, 'font-family': 'sans-serif', ...extra }, content);

// The rib drawn in its own coordinates, its caption's top-left at the
// extent's (ribExtent's) top-left.
export function ribGroup(rib: RibTemplate, shapes: RibShapes): SVGGElement {
  const group = svg('g', { class: 'rib', 'data-station': rib.station });
  const line = ([a, b]: Segment, attributes: Record<string, string | number>) =>
    svg('line', { x1: a[0], y1: a[1], x2: b[0], y2: b[1], ...attributes });
  const [chord] = shapes.segments;
  group.append(line(chord, { class: 'rib-chord', stroke: 'rgb(110,110,110)', 'stroke-width': 0.15, 'stroke-dasharray': '0.6 0.3' }));
  for (const tick of shapes.ticks) group.append(line(tick, { class: 'rib-tick', stroke: 'rgb(60,60,60)', 'stroke-width': 0.15 }));
  if (shapes.outline.length) {
    group.append(svg('polygon', { class: 'rib-outline', points: shapes.outline.map((p) => p.join(',')).join(' '), fill: 'none', stroke: 'black', 'stroke-width': 0.3 }));
  } else {
    group.append(line(chord, { class: 'rib-outline', stroke: 'black', 'stroke-width': 0.3 }));
  }
  for (const hinge of shapes.hinges) {
    group.append(line(hinge, { class: 'rib-hinge', stroke: 'rgb(30,80,200)', 'stroke-width': 0.25, 'stroke-dasharray': '1.2 0.4 0.25 0.4' }));
  }
  if (rib.cgFromLeading >= 0 && rib.cgFromLeading <= rib.chord) {
    const [cx, cy] = drawn(rib.cg);
    const r = 2;
    const red = 'rgb(200,30,30)';
    const cg = svg('g', { class: 'rib-cg', transform: `translate(${cx} ${cy})` });
    cg.append(
      svg('circle', { r, fill: 'none', stroke: red, 'stroke-width': 0.25 }),
      svg('path', { d: `M0 0 L${r} 0 A${r} ${r} 0 0 0 0 ${-r} Z M0 0 L${-r} 0 A${r} ${r} 0 0 0 0 ${r} Z`, fill: red }),
      text('CG', 0, 3 + 6 * kPoint, 6, { 'text-anchor': 'middle' }),
    );
    group.append(cg);
  }
  for (const mark of shapes.markTicks) {
    group.append(line(mark.tick, { class: 'rib-mark', stroke: 'black', 'stroke-width': 0.2 }));
    const number = mark.set === 0 ? String(mark.number) : `(${mark.number})`;
    group.append(text(number, mark.label[0], mark.label[1], 7, { class: 'rib-mark-number', 'text-anchor': 'middle', 'dominant-baseline': 'central' }));
  }
  const [left, top] = ribExtent(shapes);
  rib.caption.forEach((words, i) => {
    const points = i === 0 ? 9 : 7.5;
    group.append(text(words, left, top + i * kCaptionLine + points * kPoint * 0.8, points, { class: 'rib-caption', ...(i === 0 ? { 'font-weight': 'bold' } : {}) }));
  });
  return group;
}
