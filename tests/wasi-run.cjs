// SPDX-FileCopyrightText: 2026 The daydate authors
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

const fs = require('node:fs');
const path = require('node:path');
const { run } = require(path.join(__dirname, '..', 'wasi', 'launch.cjs'));

if (process.argv.length < 3) {
  throw new Error('usage: node wasi-run.cjs MODULE [ARGUMENT...]');
}
const report = process.env.DAYDATE_MODULE_MEMORY;
delete process.env.DAYDATE_MODULE_MEMORY;
const file = process.argv[2];
const { status, memory } = run(file, [path.basename(file, '.wasm'), ...process.argv.slice(3)]);
if (report) {
  fs.writeFileSync(report, `${memory.buffer.byteLength}\n`);
}
process.exitCode = status;
