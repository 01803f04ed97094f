// The page: reads each line of the text box with the tnrules package and shows the written and the
// spoken line side by side, every span marked by its kind, its rule, variant and reading on hover
// or tap, and a table of the spans. Everything is local: the module comes from ../js/.
import { load, TnrulesError } from '../js/index.js';

const $ = (id) => document.getElementById(id);
const textBox = $('text');
const linesBox = $('lines');
const message = $('message');
const tableBody = document.querySelector('#spans tbody');
const spanCount = $('span-count');
const jsonBox = $('json');
const tip = $('tip');
const copied = $('copied');

// Kinds of span by the family that reads them, for their colour; a kind not listed (a new reader)
// falls in a family by its name, so that it is still marked.
const families = {
  number: ['number', 'digits', 'ordinal', 'phone', 'roman', 'regnal'],
  date: ['date', 'date_range', 'datetime_range', 'year_range'],
  time: ['time', 'time_range', 'race_time'],
  money: ['money', 'percent', 'per_mille', 'unit_price'],
  math: ['fraction', 'arithmetic', 'power', 'ratio', 'angle'],
  range: ['range', 'page_range', 'house_number', 'verse'],
  web: ['url', 'email', 'char_ref'],
  name: ['brand', 'code', 'identifier', 'label', 'version'],
};
const familyOf = new Map(Object.entries(families).flatMap(([f, kinds]) => kinds.map((k) => [k, f])));
const familyNames = Object.keys(families);
function family(kind) {
  if (familyOf.has(kind)) return familyOf.get(kind);
  let h = 0;
  for (const c of kind) h = (h * 31 + c.codePointAt(0)) >>> 0;
  return familyNames[h % familyNames.length];
}

let tn = null;
let descriptions = new Map();
let lastSpans = [];

function options() {
  return {
    language: document.querySelector('input[name="language"]:checked').value,
    wording: document.querySelector('input[name="wording"]:checked').value,
  };
}

function el(tag, props = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === 'class') e.className = v;
    else if (k.startsWith('data-')) e.setAttribute(k, v);
    else e[k] = v;
  }
  e.append(...children);
  return e;
}

// The pieces of a line and of its spoken form: text between spans, and the spans. The spoken line
// is the text between the spans with each span's reading in its place; if it were not, the spoken
// line is shown whole, unmarked, rather than marked wrongly.
function pieces(line, spoken, spans) {
  const written = [];
  const said = [];
  let at = 0;
  for (const s of spans) {
    written.push(line.slice(at, s.start), s);
    said.push(line.slice(at, s.start), s);
    at = s.end;
  }
  written.push(line.slice(at));
  said.push(line.slice(at));
  const joined = said.map((p) => (typeof p === 'string' ? p : p.reading)).join('');
  return { written, said: joined === spoken ? said : [spoken] };
}

function mark(span, id, side) {
  const m = el(
    'mark',
    {
      class: `span f-${family(span.kind)}`,
      tabIndex: 0,
      'data-span': String(id),
      'data-side': side,
    },
    side === 'written' ? span.text : span.reading,
  );
  m.setAttribute('aria-describedby', 'tip');
  return m;
}

function render() {
  if (!tn) return;
  const text = textBox.value;
  const lines = text.split('\n');
  if (lines.length > 1 && lines.at(-1) === '') lines.pop();
  const rows = [];
  const spans = [];
  let refused = null;
  const chosen = options();
  lines.forEach((line, k) => {
    let result;
    try {
      result = tn.explain(line, chosen);
    } catch (e) {
      if (!(e instanceof TnrulesError)) throw e;
      refused ??= { line: k + 1, text: line, error: e };
      // The line as written, the character it stopped at marked.
      const written = e.index === null ? [line] : [line.slice(0, e.index), el('mark', { class: 'bad' }, line.slice(e.index, e.index + 1)), line.slice(e.index + 1)];
      rows.push(el('div', { class: 'line refused', 'data-line': String(k + 1) }, el('div', { class: 'written' }, ...written), el('div', { class: 'spoken' })));
      return;
    }
    const first = spans.length;
    result.spans.forEach((s) => spans.push({ line: k + 1, ...s }));
    const { written, said } = pieces(line, result.spoken, result.spans);
    const toNodes = (parts, side) =>
      parts.map((p) => (typeof p === 'string' ? p : mark(p, first + result.spans.indexOf(p), side)));
    rows.push(
      el(
        'div',
        { class: 'line', 'data-line': String(k + 1) },
        el('div', { class: 'written', lang: 'zh-Hant-TW' }, ...toNodes(written, 'written')),
        el('div', { class: 'spoken', lang: 'zh-Hant-TW' }, ...toNodes(said, 'spoken')),
      ),
    );
  });
  linesBox.replaceChildren(...rows);
  lastSpans = spans;
  showMessage(refused);
  renderTable(spans);
  hideTip();
}

function showMessage(refused) {
  if (!refused) {
    message.hidden = true;
    message.textContent = '';
    return;
  }
  const { line, text, error } = refused;
  let what = '';
  if (error.index !== null) {
    const unit = text.charCodeAt(error.index);
    const hex = `U+${unit.toString(16).toUpperCase().padStart(4, '0')}`;
    const kind =
      unit === 0 ? 'a NUL character' : unit >= 0xd800 && unit < 0xe000 ? 'half of a character (a lone surrogate)' : 'a character it cannot take';
    what = `: character ${error.index + 1} is ${kind}, ${hex}`;
  }
  message.replaceChildren(
    `Line ${line} cannot be read${what}. The other lines are shown as read. `,
    el('span', { class: 'detail' }, `(${error.message})`),
  );
  message.hidden = false;
}

function renderTable(spans) {
  tableBody.replaceChildren(
    ...spans.map((s, id) =>
      el(
        'tr',
        { 'data-span': String(id) },
        el('td', { 'data-label': 'Line' }, String(s.line)),
        el('td', { class: 'text', 'data-label': 'Written' }, el('span', { class: `chip f-${family(s.kind)}` }, s.text)),
        el('td', { 'data-label': 'Kind' }, s.kind),
        el('td', { 'data-label': 'Rule' }, el('code', { title: descriptions.get(s.code) ?? '' }, s.code)),
        el('td', { 'data-label': 'Variant' }, String(s.variant)),
        el('td', { class: 'text', 'data-label': 'Reading' }, s.reading),
      ),
    ),
  );
  spanCount.textContent = `(${spans.length})`;
  jsonBox.textContent = json(spans);
}

function json(spans) {
  return JSON.stringify(
    spans.map(({ line, start, end, byteOffset, byteLength, text, kind, code, variant, reading }) => ({
      line,
      start,
      end,
      byteOffset,
      byteLength,
      text,
      kind,
      code,
      variant,
      reading,
    })),
    null,
    2,
  );
}

// --- The span's rule, variant and reading, on hover, focus or tap --------------------------------

let tipFor = null;

function showTip(m) {
  const s = lastSpans[Number(m.dataset.span)];
  if (!s) return;
  tipFor = m;
  tip.replaceChildren(
    el('div', { class: 'tip-head' }, el('code', {}, `${s.code} ${s.variant}`), ' ', el('span', { class: 'kind' }, s.kind)),
    el('div', { class: 'tip-desc' }, descriptions.get(s.code) ?? ''),
    el('div', { class: 'tip-read' }, el('span', { class: 'said' }, s.text), ' → ', el('span', { class: 'said' }, s.reading)),
  );
  tip.hidden = false;
  for (const other of document.querySelectorAll(`mark[data-span="${m.dataset.span}"]`)) other.classList.add('active');
  const r = m.getBoundingClientRect();
  const t = tip.getBoundingClientRect();
  const left = Math.max(8, Math.min(window.scrollX + r.left, window.scrollX + document.documentElement.clientWidth - t.width - 8));
  const below = r.bottom + t.height + 8 < window.innerHeight || r.top < t.height + 8;
  tip.style.left = `${left}px`;
  tip.style.top = `${window.scrollY + (below ? r.bottom + 6 : r.top - t.height - 6)}px`;
}

function hideTip() {
  tip.hidden = true;
  tipFor = null;
  for (const m of document.querySelectorAll('mark.active')) m.classList.remove('active');
}

const markOf = (e) => e.target instanceof Element && e.target.closest('mark.span');
linesBox.addEventListener('pointerover', (e) => {
  if (e.pointerType === 'mouse' && markOf(e)) showTip(markOf(e));
});
linesBox.addEventListener('pointerout', (e) => {
  if (e.pointerType === 'mouse' && markOf(e) && !markOf(e).contains(e.relatedTarget)) hideTip();
});
// A tap shows the span (and focuses it); a tap anywhere else, or Escape, hides it.
linesBox.addEventListener('click', (e) => markOf(e) && showTip(markOf(e)));
linesBox.addEventListener('focusin', (e) => markOf(e) && showTip(markOf(e)));
linesBox.addEventListener('focusout', () => hideTip());
document.addEventListener('keydown', (e) => e.key === 'Escape' && hideTip());
document.addEventListener('click', (e) => {
  if (tipFor && !markOf(e)) hideTip();
});

// --- Copy ----------------------------------------------------------------------------------------

$('copy').addEventListener('click', async () => {
  const text = json(lastSpans);
  const n = lastSpans.length;
  const done = `Copied ${n} span${n === 1 ? '' : 's'}.`;
  try {
    await navigator.clipboard.writeText(text);
    copied.textContent = done;
  } catch {
    // No clipboard access (a page opened without a secure origin): the old way, from a selection.
    const area = el('textarea', { value: text, readOnly: true });
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.append(area);
    area.select();
    const ok = document.execCommand('copy');
    area.remove();
    copied.textContent = ok ? done : 'Copying is not allowed here: the JSON is below.';
    if (!ok) jsonBox.parentElement.open = true;
  }
});

// --- Start ---------------------------------------------------------------------------------------

for (const b of document.querySelectorAll('[data-example]'))
  b.addEventListener('click', () => {
    textBox.value = b.dataset.example;
    render();
    textBox.focus();
  });
// Input comes in bursts (a paste of many lines is an input event a line): read once a frame. The
// body says data-pending until the lines shown are those of the text box.
let scheduled = false;
function schedule() {
  if (scheduled) return;
  scheduled = true;
  document.body.dataset.pending = 'true';
  requestAnimationFrame(() => {
    scheduled = false;
    render();
    delete document.body.dataset.pending;
  });
}
textBox.addEventListener('input', schedule);
for (const r of document.querySelectorAll('input[name="language"], input[name="wording"]')) r.addEventListener('change', schedule);

try {
  tn = await load();
} catch (e) {
  linesBox.replaceChildren(el('p', { class: 'message' }, `The rules could not be loaded: ${e.message}`));
  throw e;
}
descriptions = new Map([...tn.rules(), ...tn.readers()].map((r) => [r.code, r.description]));
const readers = tn.readers().length;
$('about').textContent = `tnrules ${tn.version()}, ${tn.rules().length} rules and ${readers} reader${readers === 1 ? '' : 's'} of our own, compiled to WebAssembly: everything runs in this page, nothing is sent anywhere.`;
if (!textBox.value) textBox.value = document.querySelector('[data-example]').dataset.example;
render();
performance.mark('tnrules:first-reading');
document.body.dataset.ready = 'true';
