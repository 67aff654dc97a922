// SPDX-License-Identifier: MIT

'use strict';
// The suite's launcher of the page, daydate.html, in headless Chromium: each
// case's standard input goes through daydate.run(bytes) in the page, loaded
// by its file: URL, and what the page gives back is written out as the
// program's output, error and status.
//
//   node tests/page-run.cjs --page daydate.html -- COMMAND...
//       opens Chromium and runs COMMAND (the suite) while it serves the
//       launcher on a socket, which DAYDATE_PAGE_SOCKET names; exits with
//       COMMAND's status, or 1 where the page made a request or an error
//   node tests/page-run.cjs [ARGUMENT...]
//       the launcher: reads all of its standard input, has the page run it,
//       and exits with the module's status. The page gives the module no
//       arguments, so ARGUMENTs are not passed on. Where
//       DAYDATE_MODULE_MEMORY names a file, it writes into that file the
//       size of the module's memory at exit, in bytes (tests/wasi-run.cjs).
//       Where DAYDATE_SUITE_CASES is set, it takes many cases, one after
//       another, and has the page run each (tests/cases.cjs).
//
// The tabs of the page are kept loaded between cases, one for each case that
// runs at once; each run is a new instance of the module (wasi/host.js).
// Every request of a tab but the one of the page itself is refused, and
// fails the case that it came with, as does an error of the page.

const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { serve: serveCases, writeAll } = require(path.join(__dirname, 'cases.cjs'));

// A request: the length of the input in 8 bytes, then the input. An answer:
// one line of JSON.
function request(socket, input) {
  return new Promise((resolve, reject) => {
    const client = net.createConnection(socket);
    let answer = '';
    client.on('error', reject);
    client.on('data', (d) => { answer += d; });
    client.on('end', () => {
      try { resolve(JSON.parse(answer)); } catch (e) { reject(new Error(`no answer from the page: ${answer}`)); }
    });
    const length = Buffer.alloc(8);
    length.writeBigUInt64LE(BigInt(input.length));
    client.end(Buffer.concat([length, input]));
  });
}

// One run by the page: what the module wrote, its status and its memory;
// where the page could not run it, status 125 and why, on standard error
async function byPage(socket, input) {
  const answer = await request(socket, input);
  if (answer.error) {
    return { stdout: Buffer.alloc(0), stderr: Buffer.from(`page-run: ${answer.error}\n`), status: 125 };
  }
  return { stdout: Buffer.from(answer.stdout, 'base64'), stderr: Buffer.from(answer.stderr, 'base64'),
           status: answer.status, memory: answer.memory };
}

async function launcher() {
  const socket = process.env.DAYDATE_PAGE_SOCKET;
  if (!socket) {
    throw new Error('DAYDATE_PAGE_SOCKET names no socket: run under node tests/page-run.cjs --page PAGE -- COMMAND');
  }
  if (process.env.DAYDATE_SUITE_CASES) {
    await serveCases(({ input }) => byPage(socket, input));
    return;
  }
  const result = await byPage(socket, fs.readFileSync(0));
  writeAll(1, result.stdout);
  writeAll(2, result.stderr);
  if (process.env.DAYDATE_MODULE_MEMORY && result.memory !== undefined) {
    fs.writeFileSync(process.env.DAYDATE_MODULE_MEMORY, `${result.memory}\n`);
  }
  process.exitCode = result.status;
}

async function serve(file, command) {
  const chromium = require(path.join(__dirname, 'browser', 'chromium.cjs'));
  const url = chromium.fileUrl(file);
  const browser = await chromium.launch();
  const idle = [];
  let loaded = 0, runs = 0;
  const refused = [];
  // one run in a tab that is loaded and free, else in a new one
  async function run(input) {
    const tab = idle.pop() || (loaded++, await chromium.open(browser, url));
    try {
      const result = await tab.page.evaluate((text) => {
        const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
        const r = daydate.run(bytes);
        const base64 = (b) => {
          let s = '';
          for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode(...b.subarray(i, i + 0x8000));
          return btoa(s);
        };
        return { stdout: base64(r.stdout), stderr: base64(r.stderr), status: r.status, memory: r.memory };
      }, input.toString('base64'));
      runs++;
      const wrong = tab.requests.splice(0).map((u) => `a request for ${u}`).concat(tab.errors.splice(0));
      if (wrong.length) {
        refused.push(...wrong);
        return { error: `the page made ${wrong.join('; ')}` };
      }
      return result;
    } finally {
      idle.push(tab);
    }
  }

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'daydate-page-'));
  const socket = path.join(folder, 'socket');
  const server = net.createServer({ allowHalfOpen: true }, (connection) => {
    const parts = [];
    connection.on('data', (d) => parts.push(d));
    connection.on('end', async () => {
      const all = Buffer.concat(parts);
      let answer;
      if (all.length < 8 || Number(all.readBigUInt64LE(0)) !== all.length - 8) {
        answer = { error: 'a request cut short' };
      } else {
        try {
          answer = await run(all.subarray(8));
        } catch (e) {
          answer = { error: String(e.message || e) };
        }
      }
      connection.end(`${JSON.stringify(answer)}\n`);
    });
  });
  await new Promise((resolve) => server.listen(socket, resolve));
  const status = await new Promise((resolve) => {
    const child = spawn(command[0], command.slice(1), {
      stdio: 'inherit', env: { ...process.env, DAYDATE_PAGE_SOCKET: socket } });
    child.on('error', (e) => { console.error(`page-run: ${command[0]}: ${e.message}`); resolve(127); });
    child.on('exit', (code, signal) => resolve(signal ? 128 : code));
  });
  server.close();
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
  console.log(`page-run: ${runs} runs in ${loaded} tabs of ${path.basename(file)} in ` +
              `${await version(chromium)}; requests and errors of the page: ${refused.length}`);
  for (const r of refused) console.log(`  ${r}`);
  process.exitCode = refused.length ? 1 : status;
}

// Chromium's version, as it gives it
function version(chromium) {
  return new Promise((resolve) => {
    const child = spawn(chromium.executable, ['--version'], { stdio: ['ignore', 'pipe', 'ignore'] });
    let out = '';
    child.stdout.on('data', (d) => { out += d; });
    child.on('exit', () => resolve(out.trim()));
    child.on('error', () => resolve('Chromium'));
  });
}

const args = process.argv.slice(2);
if (args[0] === '--page') {
  if (args.length < 4 || args[2] !== '--') {
    throw new Error('usage: node page-run.cjs --page PAGE -- COMMAND...');
  }
  serve(args[1], args.slice(3)).catch((e) => { console.error(e); process.exitCode = 1; });
} else {
  launcher().catch((e) => { console.error(`page-run: ${e.message}`); process.exitCode = 125; });
}
