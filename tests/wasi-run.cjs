// SPDX-License-Identifier: MIT

'use strict';
// The suite's launcher of the WASI build (CMAKE_CROSSCOMPILING_EMULATOR, in
// front of the module): runs the module as the npm package's command does,
// by the same code, and exits with its status.
//
//   node tests/wasi-run.cjs daydate.wasm [ARGUMENT...]
//
// Where DAYDATE_MODULE_MEMORY names a file, it writes into that file the
// size of the module's memory at exit, in bytes; as a WebAssembly memory
// only grows, that is the most that the module held. The variable is taken
// out of the environment that the module sees.
//
// Where DAYDATE_SUITE_CASES is set, it runs many cases, each as a new
// instance under a new WASI, the module compiled once (tests/cases.cjs).
// Each case's standard input, output and error are files of its own, opened
// for it alone and unlinked at once: where a process of its own has pipes,
// the module has regular files, which it reads and writes by the same calls.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { run, start } = require(path.join(__dirname, '..', 'wasi', 'launch.cjs'));
const { serve } = require(path.join(__dirname, 'cases.cjs'));

if (process.argv.length < 3) {
  throw new Error('usage: node wasi-run.cjs MODULE [ARGUMENT...]');
}
const file = process.argv[2];
const name = path.basename(file, '.wasm');

// The bytes written into an unlinked file, by its descriptor
function written(fd) {
  const bytes = Buffer.alloc(fs.fstatSync(fd).size);
  fs.readSync(fd, bytes, 0, bytes.length, 0);
  return bytes;
}

function cases() {
  // Node.js 20's fast calls of the WASI functions from optimized code crash
  // it now and then once thousands of instances have run in one process;
  // one instance in a process, as the npm package's command runs, never
  // gets that far.
  require('node:v8').setFlagsFromString('--no-turbo-fast-api-calls');
  const compiled = new WebAssembly.Module(fs.readFileSync(file));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'daydate-cases-'));
  const at = (stream) => path.join(folder, stream);
  function runCase({ args, env, input }) {
    fs.writeFileSync(at('stdin'), input);
    const stdio = { stdin: fs.openSync(at('stdin'), 'r'), stdout: fs.openSync(at('stdout'), 'wx+'),
                    stderr: fs.openSync(at('stderr'), 'wx+') };
    try {
      for (const stream of Object.keys(stdio)) fs.unlinkSync(at(stream));
      const { status, memory } = start(compiled, [name, ...args], env, stdio);
      return { stdout: written(stdio.stdout), stderr: written(stdio.stderr), status,
               memory: memory.buffer.byteLength };
    } finally {
      for (const fd of Object.values(stdio)) fs.closeSync(fd);
    }
  }
  return serve(runCase).finally(() => fs.rmSync(folder, { recursive: true, force: true }));
}

if (process.env.DAYDATE_SUITE_CASES) {
  cases().catch((e) => { console.error(e); process.exitCode = 1; });
} else {
  const report = process.env.DAYDATE_MODULE_MEMORY;
  delete process.env.DAYDATE_MODULE_MEMORY;
  const { status, memory } = run(file, [name, ...process.argv.slice(3)]);
  if (report) {
    fs.writeFileSync(report, `${memory.buffer.byteLength}\n`);
  }
  process.exitCode = status;
}
