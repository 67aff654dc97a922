// SPDX-License-Identifier: MIT

'use strict';
// The page, daydate.html, in headless Chromium as a person uses it: the
// field "Day number" by keyboard, the date in the <output> as they type and
// on Enter, and, at a phone's width and a desktop's, no request of any
// other file and no error: the page is the one file.
//
//   node --test tests/page-test.cjs    with DAYDATE_PAGE=daydate.html and
//                                      DAYDATE_MODULE=daydate.wasm
//
// The suite runs through the page's daydate.run as well
// (tests/page-run.cjs); this is what it cannot reach: the field and what the
// page shows.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before, after } = require('node:test');
const chromium = require(path.join(__dirname, 'browser', 'chromium.cjs'));

const file = process.env.DAYDATE_PAGE;
const wasm = process.env.DAYDATE_MODULE;
if (!file || !wasm) {
  throw new Error('DAYDATE_PAGE names no page or DAYDATE_MODULE no module');
}
const url = chromium.fileUrl(file);
const PHONE = { width: 390, height: 844 };
const DESKTOP = { width: 1200, height: 800 };
const POLICY = "default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'";

// The line for a day number, from the calendar: n days after 22 January 2006
function line(n) {
  const d = new Date(Date.UTC(2006, 0, 22 + n));
  return `${d.getUTCDate()}.${String(d.getUTCMonth() + 1).padStart(2, '0')}.${d.getUTCFullYear()}\n`;
}

let browser;
before(async () => { browser = await chromium.launch(); });
after(async () => { await browser.close(); });

// Opens the page at a viewport, runs fn(page), then checks that the page
// asked for no other file and made no error
async function withPage(viewport, fn) {
  const tab = await chromium.open(browser, url, viewport);
  try {
    await fn(tab.page);
    assert.deepEqual(tab.requests, [], 'the page asked for other files');
    assert.deepEqual(tab.errors, [], 'the page made errors or logged messages');
  } finally {
    await tab.page.close();
  }
}

const dateShown = (page) => page.$eval('#date', (e) => e.value);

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

for (const viewport of [PHONE, DESKTOP]) {
  test(`the field by keyboard, ${viewport.width} px wide`, () => withPage(viewport, async (page) => {
    // Tab from the start of the page reaches the field first, by its label
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'day');
    const field = await page.$('aria/Day number[role="textbox"]');
    assert.ok(field, 'no textbox whose accessible name is "Day number"');
    assert.equal(await field.evaluate((e) => e.id), 'day');
    assert.equal(await page.$eval('label[for="day"]', (e) => e.textContent), 'Day number');
    // the empty field is no number: 0
    assert.equal(await dateShown(page), line(0));
    for (const { keys, after: shown } of typed) {
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.press('Backspace');
      assert.equal(await dateShown(page), line(0), 'the emptied field');
      for (let i = 0; i < keys.length; i++) {
        await page.keyboard.type(keys[i]);
        assert.equal(await dateShown(page), shown[i], `after typing ${keys.slice(0, i + 1)}`);
      }
      // the date is the program's own answer to the field's text
      assert.equal(await dateShown(page), await page.evaluate(
        (text) => new TextDecoder().decode(daydate.run(new TextEncoder().encode(text + '\n')).stdout), keys));
    }
    // Enter works it out again, and the page stays where it is
    await page.$eval('#day', (e) => { e.value = '15'; });
    assert.equal(await dateShown(page), line(0), 'a value set without typing shows nothing new');
    await page.keyboard.press('Enter');
    assert.equal(await dateShown(page), line(15));
    assert.equal(page.url(), url);
    // nothing on standard error, status 0: the messages stay empty
    assert.deepEqual(await page.$eval('#stderr', (e) => [e.textContent, e.getAttribute('role')]), ['', 'alert']);
    assert.equal(await page.$eval('#status', (e) => e.textContent), '');
    // the page fits the width: nothing to scroll sideways
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= viewport.width,
              'the page is wider than the viewport');
  }));
}

test('the date is an <output> for the field that a screen reader hears', () => withPage(PHONE, async (page) => {
  await page.type('#day', '10');
  const output = await page.$eval('#date', (e) => [e.tagName, e.htmlFor.value, e.getAttribute('aria-live')]);
  assert.deepEqual(output, ['OUTPUT', 'day', 'polite']);
  const tree = await page.accessibility.snapshot();
  const names = [];
  (function walk(node) { names.push(`${node.role}: ${node.name || ''}`); (node.children || []).forEach(walk); })(tree);
  assert.ok(names.includes('textbox: Day number'), names.join('\n'));
  assert.ok(names.some((n) => n.startsWith('status')), names.join('\n'));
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

test('the page is one file: its module is the tested one, its policy refuses every request', async () => {
  const html = fs.readFileSync(file, 'utf8');
  const embedded = html.match(/const text = '([A-Za-z0-9+/=]*)'/);
  assert.ok(embedded, 'the page holds no module in base64');
  assert.ok(Buffer.from(embedded[1], 'base64').equals(fs.readFileSync(wasm)),
            'the module in the page is not the tested daydate.wasm');
  const { page, requests, errors } = await chromium.open(browser, url, DESKTOP);
  try {
    assert.equal(await page.$eval('meta[http-equiv="Content-Security-Policy"]', (e) => e.content), POLICY);
    assert.equal(await page.$$eval('[src], [href], link, iframe, object, embed', (e) => e.length), 0);
    // what the page might ask for, its policy refuses before it is asked
    const refused = await page.evaluate(async (self) => {
      const seen = [];
      document.addEventListener('securitypolicyviolation', (e) => seen.push(e.effectiveDirective));
      const fetched = await fetch(self).then(() => 'fetched', () => 'refused');
      const image = document.createElement('img');
      image.src = self;
      document.body.append(image);
      await new Promise((resolve) => { image.onerror = resolve; image.onload = resolve; });
      image.remove();
      return { fetched, seen: seen.sort() };
    }, url);
    assert.deepEqual(refused, { fetched: 'refused', seen: ['connect-src', 'img-src'] });
    assert.deepEqual(requests, [], 'a request went out');
    // the page logs the refusals, and nothing else
    assert.ok(errors.length >= 2, errors.join('\n'));
    assert.ok(errors.every((m) => /Content Security Policy/.test(m)), errors.join('\n'));
  } finally {
    await page.close();
  }
});
