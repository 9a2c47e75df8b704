// The design's editable values: how each is shown in its box, read from what
// was typed, named in a message and found in the design object. A field key
// is "root_chord", "root.twist", "panel.2.span"…
import type { Design, Panel, Readings, Section, Separator } from './core';
import { formatTrimmed, kMillimetresPerInch, parseDecimal } from './numbers';

type Kind = 'length' | 'angle' | 'margin' | 'weight' | 'hinge' | 'lift' | 'text';

interface FieldRule {
  kind: Kind;
  what: string; // "a envergadura", as the messages name it
  optional?: boolean; // empty means none
  get(design: Design, panel: number): number | string | undefined;
  set(design: Design, panel: number, value: number | undefined): void;
}

const panelOf = (design: Design, panel: number): Panel => design.panels[panel - 1];
const sectionOf = (design: Design, panel: number): Section =>
  panel === 0 ? (design.root ??= {}) : panelOf(design, panel);

function setOrDrop<T extends object>(object: T, key: keyof T, value: number | undefined): void {
  if (value === undefined) delete object[key];
  else (object as Record<keyof T, unknown>)[key] = value;
}

export const kReadingKeys = [
  'front_weight',
  'front_position',
  'rear_weight',
  'rear_position',
  'ballast_position',
  'battery_weight',
] as const;
export type ReadingKey = (typeof kReadingKeys)[number];

// A panel's length (span, tip chord or sweep), always present.
function panelLength(key: 'span' | 'tip_chord' | 'sweep', what: string): FieldRule {
  return {
    kind: 'length',
    what,
    get: (d, p) => panelOf(d, p)[key],
    set: (d, p, v) => (panelOf(d, p)[key] = v ?? 0),
  };
}

const rules: Record<string, FieldRule> = {
  root_chord: {
    kind: 'length',
    what: 'a corda da raiz',
    get: (d) => d.root_chord,
    set: (d, _p, v) => (d.root_chord = v ?? 0),
  },
  static_margin: {
    kind: 'margin',
    what: 'a margem estática',
    get: (d) => d.static_margin ?? 10,
    set: (d, _p, v) => (d.static_margin = v ?? 0),
  },
  flight_weight: {
    kind: 'weight',
    what: 'o peso em voo',
    optional: true,
    get: (d) => d.flight_weight,
    set: (d, _p, v) => setOrDrop(d, 'flight_weight', v),
  },
  design_cl: {
    kind: 'lift',
    what: 'o CL de projeto',
    optional: true,
    get: (d) => d.design_cl,
    set: (d, _p, v) => setOrDrop(d, 'design_cl', v),
  },
  span: panelLength('span', 'a envergadura'),
  tip_chord: panelLength('tip_chord', 'a corda da ponta'),
  sweep: panelLength('sweep', 'o enflechamento'),
  twist: {
    kind: 'angle',
    what: 'a torção',
    optional: true,
    get: (d, p) => (p === 0 ? d.root?.twist : panelOf(d, p).twist) ?? 0,
    set: (d, p, v) => setOrDrop(sectionOf(d, p), 'twist', v === 0 ? undefined : v),
  },
  elevon: {
    kind: 'hinge',
    what: 'a articulação do elevon',
    optional: true,
    get: (d, p) => {
      const hinge = panelOf(d, p).elevon?.hinge;
      return hinge === undefined ? undefined : hinge * 100;
    },
    set: (d, p, v) => {
      const panel = panelOf(d, p);
      if (v === undefined) delete panel.elevon;
      else panel.elevon = { hinge: v / 100 };
    },
  },
};

for (const key of kReadingKeys) {
  const words: Record<ReadingKey, string> = {
    front_weight: 'o peso no apoio dianteiro',
    front_position: 'a posição do apoio dianteiro',
    rear_weight: 'o peso no apoio traseiro',
    rear_position: 'a posição do apoio traseiro',
    ballast_position: 'a posição do lastro',
    battery_weight: 'o peso da bateria',
  };
  rules[`balance.${key}`] = {
    kind: key.endsWith('position') ? 'length' : 'weight',
    what: words[key],
    optional: true,
    get: (d) => d.balance?.[key],
    set: () => undefined, // the weighing is set as a whole (see balance.ts)
  };
}

// A field key split into its value's name and its panel (0: the root or
// the whole design).
export function splitKey(key: string): { name: string; panel: number } {
  const parts = key.split('.');
  if (parts[0] === 'panel') return { name: parts[2], panel: Number(parts[1]) };
  if (parts[0] === 'root') return { name: parts[1], panel: 0 };
  return { name: key, panel: 0 };
}

function ruleOf(key: string): FieldRule | undefined {
  const { name } = splitKey(key);
  return key.startsWith('balance.') ? rules[key] : rules[name];
}

function decimals(kind: Kind, units: 'mm' | 'in'): number {
  switch (kind) {
    case 'length':
      return units === 'in' ? 3 : 1;
    case 'angle':
    case 'margin':
      return 2;
    case 'weight':
    case 'hinge':
      return 1;
    case 'lift':
      return 3;
    default:
      return 0;
  }
}

// The field as the messages name it: "painel 2: a envergadura", "raiz: a
// torção", "a corda da raiz".
export function fieldWords(key: string): string {
  const { name, panel } = splitKey(key);
  const what = ruleOf(key)?.what ?? 'o valor';
  if (panel > 0) return `painel ${panel}: ${what}`;
  return name === 'twist' || name === 'airfoil' ? `raiz: ${what}` : what;
}

// What the field's box shows for the design's value.
export function shownValue(design: Design, key: string, sep: Separator): string {
  const rule = ruleOf(key);
  if (!rule) return '';
  const { panel } = splitKey(key);
  const value = rule.get(design, panel);
  if (value === undefined) return '';
  if (typeof value === 'string') return value;
  const units = design.units === 'in' ? 'in' : 'mm';
  const shown = rule.kind === 'length' && units === 'in' ? value / kMillimetresPerInch : value;
  return formatTrimmed(shown, decimals(rule.kind, units), sep);
}

// The number typed into a field, in the file's units (millimetres), or the
// problem with it. `undefined` value: empty, which an optional field takes
// as none.
export function readTyped(
  design: Design,
  key: string,
  text: string,
): { value?: number; problem?: string } {
  const rule = ruleOf(key);
  const number = parseDecimal(text);
  if (number === undefined && rule?.optional) return {};
  if (number === undefined || Number.isNaN(number)) return { problem: `${fieldWords(key)} deve ser um número` };
  const inches = rule?.kind === 'length' && design.units === 'in';
  return { value: inches ? number * kMillimetresPerInch : number };
}

// Sets the field to `value` (millimetres; undefined: none) in `design`.
export function setField(design: Design, key: string, value: number | undefined): void {
  const rule = ruleOf(key);
  if (!rule) return;
  rule.set(design, splitKey(key).panel, value);
}

// The weighing's readings in the file's units from their typed texts, or
// the first problem.
export function readReadings(
  design: Design,
  texts: Record<ReadingKey, string>,
): { readings?: Readings; problem?: string; key?: ReadingKey } {
  // An empty box reads as 0 once anything is typed; nothing typed: no weighing.
  const readings: Readings = {
    front_weight: 0,
    front_position: 0,
    rear_weight: 0,
    rear_position: 0,
    ballast_position: 0,
  };
  let any = false;
  for (const key of kReadingKeys) {
    const typed = readTyped(design, `balance.${key}`, texts[key]);
    if (typed.problem) return { problem: typed.problem, key };
    if (typed.value === undefined) continue;
    any = true;
    if (key !== 'battery_weight' || typed.value !== 0) readings[key] = typed.value;
  }
  return any ? { readings } : {};
}

// The field key the core's refusal points at ({field, panel} of analyse).
export function keyOfCoreField(field: string | undefined, panel: number | undefined): string | undefined {
  if (!field) return undefined;
  const p = panel ?? 0;
  switch (field) {
    case 'span':
    case 'tip_chord':
    case 'sweep':
    case 'elevon':
      return p > 0 ? `panel.${p}.${field}` : undefined;
    case 'twist':
    case 'airfoil':
      return p > 0 ? `panel.${p}.${field}` : `root.${field}`;
    case 'design_lift':
      return 'design_cl';
    case 'root_chord':
    case 'static_margin':
    case 'flight_weight':
      return field;
    default:
      return undefined;
  }
}
