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

// The files of lines: the .txt files of the front end's text golden (tests/golden/text/), and
// this package's own lines (test/lines.txt), which add what matters to offsets in JavaScript
// strings. Lines a JavaScript string cannot hold (not UTF-8) and lines the library refuses (a NUL)
// are left out, and counted in `skipped`.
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
    const lines = [];
    let skipped = 0;
    const bytes = readFileSync(path);
    for (let at = 0; at < bytes.length; ) {
      let end = bytes.indexOf(0x0a, at);
      if (end < 0) end = bytes.length;
      const raw = bytes.subarray(at, end);
      at = end + 1;
      try {
        if (raw.includes(0)) throw new Error('NUL');
        lines.push(strict.decode(raw));
      } catch {
        skipped++;
      }
    }
    return { name: relative(rootDir, path), lines, skipped };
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
