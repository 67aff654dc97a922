// SPDX-FileCopyrightText: 2026 The daydate authors
// SPDX-License-Identifier: MIT

'use strict';
// The suite's launcher of the module under the page's WASI host, as
// Node.js runs it (wasi/host.js): reads all of its standard input, runs the
// module on those bytes, writes what the module wrote to standard output and
// error, and exits with its status.
//
//   node tests/host-run.cjs daydate.wasm [ARGUMENT...]
//
// The host gives the module no arguments and no environment, as the page
// does: the arguments are not passed on. Where DAYDATE_MODULE_MEMORY names a
// file, it writes into that file the size of the module's memory at exit,
// in bytes, as tests/wasi-run.cjs does.

const fs = require('node:fs');
const path = require('node:path');
const { run } = require(path.join(__dirname, '..', 'wasi', 'host.js'));

if (process.argv.length < 3) {
  throw new Error('usage: node host-run.cjs MODULE [ARGUMENT...]');
}
const compiled = new WebAssembly.Module(fs.readFileSync(process.argv[2]));
const { stdout, stderr, status, memory } = run(compiled, fs.readFileSync(0));
// a pipe may take part of a write at a time
function writeAll(fd, bytes) {
  for (let at = 0; at < bytes.length;) {
    at += fs.writeSync(fd, bytes, at);
  }
}
writeAll(1, stdout);
writeAll(2, stderr);
if (process.env.DAYDATE_MODULE_MEMORY) {
  fs.writeFileSync(process.env.DAYDATE_MODULE_MEMORY, `${memory}\n`);
}
process.exitCode = status;
