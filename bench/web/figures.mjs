// The web build's figures, printed (a benchmark, not a test):
//  - what a first visit transfers, compressed as the test server sends it:
//    what the page fetched, and all the server sent until the service
//    worker kept the site; then the first play of a recording;
//  - the first frame in Chromium (the site's files cached) against the desktop
//    build's (headless, its own data folder), runs alternating, and their ratio;
//  - the frame work's percentiles while striking by tap in Chromium.
// Run after scripts/build-web.sh and the desktop build:
//   node bench/web/figures.mjs      (RUNS, default 5; STRIKES, default 100)
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import * as web from '../../tests/web/support.mjs';

const runs = Number(process.env.RUNS || 5);
const strikes = Number(process.env.STRIKES || 100);
const desktop = join(process.env.BUILD_DIR || resolve(import.meta.dirname, '../../build'), 'woodenfish');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// Milliseconds from the process's start to its "First frame drawn".
function desktopFirstFrame() {
  return new Promise((done, fail) => {
    const data = mkdtempSync(join(tmpdir(), 'woodenfish-bench-'));
    const started = performance.now();
    writeFileSync(join(data, 'first.txt'), 'wait 0.5\nquit\n');
    const child = spawn(desktop, ['--verbose', '--headless', '--size', '412x915', '--data-dir', join(data, 'data'),
      '--script', join(data, 'first.txt')], { stdio: ['ignore', 'pipe', 'pipe'] });
    let seen = '';
    let took = null;
    const look = (chunk) => {
      seen += chunk;
      if (took === null && seen.includes('First frame drawn')) took = performance.now() - started;
    };
    child.stdout.on('data', look);
    child.stderr.on('data', look);
    child.on('exit', () => (took === null ? fail(new Error(`no first frame: ${seen.slice(-400)}`)) : done(took)));
  });
}

const server = await web.serveSite();
const profile = web.newProfile();
const browser = await web.startBrowser(profile);
try {
  // The first visit: every response's encoded size, the service worker's install included.
  const page = await browser.context.newPage();
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Network.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module && Module.framesShown > 0, null, { polling: 100, timeout: 60000 });
  const pageBytes = bytes;
  await page.waitForFunction(async () => navigator.serviceWorker.controller !== null && (await caches.keys()).length > 0, null, { polling: 200, timeout: 60000 });
  await web.sleep(1000); // the worker's last answers
  const visitBytes = server.sent();
  await page.close();
  console.log(`first visit: ${(pageBytes / 1e6).toFixed(2)} MB transferred by the page (compressed), ` +
    `${(visitBytes / 1e6).toFixed(2)} MB sent by the server with the service worker's copy`);

  const webTimes = [];
  const desktopTimes = [];
  for (let run = 0; run < runs; ++run) {
    const visit = await browser.context.newPage();
    await visit.goto(server.url);
    await visit.waitForFunction(() => window.Module && Module.firstFrameAt > 0, null, { polling: 20, timeout: 60000 });
    webTimes.push(await visit.evaluate(() => Module.firstFrameAt));
    await visit.close();
    desktopTimes.push(await desktopFirstFrame());
  }
  const ratios = webTimes.map((time, i) => time / desktopTimes[i]);
  const show = (values) => `min ${Math.min(...values).toFixed(0)} median ${median(values).toFixed(0)} max ${Math.max(...values).toFixed(0)}`;
  console.log(`first frame, Chromium (cached site): ${show(webTimes)} ms`);
  console.log(`first frame, desktop (headless):     ${show(desktopTimes)} ms`);
  console.log(`ratio Chromium / desktop: min ${Math.min(...ratios).toFixed(2)} median ${median(ratios).toFixed(2)} max ${Math.max(...ratios).toFixed(2)} (${runs} alternating runs)`);

  const app = await web.openApp(browser.context, server.url);
  await app.page.waitForFunction(() => Module.ccall('woodenfish_centre_of', 'number', ['string'], ['LoginBtn']) === 1 ||
    /^\d+$/.test((Module.shownTexts || {}).DayValue || ''), null, { timeout: 30000, polling: 50 });
  if (await web.centreOf(app.page, 'LoginBtn')) await web.signIn(app);
  await web.sleep(2000);
  await app.page.evaluate(() => { Module.frameWorkMs = []; });
  for (let i = 0; i < strikes; ++i) {
    await web.tap(app, 'Mask');
    await web.sleep(50);
  }
  const work = await app.page.evaluate(() => Module.frameWorkMs);
  console.log(`frame work while striking (${strikes} taps, ${work.length} frames, 412 x 915 at 2.625): ` +
    `median ${median(work).toFixed(2)} ms, p99 ${percentile(work, 0.99).toFixed(2)} ms, max ${Math.max(...work).toFixed(2)} ms`);
  await app.page.close();

  // A first play fetches its recording from the site.
  const again = await web.openApp(browser.context, server.url);
  await again.page.waitForFunction(() => /^\d+$/.test((Module.shownTexts || {}).DayValue || ''), null, { timeout: 30000, polling: 50 });
  const beforePlay = server.sent();
  await web.tap(again, 'ConfucianBtn');
  await web.waitFor(again.page, 'ConfucianPanel');
  await web.sleep(400);
  await web.tap(again, 'PlayBtn#3');
  await web.recordingPlays(again.page);
  console.log(`first play of recording 3: ${((server.sent() - beforePlay) / 1e6).toFixed(2)} MB sent by the server`);
} finally {
  await browser.close();
  await server.stop();
  web.removeProfile(profile);
}
