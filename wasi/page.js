// SPDX-License-Identifier: MIT

// The page's own code, after the page's WASI host in its one script
// (wasi/page.py writes it into daydate.html).
//
// daydate.run(input): runs the module that this page holds, with input as
// its standard input: a string (as UTF-8), an array of bytes, an
// ArrayBuffer or a Uint8Array; any other value is refused with a TypeError.
// It gives {stdout, stderr, status, memory} as wasi/host.js says. daydate is
// there once the module is compiled, when the field shows.
(() => {
  'use strict';
  // The field takes this many characters at most, however they come: a
  // paste or a composition that would make it longer is refused, saying so,
  // as a field that holds megabytes answers each key in seconds. Deleting is
  // always let through.
  const LONGEST = 1000;
  const form = document.getElementById('form');
  const field = document.getElementById('day');
  const date = document.getElementById('date');
  const read = document.getElementById('read');
  const messages = document.getElementById('messages');
  const stderr = document.getElementById('stderr');
  const status = document.getElementById('status');
  const decoder = new TextDecoder();

  // The module, packed by deflate (wasi/page.py) in base64, unpacked and
  // compiled. The stream is written and read here, each step a promise job,
  // and the module compiled at once, so that the first answer waits for no
  // task of the browser's: a Blob's stream, a Response's body and
  // WebAssembly.compile each do, and in Firefox that task comes after the
  // page's first layout, 10 ms and more later (doc/cost.md). An error of
  // the stream reaches the reader; the writer's promises are left alone.
  async function compile() {
    if (typeof WebAssembly !== 'object') throw new ReferenceError('WebAssembly is not defined');
    const text = atob('@DAYDATE_MODULE@');
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) packed[i] = text.charCodeAt(i);
    const unpacker = new DecompressionStream('deflate-raw');
    const writer = unpacker.writable.getWriter();
    const ignore = () => {};
    writer.write(packed).catch(ignore);
    writer.close().catch(ignore);
    const reader = unpacker.readable.getReader();
    const parts = [];
    for (let part; !(part = await reader.read()).done;) parts.push(part.value);
    const bytes = new Uint8Array(parts.reduce((length, p) => length + p.length, 0));
    parts.reduce((at, p) => (bytes.set(p, at), at + p.length), 0);
    return new WebAssembly.Module(bytes);
  }

  // the Messages box, shown while it says something
  function say(message, exit) {
    stderr.textContent = message;
    status.textContent = exit;
    messages.hidden = message === '' && exit === '';
  }

  // the date, with a place to break the line after each dot: a long date
  // wraps there, whole numbers on each line. The live region changes only
  // when the date does, so that it is heard once.
  let shown = '';
  function show(text) {
    if (text === shown) return;
    shown = text;
    date.replaceChildren(...text.split(/(?<=\.)/).flatMap((part) => [part, document.createElement('wbr')]));
    date.lastChild?.remove();
  }

  // a text beside the date, shown while it says something, changed only
  // when it changes
  function note(text) {
    if (read.textContent !== text) read.textContent = text;
    read.hidden = text === '';
  }

  // What the page says of a text in which daydate reads no number, and so
  // gives the date of 0; '' where it reads one. daydate skips a byte order
  // mark at the start and the blanks of the C locale, takes a + or a -, and
  // reads the digits 0 to 9 (date.cpp); where the character after that
  // looks like a sign or a digit, the page names it, and what to type.
  function unread(text) {
    const found = /^\uFEFF?[ \t\n\v\f\r]*[+-]?/.exec(text);
    const at = text.codePointAt(found[0].length);
    const next = at === undefined ? '' : String.fromCodePoint(at);
    if (/^[0-9]$/.test(next)) return '';
    const said = 'No number: daydate reads none in this, and gives the date of day 0.';
    if (next === '') return said;
    const name = `“${next}” (U+${next.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')})`;
    // a digit or sign of another width (full-width ones) stands for the
    // ASCII one
    const meant = next.normalize('NFKC');
    if (/^[0-9]$/.test(meant)) return `${said} ${name} is not a digit that it reads: type ${meant}.`;
    if (/^[+-]$/.test(meant) || /^[\p{Pd}\u2212]$/u.test(next)) {
      const sign = meant === '+' ? '+ (plus)' : '- (hyphen-minus)';
      return `${said} ${name} is not a sign that it reads: type ${sign}.`;
    }
    if (/^\p{Nd}$/u.test(next)) return `${said} ${name} is not a digit that it reads: it reads 0 to 9.`;
    if (next !== ' ' && /^\p{Zs}$/u.test(next)) return `${said} ${name} is not a blank that it skips: type a space or none.`;
    return said;
  }

  // the field's text and a line end as the program's input; what it writes
  // on standard output and on standard error. An empty field shows nothing.
  function answer() {
    if (field.value === '') {
      show('');
      note('');
      say('', '');
      return;
    }
    const result = window.daydate.run(field.value + '\n');
    show(decoder.decode(result.stdout));
    note(unread(field.value));
    say(decoder.decode(result.stderr), result.status === 0 ? '' : 'Exit status ' + result.status);
    form.scrollIntoView({ block: 'nearest' });
  }

  function refuse(length) {
    say(`The field takes ${LONGEST.toLocaleString('en')} characters at most, and this would make it ` +
        `${length.toLocaleString('en')}: it is left as it was. Paste or type the day ` +
        'number alone: daydate reads the number at the start and no further.', '');
    messages.scrollIntoView({ block: 'nearest' });
  }

  // The field's text before the edit that is being made: before each edit,
  // or, for a composition of an input method, before it started. An edit
  // that makes the text longer than LONGEST and longer than it was is
  // refused before it is made where it can be, and taken back after it
  // where it cannot (a composition cannot be refused while it is made).
  let before = { value: '', start: 0, end: 0 };
  let composing = false;
  const keep = () => { before = { value: field.value, start: field.selectionStart, end: field.selectionEnd }; };
  const grows = (length) => length > LONGEST && length > field.value.length;
  field.addEventListener('beforeinput', (event) => {
    if (!composing) keep();
    if (!event.cancelable || !event.inputType.startsWith('insert')) return;
    const added = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    const length = field.value.length - (field.selectionEnd - field.selectionStart) + added.length;
    if (grows(length)) {
      event.preventDefault();
      refuse(length);
    }
  });
  // after an edit, or at the end of a composition
  function edited() {
    if (field.value.length > LONGEST && field.value.length > before.value.length) {
      const length = field.value.length;
      field.value = before.value;
      field.setSelectionRange(before.start, before.end);
      answer();
      refuse(length);
      return;
    }
    answer();
  }
  field.addEventListener('compositionstart', () => { keep(); composing = true; });
  field.addEventListener('compositionend', () => { composing = false; edited(); });
  field.addEventListener('input', (event) => {
    if (!composing && !event.isComposing) edited();
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    answer();
  });

  compile().then((module) => {
    window.daydate = { run: (input) => daydateHost.run(module, input) };
    form.hidden = false;
    answer();
  }, (e) => {
    document.getElementById('lack').textContent = String(e);
    document.getElementById('needs').hidden = false;
  });
})();
