// SPDX-License-Identifier: MIT

'use strict';
// Many of the suite's cases in one launcher (tests/blackbox.py --batch).
// Where DAYDATE_SUITE_CASES is set, a launcher (tests/wasi-run.cjs,
// tests/host-run.cjs, tests/page-run.cjs) does not run the module once on
// its own standard input: it reads cases from its standard input, runs
// each as a new instance of the module, and answers each on its standard
// output, in turn, until its input ends.
//
// A case: a line of JSON, {"args": [...], "env": {...} or null, "input": N},
// then the N bytes of the module's standard input. args are the arguments
// after the program's name; env null is the launcher's own environment.
// An answer: a line of JSON, {"stdout": N, "stderr": M, "status": S}, then
// the N bytes that the module wrote on standard output and the M that it
// wrote on standard error; S is its exit status.
//
// As for a run as a process, where the case's environment names a file by
// DAYDATE_MODULE_MEMORY, that variable is taken out of the environment that
// the module sees, and the size of the module's memory at exit, in bytes,
// is written into that file.

const fs = require('node:fs');

// a pipe may take part of a write at a time
function writeAll(fd, bytes) {
  for (let at = 0; at < bytes.length;) {
    at += fs.writeSync(fd, bytes, at);
  }
}

// Serves the cases on standard input by runCase({args, env, input}), which
// returns (or promises) {stdout, stderr, status, memory}: the bytes written,
// the exit status and the size of the memory at exit. An exception of
// runCase is what Node.js does with one that a process does not catch: its
// stack on standard error, and status 1.
async function serve(runCase) {
  const own = { ...process.env };
  delete own.DAYDATE_SUITE_CASES;
  const chunks = [];
  let length = 0;
  // the first n of the bytes read, taken out of them
  function take(n) {
    const all = Buffer.concat(chunks, length);
    chunks.length = 0;
    if (all.length > n) chunks.push(all.subarray(n));
    length = all.length - n;
    return all.subarray(0, n);
  }

  async function answer(request, input) {
    const env = { ...(request.env || own) };
    const report = env.DAYDATE_MODULE_MEMORY;
    delete env.DAYDATE_MODULE_MEMORY;
    let result;
    try {
      result = await runCase({ args: request.args || [], env, input });
    } catch (e) {
      result = { stdout: new Uint8Array(0), stderr: Buffer.from(`${e.stack || e}\n`), status: 1 };
    }
    if (report && result.memory !== undefined) {
      fs.writeFileSync(report, `${result.memory}\n`);
    }
    const head = JSON.stringify({ stdout: result.stdout.length, stderr: result.stderr.length,
                                  status: result.status });
    writeAll(1, Buffer.concat([Buffer.from(`${head}\n`), result.stdout, result.stderr]));
  }

  let request = null;
  for await (const chunk of process.stdin) {
    chunks.push(chunk);
    length += chunk.length;
    for (;;) {
      if (request === null) {
        const end = Buffer.concat(chunks, length).indexOf(10);
        if (end < 0) break;
        request = JSON.parse(take(end + 1).toString());
      }
      if (length < request.input) break;
      const input = take(request.input);
      const current = request;
      request = null;
      await answer(current, input);
    }
  }
  if (request !== null || length > 0) {
    throw new Error('the suite\'s last case was cut short');
  }
}

module.exports = { serve, writeAll };
