// SPDX-License-Identifier: MIT

'use strict';
// The page's WASI host (preview 1): runs daydate.wasm with its standard
// input from given bytes, what it writes to standard output and error
// collected as bytes, no arguments, no environment, and no files. It is
// inlined into daydate.html, where it is the global daydateHost, and
// required by Node.js (tests/host-run.cjs, and the npm package's command,
// daydate.cjs), where it is the module's export.
//
//   daydateHost.run(module, input) -> {stdout, stderr, status, memory}
//
// module is a compiled WebAssembly.Module, input a string (as UTF-8), an
// array of bytes, an ArrayBuffer or a Uint8Array (any other value is
// refused with a TypeError that names these); stdout and
// stderr are Uint8Arrays, status the exit status and memory the size of the
// module's memory at exit, in bytes. Each run is a new instance.
//
//   daydateHost.start(module, streams) -> {status, memory}
//
// runs it as run() does, on streams of the caller's: streams.read(buffer)
// fills the start of buffer from standard input and gives how many bytes it
// filled, 0 at its end; streams.write(fd, bytes) writes bytes on standard
// output (fd 1) or error (2) and gives how many it wrote. Either may give
// minus a WASI error number instead, which the module is then given.
//
// It gives the module the eight functions that it imports
// (tests/wasi-module.py lists them) and no other: a module that imports
// another does not link.
(function (root, define) {
  if (typeof module === 'object' && module.exports) {
    module.exports = define();
  } else {
    root.daydateHost = define();
  }
}(this, function () {
  // WASI's error numbers, and its type of a character device
  const SUCCESS = 0, BADF = 8, SPIPE = 70;
  const CHARACTER_DEVICE = 2;
  // the rights to read and to write a descriptor
  const RIGHT_READ = 1n << 1n, RIGHT_WRITE = 1n << 6n;

  // proc_exit ends the run by this, which run() catches
  class Exit {
    constructor(status) { this.status = status; }
  }

  const TAKES = 'a string, an array of bytes, an ArrayBuffer or a Uint8Array';

  // the bytes of input: a string (as UTF-8), an array of bytes, an
  // ArrayBuffer or a Uint8Array; any other value, another typed array among
  // them, is refused
  function bytesOf(input) {
    if (typeof input === 'string') return new TextEncoder().encode(input);
    // by its tag, which holds for one of another realm too
    const tag = Object.prototype.toString.call(input).slice(8, -1);
    if (tag === 'ArrayBuffer') return new Uint8Array(input);
    if (ArrayBuffer.isView(input) && tag === 'Uint8Array') {
      return new Uint8Array(input.buffer, input.byteOffset, input.byteLength);
    }
    if (Array.isArray(input)) {
      const wrong = input.findIndex((b) => !Number.isInteger(b) || b < 0 || b > 255);
      if (wrong === -1) return Uint8Array.from(input);
      throw new TypeError(`daydate's input, an array, holds ${String(input[wrong])} at ${wrong}, ` +
                          'where it takes bytes: whole numbers from 0 to 255');
    }
    // what it is: null, a number, an object, a Uint16Array, a String object
    const article = (word) => (/^(?!uint)[aeiou]/i.test(word) ? 'an' : 'a');
    let what;
    if (input === null || input === undefined) what = String(input);
    else if (typeof input !== 'object' && typeof input !== 'function') what = `${article(typeof input)} ${typeof input}`;
    else if (tag === 'Object' || tag === 'Function') what = `${article(tag)} ${tag.toLowerCase()}`;
    else if (ArrayBuffer.isView(input)) what = `${article(tag)} ${tag}`;
    else what = `${article(tag)} ${tag} object`;
    throw new TypeError(`daydate takes as input ${TAKES}, not ${what}`);
  }

  function start(module, streams) {
    let memory = null;
    const open = [true, true, true];
    const view = () => new DataView(memory.buffer);
    const bytes = (pointer, length) => new Uint8Array(memory.buffer, pointer, length);
    // the buffers of a list of iovecs: (pointer, length) pairs of 32 bits
    function buffers(iovs, count) {
      const v = view();
      const list = [];
      for (let i = 0; i < count; i++) {
        list.push(bytes(v.getUint32(iovs + 8 * i, true), v.getUint32(iovs + 8 * i + 4, true)));
      }
      return list;
    }
    // moves the buffers in turn by move(buffer), which gives the bytes that
    // it moved or minus an error number, until one is moved in part, or, in
    // a read, until one holds any bytes: a read into the next could wait for
    // input that the module has not asked for yet. The error stands only
    // where nothing was moved before it.
    function each(iovs, count, done, move, reading) {
      let n = 0;
      for (const buffer of buffers(iovs, count)) {
        const moved = move(buffer);
        if (moved < 0) {
          if (n === 0) return -moved;
          break;
        }
        n += moved;
        if (moved < buffer.length || (reading && moved > 0)) break;
      }
      view().setUint32(done, n, true);
      return SUCCESS;
    }

    const wasi = {
      fd_read(fd, iovs, count, nread) {
        if (fd !== 0 || !open[0]) return BADF;
        return each(iovs, count, nread, (buffer) => streams.read(buffer), true);
      },
      fd_write(fd, iovs, count, nwritten) {
        if ((fd !== 1 && fd !== 2) || !open[fd]) return BADF;
        return each(iovs, count, nwritten, (buffer) => streams.write(fd, buffer), false);
      },
      fd_close(fd) {
        if (!open[fd]) return BADF;
        open[fd] = false;
        return SUCCESS;
      },
      // each standard descriptor is a character device that cannot seek,
      // with the right to read (0) or to write (1, 2)
      fd_fdstat_get(fd, stat) {
        if (!open[fd]) return BADF;
        const v = view();
        v.setUint8(stat, CHARACTER_DEVICE);
        v.setUint16(stat + 2, 0, true);
        v.setBigUint64(stat + 8, fd === 0 ? RIGHT_READ : RIGHT_WRITE, true);
        v.setBigUint64(stat + 16, 0n, true);
        return SUCCESS;
      },
      fd_seek(fd) {
        return open[fd] ? SPIPE : BADF;
      },
      environ_sizes_get(count, size) {
        view().setUint32(count, 0, true);
        view().setUint32(size, 0, true);
        return SUCCESS;
      },
      environ_get() {
        return SUCCESS;
      },
      proc_exit(status) {
        throw new Exit(status);
      },
    };

    const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi });
    memory = instance.exports.memory;
    let status = 0;
    try {
      instance.exports._start();
    } catch (e) {
      if (!(e instanceof Exit)) throw e;
      status = e.status;
    }
    return { status, memory: memory.buffer.byteLength };
  }

  function run(module, given) {
    const input = bytesOf(given);
    let at = 0;                                  // how far the input is read
    const written = { 1: [], 2: [] };
    const { status, memory } = start(module, {
      read(buffer) {
        const part = input.subarray(at, at + buffer.length);
        buffer.set(part);
        at += part.length;
        return part.length;
      },
      write(fd, buffer) {
        written[fd].push(buffer.slice());
        return buffer.length;
      },
    });
    const join = (parts) => {
      const all = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
      parts.reduce((n, p) => (all.set(p, n), n + p.length), 0);
      return all;
    };
    return { stdout: join(written[1]), stderr: join(written[2]), status, memory };
  }

  return { run, start };
}));
