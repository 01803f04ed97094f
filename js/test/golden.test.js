// Every line of the front end's golden text and of this package's own lines, read by the
// WebAssembly module exactly as the native `tnrules --text` and `--explain` of the same tree read it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { load, TnrulesError } from '../index.js';
import { cli, cliReadings, jsDir, languageFlags, lineFiles, runCli, wordings } from './support.js';

const tn = await load();
const compiled = await WebAssembly.compile(readFileSync(join(jsDir, 'dist', 'tnrules.wasm')));

// The UTF-8 form of a line the library refuses, a lone surrogate as its three bytes (as the package
// writes it).
function utf8(line) {
  const out = [];
  for (let i = 0; i < line.length; i++) {
    const c = line.codePointAt(i);
    if (c > 0xffff) i++;
    out.push(...(c >= 0xd800 && c < 0xe000 ? [0xe0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63)] : Buffer.from(String.fromCodePoint(c))));
  }
  return Buffer.from(out);
}

// What `tnrules --explain` prints for a line, made from explain().
function explained(line, language) {
  const { spoken, spans } = tn.explain(line, { language });
  return (
    `${spoken}\n` +
    spans.map((s) => `\t@${s.byteOffset}\t${s.text}\t${s.kind}\t${s.code} ${s.variant}\t${s.reading}\n`).join('')
  );
}

for (const { name, lines, refused, skipped } of lineFiles()) {
  const counts = [`${lines.length} lines`, refused.length && `${refused.length} refused`, skipped && `${skipped} a string cannot hold`];
  describe(`${name}: ${counts.filter(Boolean).join(', ')}`, () => {
    // Wording 'line' and 'fixed' on the instance every test shares (a line reads the same whatever
    // was read before it); 'thread' on a new instance, the lines in order as the command reads them.
    for (const language of Object.keys(languageFlags))
      for (const wording of wordings)
        test(`normalize, language ${language}, wording ${wording}, as tnrules --text`, async () => {
          const expected = cliReadings(lines, language, wording);
          const reader = wording === 'thread' ? await load({ wasm: compiled }) : tn;
          const mismatches = [];
          lines.forEach((line, k) => {
            const got = reader.normalize(line, { language, wording });
            if (got !== expected[k]) mismatches.push({ line: k + 1, text: line, expected: expected[k], got });
          });
          assert.deepEqual(mismatches, [], `${mismatches.length} of ${lines.length} lines read otherwise`);
        });

    test('explain, as tnrules --explain', () => {
      const input = lines.map((l) => `${l}\n`).join('');
      const expected = runCli(['--explain'], input);
      assert.equal(lines.map((l) => explained(l, 'auto')).join(''), expected);
    });

    test('the spoken line is the text between the spans with each reading in its place', () => {
      // What the page relies on to mark the readings in the spoken line.
      for (const language of Object.keys(languageFlags))
        for (const line of lines) {
          const { spoken, spans } = tn.explain(line, { language });
          let at = 0;
          let joined = '';
          for (const s of spans) {
            joined += line.slice(at, s.start) + s.reading;
            at = s.end;
          }
          assert.equal(joined + line.slice(at), spoken, `${language}: ${line}`);
        }
    });

    if (refused.length)
      test('refused as tnrules --text refuses them, with its message and the place', () => {
        for (const line of refused) {
          const r = spawnSync(cli, ['--text'], { input: Buffer.concat([utf8(line), Buffer.from('\n')]), encoding: 'utf8' });
          assert.equal(r.status, 1, line);
          const message = r.stderr.replace(/^tnrules: line 1: /, '').trim();
          for (const call of [() => tn.normalize(line), () => tn.tag(line), () => tn.explain(line)])
            assert.throws(call, (e) => {
              assert.ok(e instanceof TnrulesError);
              assert.equal(e.message, message);
              assert.equal(e.offset, Number(/byte offset (\d+)/.exec(message)[1]));
              return true;
            });
        }
      });

    test('tag gives the spans explain reads, at string indices that hold them', () => {
      for (const line of lines) {
        const tagged = tn.tag(line);
        const { spans } = tn.explain(line);
        assert.deepEqual(
          tagged,
          spans.map(({ reading, ...s }) => s),
        );
        const bytes = new TextEncoder().encode(line);
        for (const s of tagged) {
          assert.equal(line.slice(s.start, s.end), s.text);
          assert.equal(new TextDecoder().decode(bytes.subarray(s.byteOffset, s.byteOffset + s.byteLength)), s.text);
        }
      }
    });
  });
}
