// analyse(): quellar-cg --design's report and JSON, the result lines behind
// the report, the trim table and the drawing's geometry.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { analyse, fileOf, fixture, native, nearlyEqual } from './core.mjs';

const inches = fixture('shaped.quellar').replace('"units": "mm"', '"units": "in"');
const designs = {
  'a version-1 wing with a weighing': fixture('asa-1200-dois-paineis.quellar'),
  'a version-2 wing with an imported airfoil and an elevon': fixture('shaped.quellar'),
  'four panels with airfoils and elevons': fixture('four-panels.quellar'),
  'shown in inches': inches,
};

test('the report is quellar-cg --design\'s, the JSON its --json\'s', () => {
  for (const [what, text] of Object.entries(designs)) {
    const path = fileOf(text);
    for (const sep of ['.', ',']) {
      const got = analyse(text, sep);
      assert.equal(got.ok, true, what);
      assert.equal(got.report, native(['--design', path], sep).stdout, `${what}, "${sep}"`);
      const difference = nearlyEqual(got.json, JSON.parse(native(['--design', path, '--json']).stdout));
      assert.equal(difference, null, what);
    }
  }
});

test('the lines and the trim table are the report\'s', () => {
  for (const [what, text] of Object.entries(designs)) {
    const got = analyse(text, ',');
    const report = got.report.split('\n');
    const lines = got.lines.map((line) => `${line.label}: ${line.value}`);
    const first = report.indexOf(lines[0]);
    assert.ok(first > 0, what);
    assert.deepEqual(report.slice(first, first + lines.length), lines, what);
    assert.ok(got.lines.every((line) => line.id && line.explanation), what);
    // Each row "  -10°: α 1,25° · CL 0,135 · 14,2 m/s" (without its speed
    // where it has none).
    const rows = report.filter((line) => line.startsWith('  '));
    assert.equal(got.trimTable.length, rows.length, what);
    got.trimTable.forEach((row, i) => {
      assert.ok(rows[i].startsWith(`  ${row.deflection}: α ${row.alpha}`), rows[i]);
      assert.ok(rows[i].includes(`CL ${row.cl}`), rows[i]);
    });
  }
  assert.equal(analyse(fixture('shaped.quellar'), '.').trimTable.length, 11);
  assert.equal(analyse(fixture('asa-1200-dois-paineis.quellar'), '.').trimTable.length, 0);
});

test('the geometry is the planform and its marks', () => {
  // Root 250; panels (span 500, tip 150, sweep 150) and (120.5, 90, 60).
  const example = analyse(fixture('asa-1200-dois-paineis.quellar'), ',');
  const g = example.geometry;
  assert.deepEqual(g.outline,
                   [[0, 0], [150, 500], [210, 620.5], [300, 620.5], [300, 500], [250, 0]]);
  assert.deepEqual(g.panelJoins, [[[150, 500], [300, 500]]]);
  assert.deepEqual(g.elevons, []);
  const json = example.json;
  assert.deepEqual(g.mac, [[json.mac_x, json.mac_y], [json.mac_x + json.mac, json.mac_y]]);
  assert.deepEqual([g.np, g.npGeometric, g.cg, g.cgForwardLimit, g.cgAftLimit],
                   [json.np, json.np_geometric, json.cg, json.cg_forward_limit, json.cg_aft_limit]);
  assert.equal(g.halfSpan, 620.5);
  assert.equal(g.xMin, Math.min(0, g.cgForwardLimit, g.np, g.cg, g.npGeometric));
  assert.equal(g.xMax, 300);
  assert.equal(g.labels.span, '1241 mm');
  assert.equal(g.labels.rootChord, '250 mm');
  assert.equal(g.labels.tipChord, '90 mm');

  // The elevon behind 80 % of the chord.
  const shaped = analyse(inches, ',').geometry;
  assert.equal(shaped.units, 'in');
  assert.deepEqual(shaped.elevons, [[[200, 0], [270, 500], [300, 500], [250, 0]]]);
  assert.equal(shaped.labels.span, '39,37 in');
});

test('an unusable design is quellar-cg\'s error, with the field the core names', () => {
  const noWidth = '{"format": "quellar-wing", "version": 1, "root_chord": 0.015782,\n' +
                  ' "panels": [{"span": 1e-300, "tip_chord": 2.9, "sweep": 0.001}]}';
  const got = analyse(noWidth, ',');
  const path = fileOf(noWidth);
  assert.equal(got.ok, false);
  assert.equal(`quellar-cg: ${path}: ${got.error}\n`, native(['--design', path]).stderr);
  assert.equal(got.field, 'panels');
  const unreadable = analyse('{', '.');
  assert.deepEqual([unreadable.ok, unreadable.line], [false, 1]);
  assert.equal(analyse(fixture('asa-1200-dois-paineis.quellar'), '').ok, false);
});
