// calculate() against quellar-cg ROOT TIP SWEEP: the same two texts, digit
// for digit, and the same error sentences.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { calculate, native, version } from './core.mjs';

const cases = [
  ['300', '200', '500'],
  ['250', '150', '-120'],  // the tips ahead of the root
  ['1', '3', '0'],
  ['2147483647', '2147483647', '2147483647'],
  ['-2147483648', '7', '-2147483648'],  // a negative normal CG: F = 1.1 X
  ['  42', '+17', '-0'],  // leading spaces and signs
  ['0', '0', '100'],  // zero divided by zero
  ['300', '-300', '10'],  // a nonzero value divided by zero
  ['30x', '200', '500'],
  ['300', '', '500'],
  ['300', '200', '2147483648'],  // beyond 32 bits
  ['300', '200', '١٢'],  // Arabic-Indic digits are not digits here
];

test('calculate gives quellar-cg\'s texts and errors', () => {
  for (const sep of ['.', ',']) {
    for (const [root, tip, sweep] of cases) {
      const what = `${root}, ${tip}, ${sweep} with "${sep}"`;
      const got = calculate(root, tip, sweep, sep);
      const cg = native([root, tip, sweep], sep);
      if (cg.status === 0) {
        assert.equal(got.ok, true, what);
        assert.equal(`CG Normal (mm): ${got.normal}\nCG Adiantado (mm): ${got.forward}\n`,
                     cg.stdout, what);
      } else {
        assert.equal(got.ok, false, what);
        assert.equal(`quellar-cg: ${got.error}\n`, cg.stderr, what);
      }
    }
  }
});

test('calculate names the faulty input and the error\'s kind', () => {
  const table = [
    [['x', 'y', 'z'], 'root', 'EConvertError'],  // the first invalid one
    [['1', 'y', 'z'], 'tip', 'EConvertError'],
    [['1', '2', 'z'], 'sweep', 'EConvertError'],
    [['5', '-5', '0'], 'root_and_tip', 'EZeroDivide'],
    [['0', '0', '0'], 'root_and_tip', 'EInvalidOp'],
  ];
  for (const [inputs, field, kind] of table) {
    const got = calculate(...inputs, '.');
    assert.deepEqual([got.ok, got.field, got.kind], [false, field, kind], inputs.join(' '));
  }
});

test('calculate refuses a separator other than "," and "."', () => {
  for (const sep of ['', ';', ',,', 'pt']) {
    const got = calculate('300', '200', '500', sep);
    assert.equal(got.ok, false, sep);
    assert.match(got.error, /separador decimal/);
  }
});

test('version is quellar-cg\'s', () => {
  assert.equal(`quellar-cg ${version()}\n`, native(['--version']).stdout);
});
