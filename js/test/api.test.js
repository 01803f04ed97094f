// The package's interface: each function against the native command, string indices and bytes,
// errors, and the module's size.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { relative } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { load, TnrulesError } from '../index.js';
import { jsDir, runCli, splitLines } from './support.js';

const tn = await load();

describe('load', () => {
  test('gives the same object every time', async () => {
    assert.equal(await load(), tn);
  });

  test('takes the module as bytes, a path or a compiled module, each a new instance', async () => {
    const bytes = readFileSync(`${jsDir}/dist/tnrules.wasm`);
    const compiled = await WebAssembly.compile(bytes);
    const path = `${jsDir}/dist/tnrules.wasm`;
    const fromCwd = relative(process.cwd(), path);
    for (const wasm of [bytes, new URL('../dist/tnrules.wasm', import.meta.url), pathToFileURL(path).href, path, fromCwd, compiled]) {
      const other = await load({ wasm });
      assert.notEqual(other, tn);
      assert.equal(other.normalize('共25人'), '共二十五人');
    }
  });

  test('rejects a module that is not there, and loads the default one after it', async () => {
    await assert.rejects(load({ wasm: new URL('../dist/missing.wasm', import.meta.url) }), { code: 'ENOENT' });
    assert.equal(await load(), tn);
  });
});

describe('read', () => {
  const cases = [
    ['NTISFW', '0912-345', 1],
    ['MMTDSF', 'NT$1,200', 1],
    ['DPTSFW', '12.5', 2],
    ['URLNOR', 'https://www.example.com.tw/a?b=1', 1],
    ['NTISFW', '😀12', 1],
    ['DPTSFW', '3.14', 7],
  ];
  for (const [code, span, variant] of cases)
    test(`${code} ${span} variant ${variant}, as the command reads it`, () => {
      const expected = runCli(['-v', String(variant), code, span]).replace(/\n$/, '');
      assert.equal(tn.read(code, span, variant), expected);
    });

  test('variant 1 when left out', () => {
    assert.equal(tn.read('DPTSFW', '12.5'), tn.read('DPTSFW', '12.5', 1));
  });
});

test('rules() and readers() list what tnrules --list lists, in order', () => {
  // The rules, a blank line, a heading and the readers of our own.
  const [rules, readers] = runCli(['--list']).split(/\n\n[^\n]*\n/).map((part) =>
    splitLines(part).map((l) => {
      const [, code, description] = l.split('\t');
      return { code, description };
    }),
  );
  assert.deepEqual([...tn.rules()], rules);
  assert.deepEqual([...tn.readers()], readers);
  assert.ok(readers.length > 0);
  for (const list of [tn.rules(), tn.readers()]) assert.ok(Object.isFrozen(list) && Object.isFrozen(list[0]));
  assert.equal(tn.rules(), tn.rules());
});

test('version() is the command\'s', () => {
  assert.equal(runCli(['--version']).trim(), `tnrules ${tn.version()}`);
});

describe('tag: offsets as string indices and as bytes', () => {
  const cases = [
    // text, [span text, start, end, byteOffset, byteLength]
    ['共25人', [['25', 1, 3, 3, 2]]],
    ['😀共25人', [['25', 3, 5, 7, 2]]],
    ['𠀋𠀋 12 and 3M', [['12', 5, 7, 9, 2], ['3M', 12, 14, 16, 2]]],
    ['é 5% ü $5', [['5%', 2, 4, 3, 2], ['$5', 7, 9, 9, 2]]],
    ['12', [['12', 0, 2, 0, 2]]],
  ];
  for (const [text, expected] of cases)
    test(JSON.stringify(text), () => {
      const spans = tn.tag(text);
      assert.deepEqual(
        spans.map((s) => [s.text, s.start, s.end, s.byteOffset, s.byteLength]),
        expected,
      );
      for (const s of spans) assert.equal(text.slice(s.start, s.end), s.text);
    });

  test('a byte-order mark is part of the text, kept in every result', () => {
    const text = '\uFEFF共25人';
    assert.equal(tn.normalize(text), '\uFEFF共二十五人');
    assert.equal(tn.explain(text).spoken, '\uFEFF共二十五人');
    assert.deepEqual(tn.tag(text).map((s) => [s.start, s.byteOffset]), [[2, 6]]);
  });

  test('a text without spans has none', () => {
    assert.deepEqual(tn.tag('沒有數字的句子。'), []);
    assert.deepEqual(tn.tag(''), []);
  });
});

describe('normalize with the host\'s spans', () => {
  test('a tagged span with another code', () => {
    const spans = tn.tag('共25人');
    spans[0].code = 'NTISFW';
    assert.equal(tn.normalize('共25人', { spans }), '共二五人');
  });

  test('by string indices or by bytes, after a four-byte character', () => {
    const text = '😀共25人';
    assert.equal(tn.normalize(text, { spans: [{ start: 3, end: 5, code: 'NTISFW' }] }), '😀共二五人');
    assert.equal(tn.normalize(text, { spans: [{ byteOffset: 7, byteLength: 2, code: 'NTISFW' }] }), '😀共二五人');
    assert.equal(tn.normalize(text, { spans: [{ start: 3, end: 5, code: 'DPTSFW', variant: 2 }] }), '😀共twenty-five 人');
  });

  test('no spans: the text as written', () => {
    assert.equal(tn.normalize('共25人', { spans: [] }), '共25人');
  });
});

describe('wording', () => {
  const line = '會議在2020/1/5(三)舉行，12/25(三)起開賣，1/1放假。';

  test('line: the same reading wherever and whenever the line is read', async () => {
    const first = tn.normalize(line);
    for (let k = 0; k < 5; k++) {
      tn.normalize(line, { wording: 'thread' });
      tn.read('DTDYMD', '2020/1/5');
      assert.equal(tn.normalize(line), first);
      assert.equal(tn.normalize(line, { wording: 'line' }), first);
      assert.equal(tn.explain(line).spoken, first);
    }
    assert.equal((await load({ wasm: readFileSync(`${jsDir}/dist/tnrules.wasm`) })).normalize(line), first);
    assert.equal(first, runCli(['--text'], `${line}\n`).trim());
  });

  test('fixed: 日 and 星期', () => {
    const spoken = tn.normalize(line, { wording: 'fixed' });
    assert.match(spoken, /日/);
    assert.doesNotMatch(spoken, /號|禮拜/);
    assert.equal(spoken, runCli(['--wording', 'fixed', '--text'], `${line}\n`).trim());
  });

  test('thread: the words carried on from call to call, as the command carries them from line to line', async () => {
    const fresh = await load({ wasm: readFileSync(`${jsDir}/dist/tnrules.wasm`) });
    const got = [0, 1, 2, 3].map(() => fresh.normalize(line, { wording: 'thread' }));
    assert.deepEqual(got, splitLines(runCli(['--wording', 'thread', '--text'], `${line}\n`.repeat(4))));
    assert.ok(new Set(got).size > 1, 'the words never changed');
  });

  test('with the host\'s spans', () => {
    const spans = tn.tag(line);
    assert.equal(tn.normalize(line, { spans }), tn.normalize(line));
    assert.equal(tn.normalize(line, { spans, wording: 'fixed' }), tn.normalize(line, { wording: 'fixed' }));
  });
});

describe('errors', () => {
  // [what, call, offset, index]: a TnrulesError with the place of the fault.
  const refused = [
    ['a NUL in the text', () => tn.normalize('ab\0c'), 2, 2],
    ['a NUL after a four-byte character', () => tn.tag('😀\0'), 4, 2],
    ['a lone high surrogate', () => tn.normalize('共25\uD800人'), 5, 3],
    ['a lone low surrogate', () => tn.explain('😀\uDC00'), 4, 2],
    ['a lone surrogate at the end', () => tn.normalize('x\uDBFF'), 1, 1],
    ['a bad span to read', () => tn.read('NTISFW', '12\0'), 2, 2],
    ['an unknown code', () => tn.read('NOSUCH', '12'), null, null],
    ['a span by an unknown code', () => tn.normalize('共25人', { spans: [{ start: 1, end: 3, code: 'NOSUCH' }] }), 3, 1],
    ['spans out of order', () => tn.normalize('1 2', { spans: [{ start: 2, end: 3, code: 'NTISFW' }, { start: 0, end: 1, code: 'NTISFW' }] }), 0, 0],
    ['overlapping spans', () => tn.normalize('123', { spans: [{ start: 0, end: 2, code: 'NTISFW' }, { start: 1, end: 3, code: 'NTISFW' }] }), 1, 1],
    ['an empty span', () => tn.normalize('123', { spans: [{ start: 1, end: 1, code: 'NTISFW' }] }), 1, 1],
    ['a span past the text', () => tn.normalize('12', { spans: [{ byteOffset: 1, byteLength: 5, code: 'NTISFW' }] }), 1, 1],
    ['a span inside a character', () => tn.normalize('共25', { spans: [{ byteOffset: 1, byteLength: 4, code: 'NTISFW' }] }), 1, 1],
    ['a span between the halves of a pair', () => tn.normalize('😀25', { spans: [{ start: 1, end: 4, code: 'NTISFW' }] }), 2, 1],
  ];
  for (const [what, call, offset, index] of refused)
    test(what, () => {
      assert.throws(call, (e) => {
        assert.ok(e instanceof TnrulesError && e instanceof Error, `${e}`);
        assert.equal(e.name, 'TnrulesError');
        assert.ok(e.message.length > 0);
        assert.deepEqual([e.offset, e.index], [offset, index], e.message);
        return true;
      });
    });

  const misused = [
    ['a text that is not a string', () => tn.normalize(12), TypeError],
    ['a span that is not a string', () => tn.read('NTISFW', 12), TypeError],
    ['options that are not an object', () => tn.tag('1', 'english'), TypeError],
    ['an unknown language', () => tn.normalize('1', { language: 'french' }), RangeError],
    ['an unknown wording', () => tn.explain('1', { wording: 'random' }), RangeError],
    ['a variant that is not an integer', () => tn.read('NTISFW', '1', 1.5), RangeError],
    ['a variant past 32 bits', () => tn.read('NTISFW', '1', 2 ** 31), RangeError],
    ['spans that are not an array', () => tn.normalize('1', { spans: {} }), TypeError],
    ['a span without a code', () => tn.normalize('1', { spans: [{ start: 0, end: 1 }] }), TypeError],
    ['a span without a place', () => tn.normalize('1', { spans: [{ code: 'NTISFW' }] }), RangeError],
    ['a span ending before it starts', () => tn.normalize('12', { spans: [{ start: 1, end: 0, code: 'NTISFW' }] }), RangeError],
  ];
  for (const [what, call, type] of misused) test(what, () => assert.throws(call, type));

  test('the module reads on after an error', () => {
    assert.throws(() => tn.normalize('\0'));
    assert.equal(tn.normalize('共25人'), '共二十五人');
  });
});

// A stand-in for the module whose normalize traps unless its memory says it trapped before: on the
// instance that trapped the next call would succeed, on a new one it traps again.
function trappingModule() {
  const str = (name) => [name.length, ...Buffer.from(name)];
  const section = (id, ...items) => [id, items.flat().length, ...items.flat()];
  const exports = ['_initialize', 'tnrules_js_alloc', 'tnrules_js_free', 'tnrules_js_normalize', 'tnrules_js_text', 'tnrules_js_text_size'];
  const bodies = [
    [0x00, 0x0b],
    [0x00, 0x41, 0x80, 0x08, 0x0b], // 1024
    [0x00, 0x0b],
    // if (mem[0]) return 0; mem[0] = 1; unreachable
    [0x00, 0x41, 0x00, 0x2d, 0x00, 0x00, 0x04, 0x40, 0x41, 0x00, 0x0f, 0x0b, 0x41, 0x00, 0x41, 0x01, 0x3a, 0x00, 0x00, 0x00, 0x0b],
    [0x00, 0x41, 0x00, 0x0b],
    [0x00, 0x41, 0x00, 0x0b],
  ];
  return Uint8Array.from([
    ...[0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00],
    ...section(1, [5], [0x60, 0, 0], [0x60, 1, 0x7f, 1, 0x7f], [0x60, 1, 0x7f, 0], [0x60, 3, 0x7f, 0x7f, 0x7f, 1, 0x7f], [0x60, 0, 1, 0x7f]),
    ...section(3, [6, 0, 1, 2, 3, 4, 4]),
    ...section(5, [1, 0x00, 1]),
    ...section(7, [exports.length + 1], str('memory'), [0x02, 0], ...exports.map((name, k) => [...str(name), 0x00, k])),
    ...section(10, [bodies.length], ...bodies.map((b) => [b.length, ...b])),
  ]);
}

test('after a trap the module is made afresh for the next call', async () => {
  const broken = await load({ wasm: trappingModule() });
  assert.throws(() => broken.normalize('1'), WebAssembly.RuntimeError);
  assert.throws(() => broken.normalize('1'), WebAssembly.RuntimeError);
});

test('long text: the module\'s memory grows and every line is read', () => {
  const line = '我買了2個，花了12.5元。😀 The meeting has 12 people. ';
  const text = line.repeat(20000); // about 1.3 MB of UTF-8
  const spoken = tn.normalize(text);
  assert.equal(spoken, tn.normalize(line).repeat(20000));
  assert.equal(tn.tag(text).length, tn.tag(line).length * 20000);
});

test('the module is under 1 MB compressed', (t) => {
  const wasm = readFileSync(`${jsDir}/dist/tnrules.wasm`);
  const gzip = gzipSync(wasm, { level: 9 }).length;
  const brotli = brotliCompressSync(wasm, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  t.diagnostic(`tnrules.wasm: ${wasm.length} bytes, ${gzip} gzip -9, ${brotli} brotli`);
  assert.ok(gzip < 1_000_000, `${gzip} bytes gzipped`);
});
