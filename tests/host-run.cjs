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
// in bytes, as tests/wasi-run.cjs does. Where DAYDATE_SUITE_CASES is set, it
// runs many cases by the host, one after another (tests/cases.cjs): the host
// makes a new instance for each.

const fs = require('node:fs');
const path = require('node:path');
const { run } = require(path.join(__dirname, '..', 'wasi', 'host.js'));
const { serve, writeAll } = require(path.join(__dirname, 'cases.cjs'));

if (process.argv.length < 3) {
  throw new Error('usage: node host-run.cjs MODULE [ARGUMENT...]');
}
const compiled = new WebAssembly.Module(fs.readFileSync(process.argv[2]));
if (process.env.DAYDATE_SUITE_CASES) {
  serve(({ input }) => run(compiled, input)).catch((e) => { console.error(e); process.exitCode = 1; });
} else {
  const { stdout, stderr, status, memory } = run(compiled, fs.readFileSync(0));
  writeAll(1, stdout);
  writeAll(2, stderr);
  if (process.env.DAYDATE_MODULE_MEMORY) {
    fs.writeFileSync(process.env.DAYDATE_MODULE_MEMORY, `${memory}\n`);
  }
  process.exitCode = status;
}
