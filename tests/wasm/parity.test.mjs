// The page's half of the parity test: tests/parity/input_script.json's edits
// made through the module's input model as the page makes them (state.ts:
// each design an edit makes is kept for undo, and undo shows every box
// anew), each step's box texts, problems and weighing as the script says,
// and the saved file holding its values. tests/designer/parity_test.cpp runs
// the same script on the desktop's presenter.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { addPanel, inputForm, removePanel, startingDesign, writeDesign } from './core.mjs';

const script = JSON.parse(readFileSync(new URL('../parity/input_script.json', import.meta.url), 'utf8'));

test('the scripted edits give the desktop\'s box texts, problems and file', () => {
  const form = inputForm(script.separator);
  let design = startingDesign('', '', '').design;
  const past = [];
  const change = (after) => {
    past.push(design);
    design = after;
  };
  script.steps.forEach((step, index) => {
    const where = `step ${index + 1}`;
    const text = JSON.stringify(design);
    if ('edit' in step) {
      const edited = JSON.parse(form.edit(text, step.edit, step.text));
      assert.equal(edited.ok, true, edited.error);
      if (edited.changed) change(edited.design);
    } else if ('addPanel' in step || 'removePanel' in step) {
      const edited = 'addPanel' in step ? addPanel(text, step.addPanel) : removePanel(text, step.removePanel);
      assert.equal(edited.changed, true, where);
      form.forgetPanels();
      change(edited.design);
    } else if (step.undo) {
      design = past.pop();
      form.forgetAll();
    }
    const boxes = JSON.parse(form.boxes(JSON.stringify(design)));
    for (const [key, [shown, problem]] of Object.entries(step.boxes ?? {})) {
      assert.deepEqual([where, key, boxes.boxes[key].text, boxes.boxes[key].problem], [where, key, shown, problem]);
    }
    if (step.problems) assert.deepEqual(boxes.problems.map((p) => p.message), step.problems, where);
    if ('weighed' in step) assert.equal(design.balance !== undefined, step.weighed, where);
  });
  const saved = writeDesign(JSON.stringify(design));
  assert.equal(saved.ok, true, saved.error);
  for (const part of script.saved) assert.ok(saved.text.includes(part), `${part}\n${saved.text}`);
});
