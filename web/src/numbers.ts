// Numbers as the page reads and writes them: the decimal separator of the
// browser's language, typed values with either separator, box values with a
// fixed number of decimals and no trailing zeros (the designer's boxes).
import type { Separator } from './core';

// "," for a Portuguese browser (pt, pt-BR, pt-PT…), "." otherwise.
export function browserSeparator(languages: readonly string[] = navigator.languages): Separator {
  const first = languages[0] ?? navigator.language ?? '';
  return /^pt\b/i.test(first) ? ',' : '.';
}

const decimal = /^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$/;

// The number in `text` (spaces around it allowed, "," or "." as the decimal
// separator); undefined for an empty text, NaN for one that is no number.
export function parseDecimal(text: string): number | undefined {
  const t = text.trim();
  if (t === '') return undefined;
  if (!decimal.test(t)) return NaN;
  return Number(t.replace(',', '.'));
}

// `value` rounded to `decimals` places, trailing zeros dropped, with `sep`.
export function formatTrimmed(value: number, decimals: number, sep: Separator): string {
  let text = value.toFixed(decimals);
  if (text.includes('.')) text = text.replace(/0+$/, '').replace(/\.$/, '');
  if (/^-0$/.test(text)) text = '0';
  return sep === ',' ? text.replace('.', ',') : text;
}
