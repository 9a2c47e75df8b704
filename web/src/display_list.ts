// The core's display lists painted as SVG: one element an item, the runs of
// items of one layer in a <g> of that layer's class, one user unit a
// millimetre. Everything painted is in the list; nothing is decided here.
import type { DisplayItem, DisplayList, DrawColour, DrawPoint, DrawStroke } from 'quellar-core';
import { svg } from './dom';

export type { DisplayList } from 'quellar-core';

const kBaseline = { baseline: 'alphabetic', top: 'text-before-edge', middle: 'central', bottom: 'text-after-edge' } as const;

const points = (list: DrawPoint[]) => list.map(([x, y]) => `${x},${y}`).join(' ');

function strokeAttributes(stroke: DrawStroke | null): Record<string, string | number> {
  if (!stroke) return { stroke: 'none' };
  const attributes: Record<string, string | number> = {
    stroke: stroke.colour.rgb,
    'stroke-opacity': stroke.colour.opacity,
    'stroke-linecap': 'butt',
    'stroke-linejoin': 'miter',
  };
  if (stroke.width === 0) {
    attributes['stroke-width'] = 1;
    attributes['vector-effect'] = 'non-scaling-stroke';
  } else {
    attributes['stroke-width'] = stroke.width;
  }
  if (stroke.dash.length) attributes['stroke-dasharray'] = stroke.dash.join(' ');
  return attributes;
}

const fillAttributes = (colour: DrawColour) => ({ fill: colour.rgb, 'fill-opacity': colour.opacity });

function element(item: DisplayItem): SVGElement {
  switch (item.kind) {
    case 'line':
      return svg(item.closed ? 'polygon' : 'polyline', { points: points(item.points), fill: 'none', ...strokeAttributes(item.stroke) });
    case 'area':
      return svg('polygon', { points: points(item.points), 'fill-rule': 'nonzero', ...fillAttributes(item.fill), ...strokeAttributes(item.stroke) });
    case 'text': {
      const [x, y] = item.at;
      const attributes: Record<string, string | number> = {
        x,
        y,
        'font-size': item.size,
        'font-family': 'sans-serif',
        'text-anchor': item.anchor,
        'dominant-baseline': kBaseline[item.baseline],
        ...fillAttributes(item.colour),
      };
      if (item.weight === 'bold') attributes['font-weight'] = 'bold';
      if (item.rotation) attributes.transform = `rotate(${item.rotation} ${x} ${y})`;
      return svg('text', attributes, item.text);
    }
  }
}

// `list` as a group of layer groups, in the list's order.
export function paintDisplayList(list: DisplayList, attributes: Record<string, string | number> = {}): SVGGElement {
  const group = svg('g', attributes);
  let layer: SVGGElement | undefined;
  for (const item of list.items) {
    if (!layer || layer.getAttribute('class') !== item.layer) {
      layer = svg('g', { class: item.layer });
      group.append(layer);
    }
    layer.append(element(item));
  }
  return group;
}
