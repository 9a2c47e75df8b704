// A rib template at true size, as the desktop prints it: the core draws it
// (its display list, caption and all, in the rib's own frame, one user unit
// a millimetre) and this paints it.
import type { RibTemplate } from './core';
import { displayListGroup } from './display-list';

// The box the rib's drawing keeps to: [left, top, right, bottom].
export const ribExtent = (rib: RibTemplate): [number, number, number, number] => rib.extent;

// The rib drawn in its own frame.
export const ribGroup = (rib: RibTemplate): SVGGElement =>
  displayListGroup(rib.drawing, { class: 'rib', 'data-station': rib.station });
