#!/usr/bin/env node
// SPDX-License-Identifier: MIT

'use strict';
// daydate, as the npm package installs it: runs daydate.wasm, which lies
// beside this file, with the page's WASI host (host.js) on the standard
// input, output and error of this process, and exits with its status. The
// module reads its input as it needs it and writes its line at once, by
// the same calls as under any WASI. The host needs nothing of Node.js's
// beyond node:fs, so Node.js starts the command about as fast as it starts
// at all (doc/cost.md).

const fs = require('node:fs');
const path = require('node:path');
const { start } = require('./host.js');

// WASI's numbers of the errors that reading or writing a standard stream
// meets; any other is told to the module as an input/output error (EIO)
const ERRORS = {
  EACCES: 2, EAGAIN: 6, EBADF: 8, ECONNRESET: 15, EDQUOT: 19, EFBIG: 22, EINVAL: 28, EIO: 29,
  EISDIR: 31, ENOSPC: 51, ENXIO: 60, EPERM: 63, EPIPE: 64,
};

// minus WASI's number of the error that a call of node:fs threw
function failed(e) {
  if (typeof e.code !== 'string') throw e;
  return -(ERRORS[e.code] || ERRORS.EIO);
}

const streams = {
  read(buffer) {
    try {
      return fs.readSync(0, buffer, 0, buffer.length, null);
    } catch (e) {
      return failed(e);
    }
  },
  write(fd, buffer) {
    try {
      return fs.writeSync(fd, buffer, 0, buffer.length, null);
    } catch (e) {
      return failed(e);
    }
  },
};

const compiled = new WebAssembly.Module(fs.readFileSync(path.join(__dirname, 'daydate.wasm')));
process.exitCode = start(compiled, streams).status;
