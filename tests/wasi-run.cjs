// SPDX-License-Identifier: MIT

'use strict';
// The suite's launcher of the WASI build (CMAKE_CROSSCOMPILING_EMULATOR, in
// front of the module): runs the module under Node.js's WASI (node:wasi),
// as a program runs: the standard input, output and error of this process,
// its environment, the arguments given, and no folders; and exits with its
// status. (The npm package's command runs it with the page's host instead,
// wasi/daydate.cjs.)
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
const { serve } = require(path.join(__dirname, 'cases.cjs'));

// Node.js warns on standard error that its WASI is experimental (18 and 20
// alike: "ExperimentalWarning: WASI is an experimental feature and might
// change at any time", when node:wasi is first loaded); daydate writes
// nothing there unless its line cannot be written, so that one warning is
// left unsaid. Every other warning stands.
const emitWarning = process.emitWarning;
process.emitWarning = function (warning, ...rest) {
  const type = rest[0] !== null && typeof rest[0] === 'object' ? rest[0].type : rest[0];
  if (type === 'ExperimentalWarning' && /\bWASI\b/.test(String(warning))) {
    return;
  }
  return emitWarning.call(this, warning, ...rest);
};

// Runs a compiled module once, as a new instance under a new WASI, with args
// as its arguments (its own name first) and env as its environment; stdio
// may name other descriptors for its standard input, output and error
// ({stdin, stdout, stderr}) than this process's. Returns its exit status and
// its memory, as it was at exit.
//
// Node.js 20 on wants the version of WASI named, and gives the imports that
// go with it by getImportObject(). Node.js 18 has no getImportObject(),
// ignores the version and offers preview 1 alone, as the functions in
// wasiImport, which the module imports as wasi_snapshot_preview1.
function start(compiled, args, env, stdio = {}) {
  const { WASI } = require('node:wasi');
  const wasi = new WASI({ version: 'preview1', args, env, returnOnExit: true, ...stdio });
  const imports = typeof wasi.getImportObject === 'function'
    ? wasi.getImportObject()
    : { wasi_snapshot_preview1: wasi.wasiImport };
  const instance = new WebAssembly.Instance(compiled, imports);
  const status = wasi.start(instance);
  return { status: status === undefined ? 0 : status, memory: instance.exports.memory };
}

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
  // one instance in a process never gets that far.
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
  const { status, memory } = start(new WebAssembly.Module(fs.readFileSync(file)),
                                  [name, ...process.argv.slice(3)], process.env);
  if (report) {
    fs.writeFileSync(report, `${memory.buffer.byteLength}\n`);
  }
  process.exitCode = status;
}
