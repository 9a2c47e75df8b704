// balance(): the balancing aid's lines and advice for readings typed on the
// page, as quellar-cg --design reports the same weighing from a file.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { balance, fileOf, fixture, native } from './core.mjs';

const shaped = fixture('shaped.quellar');

// The design file with `readings` as its weighing.
function weighed(readings) {
  const design = JSON.parse(shaped);
  design.balance = readings;
  return JSON.stringify(design);
}

// "Label: value" lines of quellar-cg's report for the weighing.
function reported(readings, sep) {
  const report = native(['--design', fileOf(weighed(readings))], sep).stdout;
  return report.split('\n').filter((line) => /^(Balanceamento|Lastro|Bateria): /.test(line));
}

const readings = {
  'tail heavy, ballast ahead': {
    front_weight: 412, front_position: 40, rear_weight: 188, rear_position: 220,
    ballast_position: -60,
  },
  'a battery to move instead': {
    front_weight: 412, front_position: 40, rear_weight: 188, rear_position: 220,
    ballast_position: -60, battery_weight: 150,
  },
  'ballast on the wrong side': {
    front_weight: 300, front_position: 40, rear_weight: 300, rear_position: 220,
    ballast_position: 400,
  },
  'nothing on the supports': {
    front_weight: 0, front_position: 40, rear_weight: 0, rear_position: 220,
    ballast_position: -60,
  },
};

test('the weighing\'s lines and advice are the report\'s', () => {
  for (const [what, r] of Object.entries(readings)) {
    for (const sep of ['.', ',']) {
      const got = balance(shaped, r, sep);
      assert.equal(got.ok, true, what);
      const lines = got.lines.map((line) => `${line.label}: ${line.value}`);
      assert.deepEqual(lines, reported(r, sep), `${what}, "${sep}"`);
      const ballast = got.lines.find((line) => line.id === 'ballast');
      assert.equal(got.ballast, ballast ? ballast.value : got.ballast, what);
      const battery = got.lines.find((line) => line.id === 'battery');
      assert.equal(got.battery, battery ? battery.value : '', what);
      assert.equal('measuredCg' in got, what !== 'nothing on the supports', what);
    }
  }
  const tail = balance(shaped, readings['tail heavy, ballast ahead'], ',');
  assert.equal(tail.totalWeight, '600,0 g');
  // (412 · 40 + 188 · 220) / 600
  assert.equal(tail.measuredCg, '96,4 mm');
  assert.match(tail.ballast, /g/);
});

test('readings the design cannot hold are refused, naming the weighing', () => {
  const base = readings['tail heavy, ballast ahead'];
  const table = [
    [{ ...base, front_weight: -1 }, 'balanceamento: o peso no apoio dianteiro não pode ser negativo'],
    [{ ...base, ballast_position: 2e5 },
     'balanceamento: a posição do lastro deve estar entre -100000 e 100000 mm'],
    [{ ...base, battery_weight: 601 },
     'balanceamento: o peso da bateria não pode passar do peso total'],
    [{ ...base, rear_weight: '188' }, 'balanceamento: "rear_weight" deve ser um número'],
  ];
  for (const [r, message] of table) {
    const got = balance(shaped, r, ',');
    assert.deepEqual([got.ok, got.error, got.field], [false, message, 'balance']);
  }
  assert.equal(balance(shaped, [1, 2], ',').ok, false);
  assert.equal(balance('{}', base, ',').ok, false);
});
