// Small DOM helpers shared by the views.

// The element with `id`; the page's HTML holds every id the code asks for.
export function byId<T extends Element = HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (!element) throw new Error(`elemento #${id} ausente`);
  return element as unknown as T;
}

// A new element with its attributes and children.
export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attributes: Record<string, string> = {},
  ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

const svgNs = 'http://www.w3.org/2000/svg';

// A new SVG element with its attributes (numbers written as they are).
export function svg<K extends keyof SVGElementTagNameMap>(
  tag: K,
  attributes: Record<string, string | number> = {},
  ...children: (Node | string)[]
): SVGElementTagNameMap[K] {
  const element = document.createElementNS(svgNs, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  element.append(...children);
  return element;
}

// Offers `text` as a file named `name` for download.
export function download(name: string, text: string, type: string): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = el('a', { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// Calls `render` now and after every change while the view `name` is shown,
// and when it is shown again after changes made while it was hidden (a
// hidden view costs nothing per keystroke).
export function renderWhenShown(name: string, render: () => void): () => void {
  const section = byId(`view-${name}`);
  let stale = true;
  const update = () => {
    stale = section.hidden;
    if (!stale) render();
  };
  window.addEventListener('hashchange', () => {
    if (stale) queueMicrotask(update);
  });
  queueMicrotask(update);
  return update;
}
