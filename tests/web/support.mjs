// What the browser tests share: the site served on 127.0.0.1, Debian's
// Chromium started by us (so a test can kill it) on a profile of its own and
// reached over CDP, a phone's screen, taps by object name and the texts the
// app showed in its last presented frame (the page's hooks, engine/app/PageHooks).
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

const root = resolve(import.meta.dirname, '../..');
export const siteFolder = process.env.WEB_SITE || join(root, 'build-web/site');
export const phone = { width: 412, height: 915, deviceScaleFactor: 2.625 };

function freePort() {
  return new Promise((done, fail) => {
    const probe = createServer();
    probe.on('error', fail);
    probe.listen(0, '127.0.0.1', () => { const { port } = probe.address(); probe.close(() => done(port)); });
  });
}

function waitForLine(stream, pattern, what) {
  return new Promise((done, fail) => {
    let seen = '';
    const timer = setTimeout(() => fail(new Error(`${what} did not start: ${seen}`)), 20000);
    stream.on('data', (chunk) => {
      seen += chunk;
      const match = seen.match(pattern);
      if (match) { clearTimeout(timer); done(match); }
    });
  });
}

// A self-signed certificate for 127.0.0.1 in FOLDER, and the hash of its
// public key that a browser is told to accept.
export function selfSignedCertificate(folder) {
  const certificate = join(folder, 'certificate.pem');
  const key = join(folder, 'key.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
    '-keyout', key, '-out', certificate, '-days', '2', '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'],
  { stdio: 'ignore' });
  const publicKey = execFileSync('openssl', ['x509', '-in', certificate, '-pubkey', '-noout']);
  const der = execFileSync('openssl', ['pkey', '-pubin', '-outform', 'der'], { input: publicKey });
  const hash = execFileSync('openssl', ['dgst', '-sha256', '-binary'], { input: der }).toString('base64');
  return { certificate, key, hash };
}

// The site on http://127.0.0.1:PORT/ until stop(); over HTTPS with `tls`
// (a selfSignedCertificate); `sent()`: the bytes of the bodies it has sent.
export async function serveSite(port, tls) {
  port = port || await freePort();
  const args = [join(root, 'web/serve.py'), siteFolder, String(port), ...(tls ? [tls.certificate, tls.key] : [])];
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, WOODENFISH_SERVE_TALLY: '1' } });
  await waitForLine(server.stdout, /Serving/, 'the web server');
  let sent = 0;
  server.stdout.on('data', (chunk) => { for (const [, size] of String(chunk).matchAll(/^sent (\d+) /gm)) sent += Number(size); });
  return {
    port,
    sent: () => sent,
    url: `${tls ? 'https' : 'http'}://127.0.0.1:${port}/`,
    stop: () => new Promise((done) => { server.once('exit', done); server.kill('SIGTERM'); }),
  };
}

export function newProfile() { return mkdtempSync(join(tmpdir(), 'woodenfish-chromium-')); }
export function removeProfile(folder) { rmSync(folder, { recursive: true, force: true }); }

// Chromium on `profile`, headless, started as a process of ours; `trusted`
// names a certificate's key hash it accepts (selfSignedCertificate).
export async function startBrowser(profile, trusted) {
  const args = ['--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check', '--mute-audio', '--autoplay-policy=user-gesture-required',
    '--enable-unsafe-swiftshader', 'about:blank'];
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  if (trusted) args.unshift(`--ignore-certificate-errors-spki-list=${trusted}`);
  const child = spawn(process.env.CHROMIUM || '/usr/bin/chromium', args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const [, endpoint] = await waitForLine(child.stderr, /DevTools listening on (ws:\/\/\S+)/, 'Chromium');
  const browser = await chromium.connectOverCDP(endpoint);
  const exited = new Promise((done) => child.once('exit', done));
  return {
    browser,
    context: browser.contexts()[0],
    kill: async () => { process.kill(-child.pid, 'SIGKILL'); await exited; },
    close: async () => { await browser.close().catch(() => {}); try { process.kill(-child.pid, 'SIGTERM'); } catch {} await exited; },
  };
}

// A page the size of a phone, with touch, on the app's site.
export async function openApp(context, url, { beforeLoad } = {}) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', { ...phone, mobile: true });
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  if (beforeLoad) await page.addInitScript(beforeLoad);
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  if (process.env.WEB_TEST_VERBOSE) page.on('console', (message) => console.log('page:', message.text()));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.framesShown > 0, null, { timeout: 30000, polling: 100 });
  await watchTexts(page, ['DayValue', 'TotalValue']);
  return { page, cdp, lines };
}

// From now on Module.shownTexts keeps what the objects NAMES show.
export async function watchTexts(page, names) {
  await page.evaluate((list) => list.forEach((name) => Module.ccall('woodenfish_watch_text', null, ['string'], [name])), names);
}

// Where the active object NAME is, in CSS pixels; null when there is none.
export async function centreOf(page, name) {
  return page.evaluate((n) => (Module.ccall('woodenfish_centre_of', 'number', ['string'], [n]) ? Module.lastCentre : null), name);
}

export async function waitFor(page, name, timeout = 15000) {
  await page.waitForFunction((n) => Module.ccall('woodenfish_centre_of', 'number', ['string'], [n]) === 1, name, { timeout, polling: 50 });
}

export async function waitGone(page, name, timeout = 10000) {
  await page.waitForFunction((n) => Module.ccall('woodenfish_centre_of', 'number', ['string'], [n]) === 0, name, { timeout, polling: 50 });
}

// A finger's tap on the object NAME.
export async function tap({ page, cdp }, name) {
  await waitFor(page, name);
  const [x, y] = await centreOf(page, name);
  const point = [{ x, y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// What NAME showed in the last presented frame.
export async function shownText(page, name) {
  return page.evaluate((n) => (Module.shownTexts || {})[n], name);
}

export async function waitForShown(page, name, text, timeout = 10000) {
  await page.waitForFunction(([n, t]) => (Module.shownTexts || {})[n] === t, [name, text], { timeout, polling: 20 });
}

// From the loading screen to the main screen: sign in by tap, wait out the bar.
export async function signIn(app) {
  await tap(app, 'LoginBtn');
  await sleep(1000); // the sheet slides up
  await tap(app, 'SignInConfirmBtn');
  await waitFor(app.page, 'Mask', 30000);
}

// The scripture screen's recording is on and playing: its length is known
// and the time played moves on.
export async function recordingPlays(page, timeout = 20000) {
  await watchTexts(page, ['TotalTime', 'FrameTime']);
  const texts = () => page.evaluate(() => Module.shownTexts || {});
  await page.waitForFunction(() => /^\d\d:\d\d:\d\d$/.test(Module.shownTexts.TotalTime || '') && Module.shownTexts.TotalTime !== '00:00:00',
    null, { timeout, polling: 50 }).catch(async () => { throw new Error(`no recording's length: ${JSON.stringify(await texts())}`); });
  const start = (await texts()).FrameTime;
  await page.waitForFunction((t) => Module.shownTexts.FrameTime !== t, start, { timeout: 5000, polling: 50 })
    .catch(async () => { throw new Error(`the time played stays at ${start}: ${JSON.stringify(await texts())}`); });
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
