#!/usr/bin/env node
// SPDX-License-Identifier: MIT

'use strict';
// Measures the page's first answer: from the start of its navigation to the
// date of 10 in its output, in headless Chromium and Firefox ESR
// (tests/browser/chromium.cjs), for one page or more side by side, in paired
// rounds (each round loads each page once, in a new tab, in turn), and
// prints the median and the quartiles of each, in milliseconds.
//
//   node bench/page.cjs [--rounds N] PAGE...
//
// The field is given "10" as soon as it shows, by an input event in the page
// (the page answers an input event whatever made it), so that the time of
// the protocol that drives the browser stays out of the figure.

const path = require('node:path');

const ANSWER = '1.02.2006\n';

// in each new document of a tab: once the field shows, "10" goes into it,
// and the time of the first answer is kept
function watch(answer) {
  let typed = false;
  new MutationObserver(() => {
    const form = document.getElementById('form');
    const field = document.getElementById('day');
    const date = document.getElementById('date');
    if (!typed && form && field && !form.hidden) {
      typed = true;
      window.shownAt = performance.now();
      field.value = '10';
      field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: '10' }));
    }
    if (date && date.value === answer && window.answeredAt === undefined) window.answeredAt = performance.now();
  }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
}

async function once(browser, url) {
  const page = await browser.newPage();
  try {
    await page.evaluateOnNewDocument(watch, ANSWER);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.answeredAt !== undefined, { timeout: 10000 });
    return page.evaluate(() => window.answeredAt);
  } finally {
    await page.close();
  }
}

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

async function main() {
  const args = process.argv.slice(2);
  let rounds = 15;
  if (args[0] === '--rounds') {
    rounds = Number(args[1]);
    args.splice(0, 2);
  }
  if (!args.length || !(rounds > 0)) throw new Error('usage: node bench/page.cjs [--rounds N] PAGE...');
  for (const name of ['chromium', 'firefox']) {
    process.env.DAYDATE_BROWSER = name;
    delete require.cache[require.resolve(path.join(__dirname, '..', 'tests', 'browser', 'chromium.cjs'))];
    const chromium = require(path.join(__dirname, '..', 'tests', 'browser', 'chromium.cjs'));
    const browser = await chromium.launch();
    try {
      const urls = args.map((file) => chromium.fileUrl(file));
      const times = urls.map(() => []);
      // a first load of each, not counted, warms the browser's own caches
      for (const url of urls) await once(browser, url);
      for (let r = 0; r < rounds; r++) {
        for (let i = 0; i < urls.length; i++) times[i].push(await once(browser, urls[i]));
      }
      for (let i = 0; i < urls.length; i++) {
        const sorted = times[i].sort((a, b) => a - b);
        console.log(`${name}\t${args[i]}\tfirst answer: median ${quantile(sorted, 0.5).toFixed(1)} ms ` +
                    `(quartiles ${quantile(sorted, 0.25).toFixed(1)} to ${quantile(sorted, 0.75).toFixed(1)}), ` +
                    `${rounds} rounds`);
      }
    } finally {
      await browser.close();
    }
  }
}

main().catch((e) => { console.error(`bench/page.cjs: ${e.message}`); process.exitCode = 1; });
