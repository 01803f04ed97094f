// The page in a real browser: headless Chromium (found on PATH, or CHROMIUM), driven with
// playwright-core, reading every golden line as the native `tnrules --text` does, showing the spans
// and their rules, refusing bad text with a message, copying the spans, fitting a phone; and the
// time from loading the page to its first reading. Screenshots go to test-results/ (or
// TNRULES_ARTIFACTS).
import assert from 'node:assert/strict';
import { accessSync, constants, mkdirSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { chromium } from 'playwright-core';

import { load } from '../../index.js';
import { cliReadings, jsDir, lineFiles, rootDir } from '../support.js';
import { serve } from './server.js';

const artifacts = resolve(jsDir, process.env.TNRULES_ARTIFACTS ?? 'test-results');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
      const path = join(dir, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {}
    }
  throw new Error('no Chromium on PATH: install it (Debian: chromium) or set CHROMIUM to its path');
}

// Debian's Chromium on a closed network: nothing in the background, and no sandbox only where it
// cannot start with one, as root (Playwright turns the sandbox off itself, too).
const flags = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

let browser;
let server;
let pageUrl;
const tn = await load();

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  server = await serve(rootDir);
  pageUrl = `${server.url}/web/`;
  browser = await chromium.launch({ executablePath: findChromium(), args: flags });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A page opened in a new context (nothing cached), with everything outside the local server
// refused and counted, and its console errors kept.
async function open(contextOptions = {}) {
  const context = await browser.newContext(contextOptions);
  const outside = [];
  const errors = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith(server.url) || url.startsWith('data:')) return route.continue();
    outside.push(url);
    return route.abort();
  });
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready]');
  return { context, page, outside, errors };
}

// Once the page has read what the text box holds (it reads once a frame).
function settled(page) {
  return page.waitForFunction(() => !document.body.dataset.pending);
}

// What the page shows for each line: the spoken lines, and every span of the table.
async function shown(page) {
  await settled(page);
  return page.evaluate(() => ({
    spoken: [...document.querySelectorAll('#lines .line .spoken')].map((e) => e.textContent),
    written: [...document.querySelectorAll('#lines .line .written')].map((e) => e.textContent),
    spans: [...document.querySelectorAll('#spans tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
    message: document.getElementById('message').hidden ? null : document.getElementById('message').textContent,
  }));
}

// The spans of the lines as rows of the page's table, from the package in Node.js (whose spans the
// Node tests hold to tnrules --explain).
function expectedRows(lines) {
  return lines.flatMap((line, k) =>
    tn.explain(line).spans.map((s) => [String(k + 1), s.text, s.kind, s.code, String(s.variant), s.reading]),
  );
}

describe('the page', () => {
  test('loads offline and shows its first reading in under a second', async (t) => {
    const times = [];
    for (let k = 0; k < 3; k++) {
      const { context, page, outside, errors } = await open();
      const first = await page.evaluate(() => performance.getEntriesByName('tnrules:first-reading')[0].startTime);
      times.push(first);
      const { spoken } = await shown(page);
      const example = await page.inputValue('#text');
      assert.deepEqual(spoken, cliReadings([example], 'auto'));
      assert.deepEqual(outside, [], 'requests outside the page');
      assert.deepEqual(errors, []);
      await context.close();
    }
    t.diagnostic(`page load to first reading: ${times.map((x) => `${x.toFixed(0)} ms`).join(', ')} (new context each)`);
    assert.ok(Math.max(...times) < 1000, `first reading after ${times} ms`);
    assert.ok(server.requests.includes('/js/dist/tnrules.wasm'));
  });

  for (const file of lineFiles())
    test(`reads every line of ${file.name} as tnrules --text, in each language`, async (t) => {
      // A text box turns a carriage return into a line break, so lines holding one are left to the
      // Node tests; and a last empty line is no line for the page, as for the command.
      const lines = file.lines.filter((l) => !l.includes('\r'));
      while (lines.length > 0 && lines.at(-1) === '') lines.pop();
      if (lines.length < file.lines.length) t.diagnostic(`${file.lines.length - lines.length} lines left out`);
      const { context, page } = await open();
      const text = lines.join('\n');
      for (const language of ['auto', 'mandarin', 'english']) {
        await page.check(`input[name="language"][value="${language}"]`);
        await page.fill('#text', text);
        const got = await shown(page);
        assert.equal(got.message, null);
        assert.deepEqual(got.written, lines);
        const expected = cliReadings(lines, language);
        const wrong = expected.flatMap((e, k) => (got.spoken[k] === e ? [] : [{ line: k + 1, text: lines[k], expected: e, got: got.spoken[k] }]));
        assert.deepEqual(wrong, [], `${wrong.length} of ${lines.length} lines read otherwise (${language})`);
        if (language === 'auto') assert.deepEqual(got.spans, expectedRows(lines));
      }
      await context.close();
    });

  test('typed lines, the language and wording switches and the examples', async () => {
    const { context, page } = await open();
    await page.fill('#text', '');
    await page.locator('#text').pressSequentially('我買了2個，花了12.5元。😀 in 3 days');
    let got = await shown(page);
    assert.deepEqual(got.spoken, cliReadings(['我買了2個，花了12.5元。😀 in 3 days'], 'auto'));
    await page.locator('#text').press('Enter');
    await page.locator('#text').pressSequentially('It costs $5.');
    got = await shown(page);
    assert.deepEqual(got.spoken, cliReadings(['我買了2個，花了12.5元。😀 in 3 days', 'It costs $5.'], 'auto'));
    await page.getByRole('radio', { name: 'English' }).click();
    got = await shown(page);
    assert.deepEqual(got.spoken, cliReadings(['我買了2個，花了12.5元。😀 in 3 days', 'It costs $5.'], 'english'));
    await page.getByRole('radio', { name: 'Auto' }).click();
    const dates = ['會議在2020/1/5(三)舉行，12/25(三)起開賣。', '報名至3/15止，1/1放假。'];
    await page.fill('#text', dates.join('\n'));
    for (const [name, wording] of [['日, 星期', 'fixed'], ['By line', 'line']]) {
      await page.getByRole('radio', { name }).click();
      assert.deepEqual((await shown(page)).spoken, cliReadings(dates, 'auto', wording));
    }
    for (const button of await page.locator('[data-example]').all()) {
      await button.click();
      const example = await button.getAttribute('data-example');
      assert.equal(await page.inputValue('#text'), example);
      assert.deepEqual((await shown(page)).spoken, cliReadings([example], 'auto'));
    }
    await context.close();
  });

  test('a span shows its rule, variant and reading on hover', async () => {
    const { context, page } = await open();
    await page.fill('#text', '共25人，花了NT$1,200。');
    await settled(page);
    const spans = tn.explain('共25人，花了NT$1,200。').spans;
    const marks = page.locator('#lines mark.span[data-side="written"]');
    assert.equal(await marks.count(), spans.length);
    for (let k = 0; k < spans.length; k++) {
      await marks.nth(k).hover();
      const tip = await page.locator('#tip').innerText();
      assert.ok(tip.includes(`${spans[k].code} ${spans[k].variant}`), tip);
      assert.ok(tip.includes(spans[k].reading) && tip.includes(spans[k].kind), tip);
      assert.ok(tip.includes([...tn.rules(), ...tn.readers()].find((r) => r.code === spans[k].code).description), tip);
    }
    // The reading in the spoken line is marked too, and the pair is lit together.
    const spokenMarks = page.locator('#lines mark.span[data-side="spoken"]');
    assert.deepEqual(await spokenMarks.allTextContents(), spans.map((s) => s.reading));
    await page.mouse.move(0, 0);
    assert.equal(await page.locator('#tip').isHidden(), true);
    await context.close();
  });

  test('refuses text it cannot read, with the line and the place', async () => {
    const { context, page } = await open();
    for (const [text, line, index, what] of [
      ['共25人\0', 1, 4, 'a NUL character, U+0000'],
      ['共25人\n好\uD800壞', 2, 1, 'half of a character (a lone surrogate), U+D800'],
    ]) {
      await page.evaluate((t) => {
        const box = document.getElementById('text');
        box.value = t;
        box.dispatchEvent(new Event('input'));
      }, text);
      const got = await shown(page);
      assert.ok(got.message?.startsWith(`Line ${line} cannot be read`), got.message);
      assert.ok(got.message.includes(`: character ${index + 1} is ${what}.`), got.message);
      assert.equal(await page.locator('#message').isVisible(), true);
      assert.equal(await page.locator(`#lines .line[data-line="${line}"] mark.bad`).count(), 1);
    }
    await page.fill('#text', '共25人');
    assert.equal((await shown(page)).message, null);
    await context.close();
  });

  test('copies the spans as JSON', async () => {
    const { context, page } = await open();
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    const lines = ['共25人，花了NT$1,200。', '😀 in 3 days'];
    await page.fill('#text', lines.join('\n'));
    await settled(page);
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('copied').textContent !== '');
    const expected = lines.flatMap((l, k) => tn.explain(l).spans.map((s) => ({ line: k + 1, ...s })));
    assert.equal(await page.locator('#copied').textContent(), `Copied ${expected.length} spans.`);
    const copied = JSON.parse(await page.evaluate(() => navigator.clipboard.readText()));
    assert.deepEqual(copied, expected);
    await context.close();
  });

  test('fits a phone\'s width and shows a span on tap; screenshots', async (t) => {
    const { context, page } = await open({ viewport: { width: 375, height: 800 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
    await page.fill('#text', '我買了2個，花了12.5元。2024年1月13日投票，投票率71.86%。\n詳見https://www.example.com.tw/help?id=12。');
    await settled(page);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.ok(overflow <= 0, `the page is ${overflow} px wider than the phone`);
    await page.locator('#lines mark.span').first().tap();
    assert.equal(await page.locator('#tip').isVisible(), true);
    const box = await page.locator('#tip').boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 375, `the tip at ${box.x}..${box.x + box.width}`);
    await page.screenshot({ path: join(artifacts, 'page-phone.png'), fullPage: true });
    await context.close();

    const desktop = await open({ viewport: { width: 1200, height: 900 } });
    await desktop.page.fill('#text', '我買了2個，花了12.5元。2024年1月13日投票，投票率71.86%。\n會議10:30開始，票價NT$1,200，全館85折。\nThe meeting has 12 people, 3 of them late. It costs $5.');
    await settled(desktop.page);
    await desktop.page.locator('#lines mark.span').nth(2).hover();
    await desktop.page.screenshot({ path: join(artifacts, 'page.png'), fullPage: true });
    await desktop.context.close();
    t.diagnostic(`screenshots: ${join(artifacts, 'page.png')}, ${join(artifacts, 'page-phone.png')}`);
  });
});
