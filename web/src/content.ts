// What a drawn SVG sheet holds, as shapes in its own user units, and
// whether a window of it holds any of them: a printed tile that would show
// none is left out.
//
// Every drawn element counts: a line as its segment, a polygon or polyline
// as its edges (and, filled, its inside), anything else (text, circles,
// paths, rectangles) as its bounding box turned into sheet coordinates,
// filled. Elements marked with the class "paper" (the white sheet itself)
// do not count. The sheet must be rendered (in the document, shown).

export type Point = [number, number];
export interface Shape {
  points: Point[]; // a polyline, closed when `closed`
  closed: boolean;
  filled: boolean;
}
// [left, top, right, bottom]
export type Box = [number, number, number, number];

const kDrawn = 'line, polygon, polyline, rect, circle, ellipse, path, text';

export function sheetShapes(sheet: SVGSVGElement): Shape[] {
  const toSheet = sheet.getScreenCTM()?.inverse();
  if (!toSheet) return [];
  const shapes: Shape[] = [];
  for (const element of sheet.querySelectorAll<SVGGraphicsElement>(kDrawn)) {
    if (element.closest('.paper')) continue;
    const screen = element.getScreenCTM();
    if (!screen) continue;
    const matrix = toSheet.multiply(screen);
    const at = (x: number, y: number): Point => {
      const p = new DOMPoint(x, y).matrixTransform(matrix);
      return [p.x, p.y];
    };
    if (element instanceof SVGLineElement) {
      const [x1, y1, x2, y2] = [element.x1, element.y1, element.x2, element.y2].map((a) => a.baseVal.value);
      shapes.push({ points: [at(x1, y1), at(x2, y2)], closed: false, filled: false });
    } else if (element instanceof SVGPolygonElement || element instanceof SVGPolylineElement) {
      const points = [...element.points].map((p) => at(p.x, p.y));
      const filled = element.getAttribute('fill') !== 'none';
      shapes.push({ points, closed: element instanceof SVGPolygonElement, filled });
    } else {
      const b = element.getBBox();
      const corners = [at(b.x, b.y), at(b.x + b.width, b.y), at(b.x + b.width, b.y + b.height), at(b.x, b.y + b.height)];
      shapes.push({ points: corners, closed: true, filled: true });
    }
  }
  return shapes;
}

const inside = ([x, y]: Point, [left, top, right, bottom]: Box) => x >= left && x <= right && y >= top && y <= bottom;

// Whether the segment a-b meets the closed box (Liang–Barsky clipping).
function segmentMeets(a: Point, b: Point, box: Box): boolean {
  const [dx, dy] = [b[0] - a[0], b[1] - a[1]];
  let low = 0;
  let high = 1;
  const limits: [number, number][] = [
    [-dx, a[0] - box[0]],
    [dx, box[2] - a[0]],
    [-dy, a[1] - box[1]],
    [dy, box[3] - a[1]],
  ];
  for (const [p, q] of limits) {
    if (p === 0) {
      if (q < 0) return false;
    } else if (p < 0) {
      low = Math.max(low, q / p);
    } else {
      high = Math.min(high, q / p);
    }
    if (low > high) return false;
  }
  return true;
}

// Whether `p` lies inside the polygon `points` (even-odd rule).
function encloses(points: Point[], [x, y]: Point): boolean {
  let odd = false;
  for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
    const [xi, yi] = points[i];
    const [xj, yj] = points[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) odd = !odd;
  }
  return odd;
}

// Whether the closed box `window` holds part of `shape`: a point of it, a
// piece of an edge, or (filled) the inside reaching over the whole window.
export function carries(window: Box, shape: Shape): boolean {
  const { points } = shape;
  if (points.some((p) => inside(p, window))) return true;
  const edges = shape.closed ? points.length : points.length - 1;
  for (let i = 0; i < edges; ++i) {
    if (segmentMeets(points[i], points[(i + 1) % points.length], window)) return true;
  }
  return shape.filled && encloses(points, [(window[0] + window[2]) / 2, (window[1] + window[3]) / 2]);
}
