// Every rule and reader of our own reads the golden spans (tests/golden/spans.txt) in the WebAssembly module exactly as
// the native command does: the module is built by another compiler and C++ library, for a machine
// of 32-bit addresses. Each rule reads on a new instance and a new command, so the date rules'
// draws start alike on both sides.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { load } from '../index.js';
import { jsDir, rootDir, runCli, splitLines } from './support.js';

// The golden spans, and numbers past what the short decimal reader takes, which the module parses
// another way (strtod, where its C++ library has no floating-point from_chars): long fractions,
// values past a float's range and below it, on either side of a dash (NUDLOP compares the two).
const long = [`0.${'1234567890'.repeat(3)}`, `${'9'.repeat(60)}.5`, `1${'0'.repeat(400)}`, `0.${'0'.repeat(400)}1`];
const spans = [
  ...splitLines(readFileSync(join(rootDir, 'tests', 'golden', 'spans.txt'), 'utf8')),
  ...long,
  ...long.flatMap((a) => long.map((b) => `${a}-${b}`)),
  ...long.map((a) => `${a}-2`),
  ...long.map((a) => `2-${a}`),
];
const variants = [1, 2, 0, 3, -1];
const compiled = await WebAssembly.compile(readFileSync(join(jsDir, 'dist', 'tnrules.wasm')));
const library = await load();
const codes = [...library.rules(), ...library.readers()].map((r) => r.code);

// A batch reading as written, its escapes undone.
const unescape = (s) => s.replace(/\\([\\nr])/g, (_, c) => (c === 'n' ? '\n' : c === 'r' ? '\r' : '\\'));

test(`every rule and reader reads ${spans.length} spans (the golden ones and long numbers) at variants ${variants.join(', ')} as the command does`, async () => {
  const wrong = [];
  for (const code of codes) {
    const tn = await load({ wasm: compiled });
    const calls = variants.flatMap((v) => spans.map((s) => [v, s]));
    const expected = splitLines(runCli(['--batch', '--quiet'], calls.map(([v, s]) => `${code}\t${v}\t${s}\n`).join('')));
    assert.equal(expected.length, calls.length, code);
    calls.forEach(([v, s], k) => {
      const got = tn.read(code, s, v);
      if (got !== unescape(expected[k])) wrong.push({ code, variant: v, span: s, expected: unescape(expected[k]), got });
    });
  }
  assert.deepEqual(wrong.slice(0, 20), [], `${wrong.length} readings differ`);
});
