// SPDX-License-Identifier: MIT

'use strict';
// The page, daydate.html, in headless Chromium or Firefox
// (tests/browser/chromium.cjs: DAYDATE_BROWSER) as a person uses it: the
// field "Day number" by keyboard, the date in the <output> as they type and
// on Enter, a long date at a phone's width and zoomed, with the on-screen
// keyboard open, a paste or an input method's text too long for the field,
// deleting, what the page says where daydate reads no number, the page
// without JavaScript or WebAssembly, daydate.run with each kind of input,
// and, at a phone's width and a desktop's, no request of any other file, no
// error and no refusal of its policy: the page is the one file.
//
//   node --test tests/page-test.cjs    with DAYDATE_PAGE=daydate.html and
//                                      DAYDATE_MODULE=daydate.wasm
//
// The suite runs through the page's daydate.run as well
// (tests/page-run.cjs); this is what it cannot reach: the field and what the
// page shows.

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { test, before, after } = require('node:test');
const chromium = require(path.join(__dirname, 'browser', 'chromium.cjs'));

const file = process.env.DAYDATE_PAGE;
const wasm = process.env.DAYDATE_MODULE;
if (!file || !wasm) {
  throw new Error('DAYDATE_PAGE names no page or DAYDATE_MODULE no module');
}
const url = chromium.fileUrl(file);
const firefox = chromium.name === 'firefox';
const SMALLEST = { width: 320, height: 640 };
const PHONE = { width: 390, height: 844 };
const DESKTOP = { width: 1200, height: 800 };
// 1280 px at a zoom of 200 %: 640 CSS pixels of two device pixels each
const ZOOMED = { width: 640, height: 400, deviceScaleFactor: 2 };
// a phone of 360 px with its on-screen keyboard open
const KEYBOARD_OPEN = { width: 360, height: 400 };
// 320 px at a zoom of 200 %: 160 CSS pixels
const NARROW_ZOOMED = { width: 160, height: 320, deviceScaleFactor: 2 };
// the most characters that the field takes
const LONGEST = 1000;

// The line for a day number, from the calendar: n days after 22 January 2006
function line(n) {
  const d = new Date(Date.UTC(2006, 0, 22 + n));
  return `${d.getUTCDate()}.${String(d.getUTCMonth() + 1).padStart(2, '0')}.${d.getUTCFullYear()}\n`;
}

let browser;
before(async () => { browser = await chromium.launch(); });
after(async () => { await browser.close(); });

// Opens the page at a viewport, runs fn(page), then checks that the page
// asked for no other file, made no error and met no refusal of its policy
async function withPage(viewport, fn) {
  const tab = await chromium.open(browser, url, viewport);
  try {
    await fn(tab.page);
    assert.deepEqual(tab.requests, [], 'the page asked for other files');
    assert.deepEqual(tab.errors, [], 'the page made errors or logged messages');
    assert.deepEqual(await chromium.violations(tab.page), [], 'the page met refusals of its Content-Security-Policy');
  } finally {
    await tab.page.close();
  }
}

const dateShown = (page) => page.$eval('#date', (e) => e.value);
// the program's own line for the text of a field
const programs = (page, text) => page.evaluate((t) => new TextDecoder().decode(daydate.run(t + '\n').stdout), text);
// whether an element is drawn: it and its ancestors shown, with a size
const drawn = (page, selector) => page.$eval(selector, (e) => e.checkVisibility() && e.getClientRects().length > 0);

async function selectAll(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
}

// Pastes text into the field by the keyboard, as a person does: the text is
// copied from a text area made for it, which is then taken away
async function paste(page, text) {
  await page.evaluate((text) => {
    const area = document.createElement('textarea');
    area.id = 'clipboard';
    area.value = text;
    document.body.append(area);
    area.select();
  }, text);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
  await page.evaluate(() => { document.getElementById('clipboard').remove(); document.getElementById('day').focus(); });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
}

// what the user types, and the date the output shows after each step
const typed = [
  { keys: '10', after: ['23.01.2006\n', line(10)] },
  { keys: '-21', after: [line(0), line(-2), line(-21)] },
  { keys: '37', after: [line(3), line(37)] },
  { keys: '+5', after: [line(0), line(5)] },
  { keys: '12abc', after: [line(1), line(12), line(12), line(12), line(12)] },   // the rest is not read
  { keys: '9.5', after: [line(9), line(9), line(9)] },
  { keys: 'x', after: [line(0)] },                        // no number: 0
];

for (const viewport of [SMALLEST, PHONE, DESKTOP]) {
  test(`the field by keyboard, ${viewport.width} px wide`, () => withPage(viewport, async (page) => {
    // Tab from the start of the page reaches the field first, by its label
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'day');
    const field = await page.$('aria/Day number[role="textbox"]');
    assert.ok(field, 'no textbox whose accessible name is "Day number"');
    assert.equal(await field.evaluate((e) => e.id), 'day');
    assert.equal(await page.$eval('label[for="day"]', (e) => e.textContent), 'Day number');
    // nothing is typed: no date
    assert.equal(await dateShown(page), '', 'the date before anything is typed');
    for (const { keys, after: shown } of typed) {
      await selectAll(page);
      await page.keyboard.press('Backspace');
      assert.equal(await dateShown(page), '', 'the date of the emptied field');
      for (let i = 0; i < keys.length; i++) {
        await page.keyboard.type(keys[i]);
        assert.equal(await dateShown(page), shown[i], `after typing ${keys.slice(0, i + 1)}`);
      }
      // the date is the program's own answer to the field's text
      assert.equal(await dateShown(page), await page.evaluate(
        (text) => new TextDecoder().decode(daydate.run(text + '\n').stdout), keys));
    }
    // Enter works it out again, and the page stays where it is
    await page.$eval('#day', (e) => { e.value = '15'; });
    assert.equal(await dateShown(page), line(0), 'a value set without typing shows nothing new');
    await page.keyboard.press('Enter');
    assert.equal(await dateShown(page), line(15));
    assert.equal(page.url(), url);
    // nothing on standard error, status 0: the messages stay empty, and
    // their box takes no room
    assert.deepEqual(await page.$eval('#stderr', (e) => [e.textContent, e.getAttribute('role')]), ['', 'alert']);
    assert.equal(await page.$eval('#status', (e) => e.textContent), '');
    assert.equal(await page.$eval('#messages', (e) => e.getBoundingClientRect().height), 0,
                 'the empty Messages box takes room');
    // the page fits the width: nothing to scroll sideways
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= viewport.width,
              'the page is wider than the viewport');
  }));
}

test('the date is an <output> for the field that a screen reader hears', () => withPage(PHONE, async (page) => {
  await page.type('#day', '10');
  const output = await page.$eval('#date', (e) => [e.tagName, e.htmlFor.value, e.getAttribute('aria-live')]);
  assert.deepEqual(output, ['OUTPUT', 'day', 'polite']);
  // the accessibility tree holds the field by its name and the date as a status
  const field = await page.$('aria/Day number[role="textbox"]');
  assert.ok(field, 'no textbox "Day number" in the accessibility tree');
  const statuses = await page.$$('aria/[role="status"]');
  const ids = await Promise.all(statuses.map((s) => s.evaluate((e) => e.id)));
  assert.ok(ids.includes('date'), `the statuses of the accessibility tree are ${JSON.stringify(ids)}, not #date`);
}));

test('the field asks for the keyboard whose numbers hold the digits and the minus sign', () => withPage(PHONE, async (page) => {
  // numeric and decimal bring up pads without a minus sign on many phones
  const found = await page.$eval('#day', (e) => ({
    type: e.type, inputmode: e.inputMode, enterkeyhint: e.getAttribute('enterkeyhint'),
    autocapitalize: e.getAttribute('autocapitalize'), spellcheck: e.spellcheck }));
  assert.deepEqual(found, { type: 'text', inputmode: 'text', enterkeyhint: 'go', autocapitalize: 'off',
                            spellcheck: false });
}));

// the tops of the lines that each number of the date lies on, and whether
// the date fits its box and the page the width
async function layout(page) {
  return page.evaluate(() => {
    const date = document.getElementById('date');
    const numbers = [];
    const walker = document.createTreeWalker(date, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode());) {
      for (const m of node.data.matchAll(/[-+]?[0-9]+/g)) {
        const range = document.createRange();
        range.setStart(node, m.index);
        range.setEnd(node, m.index + m[0].length);
        const tops = new Set(Array.from(range.getClientRects(), (r) => Math.round(r.top)));
        numbers.push({ number: m[0], lines: tops.size });
      }
    }
    return { numbers, lines: Math.round(date.getBoundingClientRect().height / parseFloat(getComputedStyle(date).lineHeight)),
             fits: date.scrollWidth <= date.clientWidth,
             page: document.documentElement.scrollWidth <= window.innerWidth };
  });
}

// the longest dates: the least and the greatest day, and past the greatest
const longest = ['-2147483648', '2147483647', '99999999999999999999'];

for (const viewport of [NARROW_ZOOMED, SMALLEST, { width: 360, height: 640 }, PHONE, ZOOMED]) {
  const name = viewport.deviceScaleFactor ? `${viewport.width * 2} px at 200 %` : `${viewport.width} px wide`;
  test(`a long date breaks between its numbers alone, ${name}`, () => withPage(viewport, async (page) => {
    for (const number of longest) {
      await page.$eval('#day', (e) => e.focus());
      await selectAll(page);
      await page.keyboard.type(number);
      const shown = await dateShown(page);
      assert.equal(shown, await page.evaluate((n) => new TextDecoder().decode(daydate.run(`${n}\n`).stdout), number));
      const found = await layout(page);
      assert.equal(found.numbers.length, 3, `the date ${shown} is not three numbers`);
      const broken = found.numbers.filter((n) => n.lines !== 1);
      assert.deepEqual(broken, [], `the date ${JSON.stringify(shown)} breaks inside a number`);
      assert.ok(found.fits, `the date ${JSON.stringify(shown)} is wider than its box`);
      assert.ok(found.page, 'the page is wider than the viewport');
    }
  }));
}

for (const number of ['10', longest[0]]) {
  test(`the date stays in view with the on-screen keyboard open, 360 × 400, typing ${number}`, () => withPage(KEYBOARD_OPEN, async (page) => {
    await page.keyboard.press('Tab');
    await page.keyboard.type(number);
    assert.equal(await dateShown(page), await page.evaluate((n) => new TextDecoder().decode(daydate.run(`${n}\n`).stdout), number));
    const seen = await page.evaluate(() => {
      const view = window.visualViewport;
      const inView = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return r.top >= 0 && r.bottom <= view.height && r.left >= 0 && r.right <= view.width;
      };
      return { field: inView('day'), date: inView('date') };
    });
    assert.deepEqual(seen, { field: true, date: true }, 'what of the field and the date is in view');
  }));
}

test('the Messages box takes no room while empty and shows what the program writes on standard error', () => withPage(PHONE, async (page) => {
  // its height, and the text of the message and of the status
  const box = () => page.$eval('#messages', (e) => [e.getBoundingClientRect().height,
                                                     ...Array.from(e.querySelectorAll('p'), (p) => p.textContent)]);
  assert.deepEqual(await box(), [0, '', ''], 'the Messages box before anything is typed');
  // a program that fails to write, in place of the page's own
  await page.evaluate(() => {
    const real = daydate.run;
    daydate.real = real;
    daydate.run = (input) => ({ ...real(input), stderr: new TextEncoder().encode('daydate: cannot write standard output\n'), status: 1 });
  });
  await page.type('#day', '1');
  const [height, ...text] = await box();
  assert.ok(height > 0, 'the Messages box takes no room while it has a message');
  assert.deepEqual(text, ['daydate: cannot write standard output\n', 'Exit status 1']);
  assert.ok(await drawn(page, '#stderr'), 'the message is not shown');
  await page.evaluate(() => { daydate.run = daydate.real; });
  await page.type('#day', '0');
  assert.deepEqual(await box(), [0, '', ''], 'the Messages box once the program writes no message');
  assert.equal(await dateShown(page), line(10));
}));

test('without JavaScript only the notice shows', async () => {
  // Firefox turns it off by a setting of the browser, Chromium in the tab
  const other = firefox ? await chromium.launch({ extraPrefsFirefox: { 'javascript.enabled': false } }) : null;
  const page = await (other || browser).newPage();
  try {
    if (!other) await page.setJavaScriptEnabled(false);
    await page.setViewport(PHONE);
    await page.goto(url, { waitUntil: 'load' });
    // what the page shows, read in the realm where puppeteer runs its own
    // code apart from the page's (Firefox runs none in the page's realm now)
    const found = await page.mainFrame().isolatedRealm().evaluate(() => {
      const drawn = (e) => e.checkVisibility() && e.getClientRects().length > 0;
      return {
        started: !document.getElementById('form').hasAttribute('hidden'),
        notice: document.body.innerText.includes('This page runs daydate in the browser, which needs JavaScript'),
        shown: Array.from(document.querySelectorAll('form, input, output, button, textarea, select, section'))
          .filter(drawn).map((e) => e.outerHTML.split('>')[0] + '>'),
      };
    });
    assert.deepEqual(found, { started: false, notice: true, shown: [] },
                     'without JavaScript: whether the script started, the notice shows, and the fields and boxes shown');
  } finally {
    await page.close();
    if (other) await other.close();
  }
});

test('a paste longer than the field takes is refused, saying what to do instead', (t) => withPage(PHONE, async (page) => {
  await page.type('#day', '12');
  const huge = '9'.repeat(5 * 1024 * 1024);
  let start = performance.now();
  await paste(page, huge);
  const pasted = performance.now() - start;
  assert.equal(await page.$eval('#day', (e) => e.value), '12', 'the field after a paste of 5 MiB');
  assert.equal(await dateShown(page), line(12));
  const message = await page.$eval('#stderr', (e) => e.textContent);
  assert.match(message, /^The field takes 1,000 characters at most, and this would make it 5,242,882: it is left as it was\. /);
  assert.match(message, /Paste or type the day number alone/);
  assert.ok(await drawn(page, '#messages'), 'the message of the refused paste is not shown');
  // the keys after it: each answered, the message gone with the first
  const times = [];
  for (const [key, shown] of [['Backspace', line(1)], ['Backspace', ''], ['7', line(7)]]) {
    start = performance.now();
    await page.keyboard.press(key);
    assert.equal(await dateShown(page), shown, `after ${key}`);
    times.push(performance.now() - start);
  }
  assert.equal(await drawn(page, '#messages'), false, 'the message stays after the keys that follow');
  t.diagnostic(`${chromium.name}: a paste of 5 MiB refused in ${pasted.toFixed(0)} ms; the keys after it took ` +
               `${times.map((ms) => ms.toFixed(0)).join(', ')} ms`);
  // as many characters as it takes go in, one more does not
  await selectAll(page);
  await paste(page, '7'.padStart(LONGEST, '0'));
  assert.equal(await page.$eval('#day', (e) => e.value.length), LONGEST);
  assert.equal(await dateShown(page), line(7));
  assert.equal(await drawn(page, '#messages'), false, 'a message for a paste that fits');
  await paste(page, '1');
  assert.equal(await page.$eval('#day', (e) => e.value.length), LONGEST, 'the field after one character more');
  assert.match(await page.$eval('#stderr', (e) => e.textContent), /this would make it 1,001:/);
}));

// The length of the field's text, and the refusal said
const fieldState = (page) => page.evaluate(() => {
  const e = document.getElementById('day');
  return { length: e.value.length, said: document.getElementById('stderr').textContent };
});

test('deleting is always let through, even where the field holds more than it takes', () => withPage(PHONE, async (page) => {
  // as though a way past the cap had been found: 1,003 characters
  await page.$eval('#day', (e, n) => { e.value = '10' + '9'.repeat(n + 1); e.focus(); e.setSelectionRange(n + 3, n + 3); },
                   LONGEST);
  await page.keyboard.press('Backspace');
  assert.deepEqual(await fieldState(page), { length: LONGEST + 2, said: '' }, 'after Backspace');
  await page.keyboard.press('Home');
  await page.keyboard.press('Delete');
  assert.deepEqual(await fieldState(page), { length: LONGEST + 1, said: '' }, 'after Delete');
  await page.keyboard.down('Shift');
  for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowRight');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Backspace');
  assert.deepEqual(await fieldState(page), { length: LONGEST - 2, said: '' }, 'after deleting a selection of 3');
  assert.equal(await dateShown(page), await programs(page, await page.$eval('#day', (e) => e.value)));
  // it takes characters again up to the cap, and no more
  await page.keyboard.type('123');
  const { length, said } = await fieldState(page);
  assert.equal(length, LONGEST);
  assert.match(said, /this would make it 1,001: it is left as it was/);
}));

test('text past the cap that an input method commits or a drop brings is refused or taken back, saying so', { skip: firefox && 'WebDriver BiDi drives no input method and drops no text' }, () => withPage(PHONE, async (page) => {
  const session = await page.createCDPSession();
  const ways = {
    // what an input method commits: a composition, then its text
    'an input method': async (text) => {
      await session.send('Input.imeSetComposition', { text: text.slice(0, 1), selectionStart: 1, selectionEnd: 1 });
      await session.send('Input.insertText', { text });
    },
    // text dragged from elsewhere and dropped onto the field
    'a drop': async (text) => {
      const box = await (await page.$('#day')).boundingBox();
      const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
      for (const type of ['dragEnter', 'dragOver', 'drop']) await session.send('Input.dispatchDragEvent', { type, ...at, data });
    },
  };
  await page.focus('#day');
  for (const [way, bring] of Object.entries(ways)) {
    await selectAll(page);
    await page.keyboard.type('10');
    await page.$eval('#day', (e) => e.setSelectionRange(2, 2));
    await bring('5');
    assert.equal(await page.$eval('#day', (e) => e.value), '105', `the field after ${way} that fits`);
    assert.equal(await dateShown(page), await programs(page, '105'));
    await bring('9'.repeat(LONGEST + 1));
    assert.equal(await page.$eval('#day', (e) => e.value), '105', `the field after ${way} past the cap`);
    assert.equal(await dateShown(page), await programs(page, '105'));
    assert.match(await page.$eval('#stderr', (e) => e.textContent), /this would make it 1,004: it is left as it was/, way);
    await page.$eval('#day', (e) => { e.focus(); e.setSelectionRange(3, 3); });
    await page.keyboard.press('Backspace');
    assert.equal(await page.$eval('#day', (e) => e.value), '10', `Backspace after ${way}`);
  }
}));

test('a refusal stands in view with the on-screen keyboard open, 360 × 400', () => withPage(KEYBOARD_OPEN, async (page) => {
  await page.keyboard.press('Tab');
  await page.keyboard.type('10');
  await paste(page, '9'.repeat(LONGEST + 1));
  assert.match(await page.$eval('#stderr', (e) => e.textContent), /this would make it 1,003:/);
  const where = await page.$eval('#stderr', (e) => {
    const r = e.getBoundingClientRect();
    return { top: Math.round(r.top), bottom: Math.round(r.bottom), height: window.visualViewport.height };
  });
  assert.ok(where.top >= 0 && where.bottom <= where.height,
            `the refusal lies from ${where.top} to ${where.bottom} px of a view ${where.height} px high`);
}));

// what the page says beside the date of a text in which daydate reads no
// number; '' where it reads one
const noNumber = 'No number: daydate reads none in this, and gives the date of day 0.';
const unread = [
  ['abc', noNumber], [' ', noNumber], ['-', noNumber], ['+ 5', noNumber], ['\ufeffx', noNumber],
  ['１０', `${noNumber} “１” (U+FF11) is not a digit that it reads: type 1.`],
  ['−21', `${noNumber} “−” (U+2212) is not a sign that it reads: type - (hyphen-minus).`],
  ['–5', `${noNumber} “–” (U+2013) is not a sign that it reads: type - (hyphen-minus).`],
  ['-－5', `${noNumber} “－” (U+FF0D) is not a sign that it reads: type - (hyphen-minus).`],
  ['＋3', `${noNumber} “＋” (U+FF0B) is not a sign that it reads: type + (plus).`],
  ['٣', `${noNumber} “٣” (U+0663) is not a digit that it reads: it reads 0 to 9.`],
  ['\u00a07', `${noNumber} “\u00a0” (U+00A0) is not a blank that it skips: type a space or none.`],
  ['0', ''], ['-0', ''], ['+5', ''], ['  7', ''], ['12abc', ''], ['\ufeff3', ''], ['1０', ''],
];

test('where daydate reads no number the page says so beside the date, naming a look-alike of a sign or a digit', () => withPage(PHONE, async (page) => {
  await page.focus('#day');
  for (const [text, said] of unread) {
    await selectAll(page);
    await paste(page, text);
    const found = await page.evaluate(() => ({ value: document.getElementById('day').value,
                                               date: document.getElementById('date').value,
                                               read: document.getElementById('read').textContent }));
    assert.equal(found.value, text, 'the pasted text');
    // the date stays the program's own
    assert.equal(found.date, await programs(page, text), `the date of ${JSON.stringify(text)}`);
    if (said) assert.equal(found.date, line(0), `the date of ${JSON.stringify(text)}`);
    assert.equal(found.read, said, `what the page says of ${JSON.stringify(text)}`);
    assert.equal(await drawn(page, '#read'), said !== '', `whether the note on ${JSON.stringify(text)} is shown`);
  }
}));

test("the page's own numbers pasted back give the dates it says", () => withPage(PHONE, async (page) => {
  const text = await page.evaluate(() => document.body.innerText);
  assert.doesNotMatch(text, /[\u2212\u2013]/, 'the page writes a minus sign that daydate does not read');
  const range = text.match(/(\S+) to (\S+) give 1 January to 28 February 2006/);
  assert.ok(range, 'the page names no range of day numbers');
  await page.focus('#day');
  for (const [number, shown] of [[range[1], '1.01.2006\n'], [range[2], '28.02.2006\n']]) {
    await selectAll(page);
    await paste(page, number);
    assert.equal(await dateShown(page), shown, `the date of ${number}, copied from the page`);
    assert.equal(await page.$eval('#read', (e) => e.textContent), '');
  }
}));

test('the date and the note beside it change only when they change, and so are heard once', () => withPage(PHONE, async (page) => {
  // the ids of the changed elements, or of their parents
  await page.evaluate(() => {
    window.changed = [];
    const watch = new MutationObserver((records) => {
      window.changed.push(...records.map((r) => r.target.id || r.target.parentNode.id));
    });
    for (const id of ['date', 'read']) {
      watch.observe(document.getElementById(id), { childList: true, subtree: true, characterData: true, attributes: true });
    }
  });
  await page.focus('#day');
  let before = { date: '', read: '' };
  for (const key of 'x12abc9.5') {
    await page.keyboard.type(key);
    const now = await page.evaluate(() => ({ date: document.getElementById('date').value,
                                             read: document.getElementById('read').textContent }));
    const changes = await page.evaluate(() => window.changed.splice(0));
    const expected = ['date', 'read'].filter((k) => now[k] !== before[k]);
    assert.deepEqual([...new Set(changes)].sort(), expected, `what changed after typing ${key}`);
    before = now;
  }
}));

// the notice that WebAssembly is lacking, shown where it is off
test('without WebAssembly the page says that it needs it', async () => {
  // Firefox turns it off by a setting; Chromium's engine has none without
  // its compilers (jitless, as hardened setups run it)
  const other = await chromium.launch(firefox ? { extraPrefsFirefox: { 'javascript.options.wasm': false } }
    : { args: ['--js-flags=--jitless'] });
  try {
    const tab = await chromium.open(other, url, PHONE);
    const found = await tab.page.evaluate(() => ({
      lacks: typeof WebAssembly,
      notice: document.getElementById('needs').checkVisibility(),
      text: document.getElementById('needs').innerText,
      form: document.getElementById('form').checkVisibility(),
    }));
    assert.equal(found.lacks, 'undefined', 'the browser runs WebAssembly all the same');
    assert.deepEqual({ notice: found.notice, form: found.form }, { notice: true, form: false },
                     'whether the notice and the field show');
    assert.match(found.text, /^This page runs daydate in the browser as a WebAssembly module, which this browser does not run here \(ReferenceError: WebAssembly is not defined\)/);
    assert.deepEqual(tab.errors, [], 'the page made errors or logged messages');
    assert.deepEqual(await chromium.violations(tab.page), [], 'the page met refusals of its Content-Security-Policy');
  } finally {
    await other.close();
  }
});

test('daydate.run takes a string, an array of bytes, an ArrayBuffer or a Uint8Array', () => withPage(DESKTOP, async (page) => {
  const found = await page.evaluate(() => {
    const inputs = {
      'a string': '10',
      // as UTF-8, the byte order mark is the three bytes that the program skips
      'a string after a byte order mark': '\ufeff10',
      'an array of bytes': [0x31, 0x30],
      'an ArrayBuffer': new Uint8Array([0x31, 0x30]).buffer,
      'a part of a Uint8Array': new Uint8Array([0x39, 0x31, 0x30, 0x39]).subarray(1, 3),
    };
    const decoder = new TextDecoder();
    return Object.entries(inputs).map(([what, input]) => [what, decoder.decode(daydate.run(input).stdout)]);
  });
  for (const [what, out] of found) {
    assert.equal(out, line(10), `daydate.run of ${what}`);
  }
}));

test('daydate.run refuses any other value, and any other typed array, with a TypeError that says what it takes', () => withPage(DESKTOP, async (page) => {
  const found = await page.evaluate(() => {
    const inputs = {
      'a number': 10, 'null': null, 'nothing': undefined, 'a String object': new String('10'),
      'an object': { length: 2 }, 'a Uint16Array': Uint16Array.of(49, 48), 'a Float64Array': Float64Array.of(10),
      'a Uint8ClampedArray': Uint8ClampedArray.of(49, 48), 'a DataView': new DataView(new ArrayBuffer(2)),
      'an array of 256': [0x31, 256], 'an array of a string': [0x31, '0'],
    };
    return Object.entries(inputs).map(([what, input]) => {
      try {
        daydate.run(input);
        return [what, 'no error'];
      } catch (e) {
        return [what, `${e.constructor.name}: ${e.message}`];
      }
    });
  });
  const takes = 'TypeError: daydate takes as input a string, an array of bytes, an ArrayBuffer or a Uint8Array, not ';
  const byte = (what) => `TypeError: daydate's input, an array, holds ${what} at 1, where it takes bytes: whole numbers from 0 to 255`;
  assert.deepEqual(Object.fromEntries(found), {
    'a number': `${takes}a number`, 'null': `${takes}null`, 'nothing': `${takes}undefined`,
    'a String object': `${takes}a String object`, 'an object': `${takes}an object`,
    'a Uint16Array': `${takes}a Uint16Array`, 'a Float64Array': `${takes}a Float64Array`,
    'a Uint8ClampedArray': `${takes}a Uint8ClampedArray`, 'a DataView': `${takes}a DataView`,
    'an array of 256': byte(256), 'an array of a string': byte(0),
  });
}));

test('daydate.run gives bytes, the status and the memory', () => withPage(DESKTOP, async (page) => {
  const r = await page.evaluate(() => {
    const r = daydate.run(new Uint8Array([0xef, 0xbb, 0xbf, 0x31, 0x30]));
    return { out: Array.from(r.stdout), err: Array.from(r.stderr), bytes: r.stdout instanceof Uint8Array,
             status: r.status, memory: r.memory };
  });
  assert.deepEqual(r.out, Array.from(Buffer.from(line(10))));
  assert.deepEqual([r.err, r.bytes, r.status], [[], true, 0]);
  assert.ok(r.memory > 0 && r.memory % 65536 === 0, `memory ${r.memory}`);
}));

// the most bytes that the page takes: 128 KiB
const HEAVIEST = 128 * 1024;

test('the page is one file of at most 128 KiB: its module is the tested one, its script runs by its hash alone, its policy refuses every request', async () => {
  const size = fs.statSync(file).size;
  assert.ok(size <= HEAVIEST, `the page is ${size} bytes, more than ${HEAVIEST}`);
  const { page, requests, errors } = await chromium.open(browser, url, DESKTOP);
  try {
    const scripts = await page.$$eval('script', (all) => all.map((e) => e.textContent));
    const packed = scripts.join('').match(/atob\('([A-Za-z0-9+/=]*)'\)/);
    assert.ok(packed, 'the page holds no module in base64');
    assert.ok(zlib.inflateRawSync(Buffer.from(packed[1], 'base64')).equals(fs.readFileSync(wasm)),
              'the module in the page is not the tested daydate.wasm');
    const hashes = scripts.map((s) => `'sha256-${crypto.createHash('sha256').update(s).digest('base64')}'`);
    assert.equal(await page.$eval('meta[http-equiv="Content-Security-Policy"]', (e) => e.content),
                 `default-src 'none'; script-src ${hashes.join(' ')} 'wasm-unsafe-eval'; style-src 'unsafe-inline'; ` +
                 "base-uri 'none'; form-action 'none'");
    assert.equal(await page.$$eval('[src], [href], link, iframe, object, embed', (e) => e.length), 0);
    // what the page might ask for, its policy refuses before it is asked:
    // its own file again, and a server. (Firefox's policy leaves out the
    // file: URLs of a file: page, which its rule of one file to a page keeps
    // from others: the probe there is the server.)
    const probes = firefox ? ['http://127.0.0.1:9/'] : [url, 'http://127.0.0.1:9/'];
    for (const probe of probes) {
      const refused = await page.evaluate(async (probe) => {
        const seen = [];
        const seeing = (e) => seen.push(e.effectiveDirective);
        document.addEventListener('securitypolicyviolation', seeing);
        const fetched = await fetch(probe).then(() => 'fetched', () => 'refused');
        const image = document.createElement('img');
        image.src = probe;
        document.body.append(image);
        await new Promise((resolve) => { image.onerror = resolve; image.onload = resolve; });
        image.remove();
        // the events of the refusals come after them
        await new Promise((resolve) => setTimeout(resolve, 100));
        document.removeEventListener('securitypolicyviolation', seeing);
        return { fetched, seen: seen.sort() };
      }, probe);
      assert.deepEqual(refused, { fetched: 'refused', seen: ['connect-src', 'img-src'] }, `the probe of ${probe}`);
    }
    assert.deepEqual(requests, [], 'a request went out');
    // the page logs the refusals, and nothing else
    assert.ok(errors.length >= 2, errors.join('\n'));
    assert.ok(errors.every((m) => /Content.Security.Policy/.test(m)), errors.join('\n'));
  } finally {
    await page.close();
  }
});
