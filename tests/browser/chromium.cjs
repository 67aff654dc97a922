// SPDX-License-Identifier: MIT

'use strict';
// Debian's headless Chromium, or Debian's Firefox ESR, driven by
// puppeteer-core, for the tests of the page (tests/page-run.cjs,
// tests/page-test.cjs) and tools/screenshots (Chromium alone).
//
// DAYDATE_BROWSER picks the browser: chromium (the default), driven over the
// DevTools protocol, or firefox, driven over WebDriver BiDi. CHROMIUM and
// FIREFOX name another executable of each.
//
// puppeteer-core is the version that package.json and package-lock.json
// beside this file pin, as npm ci installs it into build/puppeteer (CI's
// setup puppeteer): cd build/puppeteer && npm ci. DAYDATE_PUPPETEER names
// another node_modules folder that holds it.

const fs = require('node:fs');
const path = require('node:path');

const top = path.join(__dirname, '..', '..');
const modules = process.env.DAYDATE_PUPPETEER || path.join(top, 'build', 'puppeteer', 'node_modules');
const name = process.env.DAYDATE_BROWSER || 'chromium';
if (name !== 'chromium' && name !== 'firefox') {
  throw new Error(`DAYDATE_BROWSER is ${name}, where it may be chromium or firefox`);
}
const executable = name === 'firefox' ? process.env.FIREFOX || '/usr/bin/firefox-esr'
  : process.env.CHROMIUM || '/usr/bin/chromium';

function puppeteer() {
  const at = path.join(modules, 'puppeteer-core');
  if (!fs.existsSync(at)) {
    throw new Error(`puppeteer-core is not in ${modules}: mkdir -p build/puppeteer && ` +
                    'cp tests/browser/package*.json build/puppeteer && cd build/puppeteer && npm ci');
  }
  return require(at);
}

// The browser, with settings that render alike from run to run: one device
// pixel to a CSS pixel, no GPU, text without hinting or subpixels, and no
// scroll bars. As root, Chromium's sandbox cannot start, and is left out.
// Firefox keeps the rule of its users that a file: page reads no other file
// (puppeteer turns it off). options go to puppeteer's launch (env, say;
// extraPrefsFirefox adds to Firefox's settings, args to Chromium's).
function launch(options = {}) {
  if (name === 'firefox') {
    const { extraPrefsFirefox, ...rest } = options;
    return puppeteer().launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: executable, headless: true,
      extraPrefsFirefox: { 'security.fileuri.strict_origin_policy': true, ...extraPrefsFirefox }, ...rest });
  }
  const args = ['--disable-gpu', '--font-render-hinting=none', '--disable-lcd-text',
                '--force-device-scale-factor=1', '--hide-scrollbars', '--force-color-profile=srgb',
                '--disable-extensions', '--no-first-run', '--no-default-browser-check'];
  if (typeof process.getuid === 'function' && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const { args: more = [], ...rest } = options;
  return puppeteer().launch({ executablePath: executable, headless: true, args: [...args, ...more], ...rest });
}

// Opens the page at url in a new tab of browser and waits until the page
// has started: it shows the field, or the notice that WebAssembly is
// lacking. Every request the tab makes but the one of the page itself is
// refused and recorded, as is every error of the page and every message
// that it logs, and every refusal by its Content-Security-Policy, which
// violations(page) gives. Gives {page, requests, errors}.
async function open(browser, url, viewport) {
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  await watchPolicy(page);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url() === url) {
      request.continue();
    } else {
      requests.push(request.url());
      request.abort();
    }
  });
  page.on('pageerror', (e) => errors.push(String(e.message || e)));
  page.on('console', (m) => errors.push(`console ${m.type()}: ${m.text()}`));
  if (viewport) await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  try {
    await page.waitForSelector('#form:not([hidden]), #needs:not([hidden])', { timeout: 10000 });
  } catch (e) {
    throw new Error(`the page did not start (${e.message}); its errors: ${JSON.stringify(errors)}, ` +
                    `refusals by its policy: ${JSON.stringify(await violations(page))}`);
  }
  return { page, requests, errors };
}

// Records in the tab, before any page is loaded into it, each refusal by
// the page's Content-Security-Policy, as the directive and what it refused
async function watchPolicy(page) {
  await page.evaluateOnNewDocument(() => {
    const seen = [];
    Object.defineProperty(window, 'policyViolations', { value: seen });
    document.addEventListener('securitypolicyviolation', (e) => seen.push(`${e.effectiveDirective} ${e.blockedURI}`));
  });
}

// the refusals by the policy of the page in a tab that watchPolicy watches
function violations(page) {
  return page.evaluate(() => (window.policyViolations || ['not watched']).slice());
}

// the file: URL of a file
function fileUrl(file) {
  return require('node:url').pathToFileURL(path.resolve(file)).href;
}

module.exports = { launch, open, watchPolicy, violations, fileUrl, executable, name };
