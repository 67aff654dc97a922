#!/usr/bin/env node
// SPDX-License-Identifier: MIT

'use strict';
// daydate, as the npm package installs it: runs daydate.wasm, which lies
// beside this file, under Node.js's WASI, and exits with its status.

const path = require('node:path');
const { run } = require('./launch.cjs');

process.exitCode = run(path.join(__dirname, 'daydate.wasm'),
                       ['daydate', ...process.argv.slice(2)]).status;
