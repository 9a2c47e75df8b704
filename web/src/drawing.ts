// The planform drawing, as the desktop's designer draws it: flight
// direction up (the wing's x runs down the page, its y to the right), the
// elevons behind their hinge lines, the 5-15 % CG band, the panel joints,
// the MAC at its station with its 25 % point, the NP (diamond), the CG (the
// quartered circle), the marks named at the left, the span and chord
// dimensions, a scale bar and the flight arrow. Every number comes from the
// core's geometry; this file only places it.
import { svg } from './dom';
import { kScreenColours, type Colours } from './colours';
import type { Geometry, PlanPoint } from './core';
import { formatTrimmed } from './numbers';
import type { Separator } from './core';

export interface PlanformStyle {
  colours: Colours;
  // The label height in model millimetres (the drawing's "t").
  t: number;
  bothHalves: boolean;
  dimensions: boolean;
}

// SVG coordinates of the model point (x back, y along the span).
const at = (x: number, y: number): string => `${y},${x}`;
const polygon = (points: PlanPoint[], sign = 1): string =>
  points.map(([x, y]) => at(x, sign * y)).join(' ');

// Text width estimate (the labels are short; the drawing leaves room by it).
export const textWidth = (text: string, t: number): number => text.length * 0.55 * t;

function text(
  content: string,
  x: number,
  y: number,
  t: number,
  attributes: Record<string, string | number> = {},
) {
  return svg(
    'text',
    { x, y, 'font-size': t * 0.8, 'font-family': 'sans-serif', ...attributes },
    content,
  );
}

// The wing and its marks in model coordinates: a group to place in any SVG.
export function planformGroup(g: Geometry, style: PlanformStyle): SVGGElement {
  const { colours, t, bothHalves } = style;
  const signs = bothHalves ? [1, -1] : [1];
  const group = svg('g', { class: 'planform' });
  const yLeft = bothHalves ? -g.halfSpan : 0;
  const width = (w: number) => w * t * 0.1;

  // The outline: the right half, then the left as its mirror image.
  const mirrored = [...g.outline].reverse();
  const whole = bothHalves ? polygon(g.outline) + ' ' + polygon(mirrored, -1) : polygon(g.outline);
  group.append(svg('polygon', { points: whole, fill: colours.wingFill, stroke: 'none' }));
  for (const area of g.elevons) {
    for (const sign of signs) {
      group.append(
        svg('polygon', { points: polygon(area, sign), fill: colours.elevon, class: 'elevon' }),
      );
    }
  }
  // The CG range, within the wing (the core cuts it to the outline).
  if (g.cgBand.length) {
    for (const sign of signs)
      group.append(
        svg('polygon', { class: 'cg-band', points: polygon(g.cgBand, sign), fill: colours.band }),
      );
  }
  group.append(
    svg('polygon', {
      class: 'outline',
      points: whole,
      fill: 'none',
      stroke: colours.outline,
      'stroke-width': width(1.2),
      'stroke-linejoin': 'miter',
    }),
  );
  for (const area of g.elevons) {
    for (const sign of signs) {
      const [a, b] = area;
      group.append(
        svg('line', {
          class: 'hinge',
          x1: sign * a[1],
          y1: a[0],
          x2: sign * b[1],
          y2: b[0],
          stroke: colours.outline,
          'stroke-width': width(0.8),
        }),
      );
    }
  }
  for (const [a, b] of g.panelJoins) {
    for (const sign of signs) {
      group.append(
        svg('line', {
          class: 'joint',
          x1: sign * a[1],
          y1: a[0],
          x2: sign * b[1],
          y2: b[0],
          stroke: colours.outline,
          'stroke-width': width(0.5),
        }),
      );
    }
  }
  // The centre line.
  group.append(
    svg('line', {
      x1: 0,
      y1: g.xMin - 0.5 * t,
      x2: 0,
      y2: g.xMax + 0.5 * t,
      stroke: colours.outline,
      'stroke-width': width(0.5),
      'stroke-dasharray': `${t * 0.5} ${t * 0.2} ${t * 0.1} ${t * 0.2}`,
    }),
  );

  // The MAC with its name (and length) ahead of its leading end.
  const [macFrom, macTo] = g.mac;
  for (const sign of signs) {
    group.append(
      svg('line', {
        class: 'mac',
        x1: sign * macFrom[1],
        y1: macFrom[0],
        x2: sign * macTo[1],
        y2: macTo[0],
        stroke: colours.mac,
        'stroke-width': width(2),
      }),
    );
  }
  const macText = style.dimensions ? `CMA ${g.labels.mac}` : 'CMA';
  group.append(
    text(macText, macFrom[1], macFrom[0] - 0.5 * t, t, {
      'text-anchor': 'middle',
      fill: colours.text,
    }),
  );

  // Each mark across the span, its name at the left, pushed apart.
  const marks = [
    { key: 'np', name: 'PN', x: g.np, label: g.labels.np, colour: colours.np, dash: '' },
    {
      key: 'np-geometric',
      name: '25 % CMA',
      x: g.npGeometric,
      label: g.labels.npGeometric,
      colour: colours.quarterPoint,
      dash: `${t * 0.4} ${t * 0.25}`,
    },
    { key: 'cg', name: 'CG', x: g.cg, label: g.labels.cg, colour: colours.cg, dash: '' },
  ];
  for (const mark of marks) {
    group.append(
      svg('line', {
        class: `mark mark-${mark.key}`,
        x1: yLeft,
        y1: mark.x,
        x2: g.halfSpan,
        y2: mark.x,
        stroke: mark.colour,
        'stroke-width': width(0.8),
        ...(mark.dash ? { 'stroke-dasharray': mark.dash } : {}),
      }),
    );
  }
  const labelRight = yLeft - 0.5 * t;
  let previous = -Infinity;
  for (const mark of [...marks].sort((a, b) => a.x - b.x)) {
    const y = Math.max(mark.x, previous + t);
    previous = y;
    const words = style.dimensions ? `${mark.name} ${mark.label}` : mark.name;
    group.append(
      svg('line', {
        x1: labelRight,
        y1: y,
        x2: labelRight + 0.5 * t,
        y2: mark.x,
        stroke: mark.colour,
        'stroke-width': width(0.5),
      }),
    );
    group.append(
      text(words, labelRight - 0.2 * t, y + 0.28 * t, t, {
        'text-anchor': 'end',
        fill: colours.text,
        class: `label-${mark.key}`,
      }),
    );
  }

  // Symbols on the centre line and on the MAC.
  const r = 0.45 * t;
  group.append(
    svg('circle', { cx: macFrom[1], cy: g.npGeometric, r: 0.25 * t, fill: colours.quarterPoint }),
  );
  group.append(
    svg('circle', {
      cx: 0,
      cy: g.npGeometric,
      r: 0.3 * t,
      fill: 'white',
      stroke: colours.quarterPoint,
      'stroke-width': width(1.2),
    }),
  );
  group.append(
    svg('polygon', {
      class: 'np-symbol',
      points: [at(g.np - r, 0), at(g.np, r), at(g.np + r, 0), at(g.np, -r)].join(' '),
      fill: colours.np,
    }),
  );
  const cg = svg('g', { class: 'cg-symbol', transform: `translate(0 ${g.cg})` });
  cg.append(svg('circle', { r, fill: 'white', stroke: colours.cg, 'stroke-width': width(0.8) }));
  cg.append(
    svg('path', {
      d: `M0 0 L${r} 0 A${r} ${r} 0 0 0 0 ${-r} Z M0 0 L${-r} 0 A${r} ${r} 0 0 0 0 ${r} Z`,
      fill: colours.cg,
    }),
  );
  group.append(cg);

  if (style.dimensions) {
    const ink = { stroke: colours.text, 'stroke-width': width(0.5) };
    const dimension = (ax: number, ay: number, bx: number, by: number) => {
      const tick = 0.3 * t;
      const horizontal = ay === by;
      group.append(svg('line', { x1: ax, y1: ay, x2: bx, y2: by, ...ink }));
      for (const [px, py] of [
        [ax, ay],
        [bx, by],
      ]) {
        group.append(
          horizontal
            ? svg('line', { x1: px, y1: py - tick, x2: px, y2: py + tick, ...ink })
            : svg('line', { x1: px - tick, y1: py, x2: px + tick, y2: py, ...ink }),
        );
      }
    };
    if (bothHalves) {
      // The span, below the wing.
      const below = g.xMax + 0.8 * t;
      dimension(yLeft, below, g.halfSpan, below);
      group.append(
        text(g.labels.span, 0, below + 1.0 * t, t, {
          'text-anchor': 'middle',
          fill: colours.text,
          class: 'label-span',
        }),
      );
    }
    // The outline runs out along the leading edge and back along the
    // trailing edge: its first and last points are the root's, its middle
    // two the outermost tip's.
    const chordAt = (leading: PlanPoint, trailing: PlanPoint) => ({
      y: leading[1],
      xLeading: leading[0],
      chord: trailing[0] - leading[0],
    });
    const half = g.outline.length / 2;
    const root = chordAt(g.outline[0], g.outline[g.outline.length - 1]);
    const tip = chordAt(g.outline[half - 1], g.outline[half]);
    const rootSide = bothHalves ? -1.2 * t : 1.2 * t;
    dimension(rootSide, root.xLeading, rootSide, root.xLeading + root.chord);
    const rootMid = root.xLeading + root.chord / 2;
    const rootText = rootSide + (rootSide > 0 ? 0.8 : -0.5) * t;
    group.append(
      text(g.labels.rootChord, rootText, rootMid, t, {
        'text-anchor': 'middle',
        transform: `rotate(-90 ${rootText} ${rootMid})`,
        fill: colours.text,
      }),
    );
    const tipSide = tip.y + 0.8 * t;
    dimension(tipSide, tip.xLeading, tipSide, tip.xLeading + tip.chord);
    const tipMid = tip.xLeading + tip.chord / 2;
    const tipText = tipSide + 0.8 * t;
    group.append(
      text(g.labels.tipChord, tipText, tipMid, t, {
        'text-anchor': 'middle',
        transform: `rotate(-90 ${tipText} ${tipMid})`,
        fill: colours.text,
      }),
    );
  }
  return group;
}

// The scale bar's length in the shown unit: 1, 2 or 5 times a power of ten,
// the largest not longer than `longest`.
function scaleBarLength(longest: number): number {
  if (!(longest > 0)) return 0;
  const power = 10 ** Math.floor(Math.log10(longest));
  for (const step of [5, 2, 1]) if (step * power <= longest) return step * power;
  return power;
}

// Draws the whole wing into `target`, fitted to its box, with the scale bar
// and the flight arrow.
export function drawPlanform(target: SVGSVGElement, g: Geometry, sep: Separator): void {
  const extent = Math.max(2 * g.halfSpan, g.xMax - g.xMin);
  const t = extent * 0.035;
  const group = planformGroup(g, {
    colours: kScreenColours,
    t,
    bothHalves: true,
    dimensions: true,
  });
  const longestLabel = Math.max(
    ...[`PN ${g.labels.np}`, `25 % CMA ${g.labels.npGeometric}`, `CG ${g.labels.cg}`].map((s) =>
      textWidth(s, t),
    ),
  );
  const side = Math.max(longestLabel + 1.2 * t, 2.5 * t);
  const left = -g.halfSpan - side;
  const top = g.xMin - 1.6 * t;
  const baseline = g.xMax + 4.2 * t;
  const bottom = baseline + 0.6 * t;

  // The scale bar under the wing, in the design's unit.
  const unit = g.units === 'in' ? 25.4 : 1;
  const bar = scaleBarLength(g.halfSpan / 2 / unit);
  const barLength = bar * unit;
  const barLeft = -g.halfSpan;
  group.append(
    svg('rect', {
      x: barLeft,
      y: baseline - 0.25 * t,
      width: barLength,
      height: 0.25 * t,
      fill: kScreenColours.text,
    }),
  );
  group.append(
    svg(
      'text',
      {
        x: barLeft + barLength + 0.4 * t,
        y: baseline,
        'font-size': t * 0.8,
        'font-family': 'sans-serif',
        class: 'scale-label',
      },
      `${formatTrimmed(bar, 3, sep)} ${g.units}`,
    ),
  );
  // The flight direction, bottom right.
  const arrowX = g.halfSpan - textWidth('voo', t) - 0.8 * t;
  group.append(
    svg('line', {
      x1: arrowX,
      y1: baseline,
      x2: arrowX,
      y2: baseline - 1.4 * t,
      stroke: kScreenColours.text,
      'stroke-width': t * 0.1,
    }),
  );
  group.append(
    svg('polygon', {
      points: `${arrowX},${baseline - 1.4 * t} ${arrowX - 0.25 * t},${baseline - 0.9 * t} ${arrowX + 0.25 * t},${baseline - 0.9 * t}`,
      fill: kScreenColours.text,
    }),
  );
  group.append(
    svg(
      'text',
      { x: arrowX + 0.4 * t, y: baseline, 'font-size': t * 0.8, 'font-family': 'sans-serif' },
      'voo',
    ),
  );

  target.replaceChildren(group);
  target.setAttribute('viewBox', `${left} ${top} ${-2 * left} ${bottom - top}`);
  target.style.aspectRatio = `${-2 * left} / ${bottom - top}`;
  target.setAttribute('preserveAspectRatio', 'xMidYMid meet');
}
