// Keeps a drawing's labels legible however small the drawing is shown: every
// <text> of the SVG is drawn at least kLeastLabelPx screen pixels high (its
// own size where that is larger), and the viewBox grows to hold the labels
// so enlarged. The painter places the labels with the core's sizes in
// millimetres; this only enlarges them for the screen, after each painting
// (a change of the SVG's children) and when the SVG's width changes.
export const kLeastLabelPx = 12;

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

const union = (a: Box, b: Box): Box => {
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return {
    x,
    y,
    width: Math.max(a.x + a.width, b.x + b.width) - x,
    height: Math.max(a.y + a.height, b.y + b.height) - y,
  };
};

// The box of the SVG's children in its user space.
function contentBox(target: SVGSVGElement): Box | undefined {
  let box: Box | undefined;
  for (const child of target.children) {
    if (!(child instanceof SVGGraphicsElement)) continue;
    const own = child.getBBox();
    const m = child.transform.baseVal.consolidate()?.matrix;
    const corners = [
      [own.x, own.y],
      [own.x + own.width, own.y],
      [own.x, own.y + own.height],
      [own.x + own.width, own.y + own.height],
    ].map(([x, y]) => (m ? [m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f] : [x, y]));
    const xs = corners.map((c) => c[0]);
    const ys = corners.map((c) => c[1]);
    const placed = {
      x: Math.min(...xs),
      y: Math.min(...ys),
      width: Math.max(...xs) - Math.min(...xs),
      height: Math.max(...ys) - Math.min(...ys),
    };
    box = box ? union(box, placed) : placed;
  }
  return box;
}

function enlarge(target: SVGSVGElement): void {
  if (target.clientWidth === 0) return; // not shown: done when it is
  const painted = target.dataset.paintedViewBox ?? target.getAttribute('viewBox');
  if (!painted) return;
  target.dataset.paintedViewBox = painted;
  const [x, y, width, height] = painted.split(/[\s,]+/).map(Number);
  const texts = [...target.querySelectorAll<SVGTextElement>('text')];
  for (const text of texts) text.dataset.paintedSize ??= text.getAttribute('font-size') ?? '';
  // Enlarged labels widen the viewBox, which shrinks the drawing: a few
  // rounds reach the sizes that hold.
  for (let round = 0; round < 6; ++round) {
    let grown = false;
    for (const text of texts) {
      const painted = Number(text.dataset.paintedSize);
      const ctm = text.getScreenCTM();
      if (!(painted > 0) || !ctm) continue;
      const pixelsPerUnit = Math.hypot(ctm.a, ctm.b);
      const current = Number(text.getAttribute('font-size'));
      const wanted = Math.max(painted, (kLeastLabelPx / pixelsPerUnit) * 1.001);
      if (wanted > current * 1.001 || wanted < current / 1.001) {
        text.setAttribute('font-size', String(wanted));
        grown = true;
      }
    }
    const box = union({ x, y, width, height }, contentBox(target) ?? { x, y, width, height });
    target.setAttribute('viewBox', `${box.x} ${box.y} ${box.width} ${box.height}`);
    target.style.aspectRatio = `${box.width} / ${box.height}`;
    if (!grown) break;
  }
}

// Keeps `target`'s labels legible from now on.
export function keepLabelsLegible(target: SVGSVGElement): void {
  let width = -1;
  const repaint = () => {
    delete target.dataset.paintedViewBox;
    width = target.clientWidth;
    enlarge(target);
  };
  new MutationObserver(repaint).observe(target, { childList: true });
  new ResizeObserver(() => {
    if (target.clientWidth === width) return;
    width = target.clientWidth;
    const painted = target.dataset.paintedViewBox;
    if (painted) target.setAttribute('viewBox', painted);
    enlarge(target);
  }).observe(target);
}
