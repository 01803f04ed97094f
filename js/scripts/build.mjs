// npm run build: the WebAssembly module with Emscripten (Debian: emscripten), through the tree's
// CMake build and cmake/emscripten.cmake, into dist/tnrules.wasm; and the licence beside it for
// the package. Arguments are passed to CMake's configure step (e.g. -DTNRULES_WERROR=ON).
// TNRULES_WASM_BUILD_DIR sets the build directory (default: ../build-wasm), and
// CMAKE_BUILD_PARALLEL_LEVEL the number of jobs (default: the machine's processors).
//
// --check (before npm pack): fails unless the module and the licence are there, so a package is
// never made without them.
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const js = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const root = resolve(js, '..');
const wasm = join(js, 'dist', 'tnrules.wasm');

if (process.argv[2] === '--check') {
  for (const f of [wasm, join(js, 'LICENSE')])
    if (!existsSync(f)) {
      console.error(`tnrules: ${f} is missing; run npm run build first`);
      process.exit(1);
    }
  process.exit(0);
}

const build = resolve(process.env.TNRULES_WASM_BUILD_DIR ?? join(root, 'build-wasm'));

function run(command, args) {
  console.log(`> ${command} ${args.join(' ')}`);
  const r = spawnSync(command, args, { stdio: 'inherit' });
  if (r.error) {
    console.error(`tnrules: cannot run ${command}: ${r.error.message}`);
    process.exit(1);
  }
  if (r.status !== 0) process.exit(r.status ?? 1);
}

run('cmake', [
  '-S',
  root,
  '-B',
  build,
  `-DCMAKE_TOOLCHAIN_FILE=${join(root, 'cmake', 'emscripten.cmake')}`,
  '-DCMAKE_BUILD_TYPE=Release',
  `-DTNRULES_WASM_DIR=${join(js, 'dist')}`,
  ...process.argv.slice(2),
]);
const jobs = process.env.CMAKE_BUILD_PARALLEL_LEVEL ? [] : ['-j', String(availableParallelism())];
run('cmake', ['--build', build, ...jobs]);
copyFileSync(join(root, 'LICENSE'), join(js, 'LICENSE'));
console.log(`tnrules: built ${wasm}`);
