// SPDX-License-Identifier: MIT

'use strict';
// Runs a WASI command module (preview 1) under Node.js's WASI as a program
// runs: the standard input, output and error of this process, its
// environment, the arguments given, and no folders. Shared by the npm
// package's command (daydate.cjs) and the suite's launcher
// (tests/wasi-run.cjs), which runs many cases in one process by start().

const fs = require('node:fs');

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

// Runs the module in the file at path, with args as its arguments (its own
// name first); returns its exit status and its memory, as it was at exit.
function run(path, args) {
  return start(new WebAssembly.Module(fs.readFileSync(path)), args, process.env);
}

// Runs a compiled module once, as a new instance under a new WASI, with args
// as its arguments and env as its environment; stdio may name other
// descriptors for its standard input, output and error ({stdin, stdout,
// stderr}) than this process's. Returns as run() does.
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

module.exports = { run, start };
