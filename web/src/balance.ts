// The balancing aid, laid out for a phone at the bench: what each support
// reads (g) and where it stands, where ballast could go and a battery that
// could move instead; the measured CG, the margin it gives, the target and
// the advice in words, from the core. The readings are part of the design
// (its file's "balance").
import type { BalanceAnswer, Separator } from './core';
import { byId, el, renderWhenShown } from './dom';
import { kReadingKeys, readReadings, shownValue, type ReadingKey } from './fields';
import { formatFixed } from './numbers';
import { designText, type DesignState } from './state';

const kHigh = 15; // the recommended band of static margins, % of the MAC
const kLow = 5;
const kGaugeMin = -10;
const kGaugeMax = 30;

export class BalanceAid {
  private readonly boxes: Record<ReadingKey, HTMLInputElement>;
  private problem: { key: ReadingKey; text: string } | undefined;

  constructor(private readonly state: DesignState) {
    this.boxes = Object.fromEntries(
      kReadingKeys.map((key) => [key, document.querySelector<HTMLInputElement>(`[data-reading="${key}"]`)!]),
    ) as Record<ReadingKey, HTMLInputElement>;
    byId('balance-form').addEventListener('submit', (event) => event.preventDefault());
    byId('balance-form').addEventListener('input', () => this.typed());
    byId('balance-form').addEventListener('focusout', () => {
      state.endTyping();
      queueMicrotask(() => this.render());
    });
    byId('balance-clear').addEventListener('click', () => {
      this.problem = undefined;
      for (const box of Object.values(this.boxes)) box.value = '';
      this.state.edit((d) => delete d.balance);
    });
    state.onChange(renderWhenShown('balanceamento', () => this.render()));
  }

  private get sep(): Separator {
    return this.state.sep;
  }

  private texts(): Record<ReadingKey, string> {
    return Object.fromEntries(kReadingKeys.map((k) => [k, this.boxes[k].value])) as Record<ReadingKey, string>;
  }

  private typed(): void {
    const read = readReadings(this.state.design, this.texts());
    if (read.problem && read.key) {
      this.problem = { key: read.key, text: read.problem };
      this.render();
      return;
    }
    this.problem = undefined;
    this.state.edit((d) => {
      if (read.readings) d.balance = read.readings;
      else delete d.balance;
    }, 'balance');
  }

  render(): void {
    const { design, answer } = this.state;
    const units = design.units === 'in' ? 'in' : 'mm';
    for (const label of document.querySelectorAll<HTMLElement>('#balance-form label[data-length]')) {
      label.textContent = `${label.dataset.length} (${units}):`;
    }
    // A reading the core refuses (a weight below zero…).
    const refused = this.state.problem?.key?.startsWith('balance.') ? this.state.problem : undefined;
    for (const key of kReadingKeys) {
      const box = this.boxes[key];
      const wrong = this.problem?.key === key || refused?.key === `balance.${key}`;
      box.classList.toggle('invalid', wrong);
      box.setAttribute('aria-invalid', String(wrong));
      if (document.activeElement === box || this.problem) continue;
      box.value = design.balance ? shownValue(design, `balance.${key}`, this.sep) : '';
    }
    (byId('balance-clear') as HTMLButtonElement).disabled = !design.balance;

    const rows: [string, string, string][] = []; // label, value, id
    let verdict: string;
    if (this.problem) {
      verdict = this.problem.text;
    } else if (refused) {
      verdict = refused.message;
    } else if (!answer.ok) {
      verdict = 'corrija o projeto para ver os resultados';
    } else {
      const weighed = this.state.core.balance(designText(design), design.balance ?? {}, this.sep);
      if (!weighed.ok) {
        verdict = weighed.error;
      } else if (!design.balance) {
        verdict = 'pese o modelo pronto em dois apoios e digite as leituras';
        rows.push(this.targetRow(weighed));
      } else {
        verdict = weighed.ballast;
        rows.push(...this.resultRows(weighed));
      }
    }
    const verdictBox = byId('balance-verdict');
    verdictBox.textContent = verdict;
    verdictBox.classList.toggle('problem', this.problem !== undefined || !answer.ok);
    verdictBox.dataset.problem = String(this.problem !== undefined || !answer.ok);
    byId('balance-results').replaceChildren(
      ...rows.map(([label, value, id]) => el('div', { class: 'line', 'data-id': id }, el('dt', {}, label), el('dd', {}, value))),
    );
    this.renderGauge();
  }

  private resultRows(b: BalanceAnswer): [string, string, string][] {
    const percent = (value: number) => `${formatFixed(value, 1, this.sep)} %`;
    const rows: [string, string, string][] = [];
    if (b.measuredCg !== undefined) rows.push(['CG medido', `${b.measuredCg} do bordo de ataque da raiz`, 'measured-cg']);
    rows.push(['Peso total', b.totalWeight, 'total-weight']);
    if (b.measuredMargin !== undefined) rows.push(['Margem estática', `${percent(b.measuredMargin)} da CMA`, 'margin']);
    rows.push(this.targetRow(b));
    rows.push(['Lastro', b.ballast, 'ballast']);
    rows.push(['Bateria', b.battery || '—', 'battery']);
    this.gaugeMargin = b.measuredMargin;
    return rows;
  }

  // The CG for the chosen margin: "94,8 mm (margem de 10,0 %)".
  private targetRow(b: BalanceAnswer): [string, string, string] {
    return ['CG alvo', `${b.target} (margem de ${formatFixed(b.staticMargin, 1, this.sep)} %)`, 'target'];
  }

  private gaugeMargin: number | undefined;

  // The measured margin on a bar with the recommended 5-15 % band.
  private renderGauge(): void {
    const gauge = byId('balance-gauge');
    const margin = this.gaugeMargin;
    this.gaugeMargin = undefined;
    gauge.hidden = margin === undefined;
    if (margin === undefined) return;
    const place = (m: number) => `${((Math.min(Math.max(m, kGaugeMin), kGaugeMax) - kGaugeMin) / (kGaugeMax - kGaugeMin)) * 100}%`;
    const band = gauge.querySelector<HTMLElement>('.band')!;
    band.style.left = place(kLow);
    band.style.width = `calc(${place(kHigh)} - ${place(kLow)})`;
    gauge.querySelector<HTMLElement>('.needle')!.style.left = place(margin);
    gauge.classList.toggle('outside', margin < kLow || margin > kHigh);
  }
}
