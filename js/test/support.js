// What the Node and browser tests share: the native command they check readings against, and the
// lines they read.
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const jsDir = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const rootDir = resolve(jsDir, '..');

// The native `tnrules` command, built from the same tree (TNRULES_CLI, default ../build/tnrules).
export const cli = resolve(jsDir, process.env.TNRULES_CLI ?? '../build/tnrules');

export function needCli() {
  if (!existsSync(cli))
    throw new Error(`the tnrules command is not at ${cli}: build it (cmake --build build) or set TNRULES_CLI`);
}

// Runs the command with `args` and `input` on standard input; its standard output.
export function runCli(args, input = '') {
  needCli();
  const r = spawnSync(cli, args, { input, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  if (r.status !== 0) throw new Error(`tnrules ${args.join(' ')} exited ${r.status}: ${r.stderr}`);
  return r.stdout;
}

// A text's lines as `tnrules --text` takes them: split at \n, no line after a final newline.
export function splitLines(text) {
  const lines = text.split('\n');
  if (lines.at(-1) === '') lines.pop();
  return lines;
}

// `\\` a backslash and `\xHH` a byte, in the lines of a file that says `# escapes`.
function unescape(bytes) {
  const out = [];
  const hex = (b) => (b >= 0x30 && b <= 0x39) || (b >= 0x41 && b <= 0x46) || (b >= 0x61 && b <= 0x66);
  for (let i = 0; i < bytes.length; i++) {
    if (bytes[i] === 0x5c && bytes[i + 1] === 0x5c) {
      out.push(0x5c);
      i++;
    } else if (bytes[i] === 0x5c && bytes[i + 1] === 0x78 && hex(bytes[i + 2]) && hex(bytes[i + 3])) {
      out.push(parseInt(String.fromCharCode(bytes[i + 2], bytes[i + 3]), 16));
      i += 3;
    } else {
      out.push(bytes[i]);
    }
  }
  return Uint8Array.from(out);
}

// A line's bytes as a JavaScript string when one holds them exactly: UTF-8, where a lone
// surrogate's three bytes stand for it (as the package writes one); else null.
function asString(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; ) {
    const b = bytes[i];
    const n = b < 0x80 ? 1 : b >= 0xc2 && b < 0xe0 ? 2 : b >= 0xe0 && b < 0xf0 ? 3 : b >= 0xf0 && b < 0xf5 ? 4 : 0;
    if (n === 0 || i + n > bytes.length) return null;
    let c = n === 1 ? b : b & (0xff >> (n + 1));
    for (let k = 1; k < n; k++) {
      if ((bytes[i + k] & 0xc0) !== 0x80) return null;
      c = (c << 6) | (bytes[i + k] & 0x3f);
    }
    if ((n === 3 && c < 0x800) || (n === 4 && (c < 0x10000 || c > 0x10ffff))) return null;
    s += String.fromCodePoint(c);
    i += n;
  }
  return s;
}

// The files of lines: the front end's text golden (tests/golden/text/*.txt) and this package's own
// lines (test/lines.txt, which add what matters to offsets in JavaScript strings), read as the
// golden reads them: one line of text a line (a '\r' before the '\n' dropped), lines that start
// with # are comments, and `# escapes` makes \xHH a byte and \\ a backslash. `lines` are those
// the library reads; `refused` those it refuses that a JavaScript string can hold (a NUL, a lone
// surrogate); `skipped` counts the rest (bytes that are not UTF-8).
export function lineFiles() {
  const golden = join(rootDir, 'tests', 'golden', 'text');
  const paths = existsSync(golden)
    ? readdirSync(golden)
        .filter((name) => name.endsWith('.txt'))
        .sort()
        .map((name) => join(golden, name))
    : [];
  paths.push(join(jsDir, 'test', 'lines.txt'));
  const strict = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }); // a BOM is the line's own
  return paths.map((path) => {
    const raw = [];
    const bytes = readFileSync(path);
    for (let at = 0; at < bytes.length; ) {
      let end = bytes.indexOf(0x0a, at);
      if (end < 0) end = bytes.length;
      raw.push(bytes.subarray(at, end > at && bytes[end - 1] === 0x0d ? end - 1 : end));
      at = end + 1;
    }
    const comment = (l) => l[0] === 0x23;
    const escapes = raw.some((l) => comment(l) && Buffer.from(l).toString() === '# escapes');
    const file = { name: relative(rootDir, path), lines: [], refused: [], skipped: 0 };
    for (const l of raw) {
      if (comment(l)) continue;
      const line = escapes ? unescape(l) : l;
      let text = null;
      try {
        if (!line.includes(0)) text = strict.decode(line);
      } catch {}
      if (text !== null) file.lines.push(text);
      else if ((text = asString(line)) !== null) file.refused.push(text);
      else file.skipped++;
    }
    return file;
  });
}

export const languageFlags = { auto: [], mandarin: ['-v', '1'], english: ['-v', '2'] };
export const wordings = ['line', 'fixed', 'thread'];

// What `tnrules --text` makes of each line, in a language and a wording (one process, the lines
// in order, so that 'thread' carries its words from line to line as one instance does).
export function cliReadings(lines, language, wording = 'line') {
  const args = [...languageFlags[language], '--wording', wording, '--text'];
  const out = splitLines(runCli(args, lines.map((l) => `${l}\n`).join('')));
  if (out.length !== lines.length) throw new Error(`tnrules --text gave ${out.length} lines for ${lines.length}`);
  return out;
}
