// What the Node and browser tests share: the native command they check readings against, and the
// lines they read.
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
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

// The files of lines: every file of the front end's text golden (tests/golden/text/), and this
// package's own lines (test/lines.txt), which add what matters to offsets in JavaScript strings.
export function lineFiles() {
  const files = [];
  const walk = (dir) => {
    for (const name of readdirSync(dir).sort()) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else files.push(path);
    }
  };
  const golden = join(rootDir, 'tests', 'golden', 'text');
  if (existsSync(golden)) walk(golden);
  files.push(join(jsDir, 'test', 'lines.txt'));
  return files.map((path) => ({ name: relative(rootDir, path), lines: splitLines(readFileSync(path, 'utf8')) }));
}

export const languageFlags = { auto: [], mandarin: ['-v', '1'], english: ['-v', '2'] };

// What `tnrules --text` makes of each line, in each language.
export function cliReadings(lines, language) {
  const out = splitLines(runCli([...languageFlags[language], '--text'], lines.map((l) => `${l}\n`).join('')));
  if (out.length !== lines.length) throw new Error(`tnrules --text gave ${out.length} lines for ${lines.length}`);
  return out;
}
