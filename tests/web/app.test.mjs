// The web build in a real browser: Debian's Chromium as a phone (412 × 915
// CSS pixels, 2.625 device pixels each, touch), the site on 127.0.0.1. The
// counts are read from the page's hook (what the last presented frame showed).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import * as web from './support.mjs';

let server;
before(async () => { server = await web.serveSite(); });
after(async () => { await server.stop(); });

// A browser on a new profile for one test, closed (and the profile removed)
// after it; `trusted`: a certificate's key hash it accepts.
async function withBrowser(run, trusted) {
  const profile = web.newProfile();
  let browser = await web.startBrowser(profile, trusted);
  try {
    await run({ browser: () => browser, restart: async () => { browser = await web.startBrowser(profile, trusted); return browser; } , profile });
  } finally {
    await browser.close();
    web.removeProfile(profile);
  }
}

async function mainScreen(context, options, site = server) {
  const app = await web.openApp(context, site.url, options);
  // A new profile signs in first; a known one goes on to the main screen.
  await app.page.waitForFunction(() => Module.ccall('woodenfish_centre_of', 'number', ['string'], ['LoginBtn']) === 1 ||
    /^\d+$/.test((Module.shownTexts || {}).DayValue || ''), null, { timeout: 30000, polling: 50 });
  if (await web.centreOf(app.page, 'LoginBtn')) await web.signIn(app);
  await app.page.waitForFunction(() => /^\d+$/.test((Module.shownTexts || {}).DayValue || ''), null, { timeout: 30000, polling: 50 });
  return app;
}

const count = async (page, name) => Number(await web.shownText(page, name));

async function strike(app, times, gapMs = 60) {
  for (let i = 0; i < times; ++i) {
    await web.tap(app, 'Mask');
    await web.sleep(gapMs);
  }
}

describe('the merit counts', () => {
  test('twenty taps count twenty, and a reload still shows twenty', async () => {
    await withBrowser(async ({ browser }) => {
      const app = await mainScreen(browser().context);
      await strike(app, 20);
      await web.waitForShown(app.page, 'DayValue', '20');
      await web.waitForShown(app.page, 'TotalValue', '20');

      await app.page.close();
      const again = await mainScreen(browser().context);
      assert.equal(await count(again.page, 'DayValue'), 20);
      assert.equal(await count(again.page, 'TotalValue'), 20);
    });
  });

  test('a browser killed while striking fast keeps every count it showed', async () => {
    await withBrowser(async ({ browser, restart }) => {
      const app = await mainScreen(browser().context);
      let shown = 0;
      let taps = 0;
      const until = Date.now() + 1500 + Math.random() * 1500;
      while (Date.now() < until) {
        await web.tap(app, 'Mask');
        ++taps;
        shown = Math.max(shown, await count(app.page, 'DayValue'));
        await web.sleep(25);
      }
      await browser().kill();
      assert.ok(shown > 0, 'some strikes were shown before the kill');

      const after = await mainScreen((await restart()).context);
      const kept = await count(after.page, 'DayValue');
      assert.ok(kept >= shown, `shown ${shown} before the kill, ${kept} after it`);
      assert.ok(kept <= taps, `${kept} counted of ${taps} taps`);
      assert.equal(await count(after.page, 'TotalValue'), kept);
    });
  });
});

describe('vibration', () => {
  const spy = () => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
  };

  test('a strike vibrates when vibration is on and does not when it is off', async () => {
    await withBrowser(async ({ browser }) => {
      const app = await mainScreen(browser().context, { beforeLoad: spy });
      await strike(app, 1);
      await web.waitForShown(app.page, 'DayValue', '1');
      const on = await app.page.evaluate(() => window.vibrations.length);
      assert.ok(on >= 1, 'the strike called navigator.vibrate');

      await web.tap(app, 'SettingBtn');
      await web.waitFor(app.page, 'SettingPanel');
      await web.sleep(300);
      await web.tap(app, 'VibrateBtn');
      await web.sleep(200);
      await web.tap(app, 'CloseBtn');
      await web.waitGone(app.page, 'SettingPanel');
      await app.page.evaluate(() => { window.vibrations = []; });
      await strike(app, 1);
      await web.waitForShown(app.page, 'DayValue', '2');
      await web.sleep(300);
      assert.deepEqual(await app.page.evaluate(() => window.vibrations), [], 'no vibration once it is off');
    });
  });
});

describe('the screens', () => {
  // Each screen opens by a tap on its button and closes by a tap on its close button.
  const screens = [
    { name: 'prayer', open: ['PrayBtn'], panel: 'PrayPanel' },
    { name: 'knock sounds', open: ['MusicBtn'], panel: 'MusicPanel' },
    { name: 'scenes', open: ['BGBtn'], panel: 'ScenePanel' },
    { name: 'floating texts', open: ['TextBtn'], panel: 'TextPanel' },
    { name: 'settings', open: ['SettingBtn'], panel: 'SettingPanel' },
    { name: 'feedback', open: ['FeedBackBtn'], panel: 'FeedPanel' },
    { name: 'history', open: ['DayPlate'], panel: 'HistoryPanel' },
    { name: 'scripture', open: ['ConfucianBtn'], panel: 'ConfucianPanel' },
  ];

  test('every screen opens and closes by tap', async () => {
    await withBrowser(async ({ browser }) => {
      const app = await mainScreen(browser().context);
      for (const screen of screens) {
        for (const button of screen.open) await web.tap(app, button);
        await web.waitFor(app.page, screen.panel).catch(() => assert.fail(`${screen.name} did not open`));
        await web.sleep(400);
        await web.tap(app, 'CloseBtn');
        await web.waitGone(app.page, screen.panel).catch(() => assert.fail(`${screen.name} did not close`));
        await web.sleep(300);
      }
    });
  });

  test('a recording plays after the first tap, and the copy board opens and closes over it', async () => {
    await withBrowser(async ({ browser }) => {
      const app = await mainScreen(browser().context);
      await web.tap(app, 'ConfucianBtn');
      await web.waitFor(app.page, 'ConfucianPanel');
      await web.sleep(400);
      await web.tap(app, 'PlayBtn#3');
      await app.page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
        null, { timeout: 10000, polling: 100 }).catch(() => assert.fail('the sound did not start after a tap'));
      await web.recordingPlays(app.page);
      await web.waitFor(app.page, 'CopyBtn');
      await web.sleep(500);
      await web.tap(app, 'CopyBtn');
      await web.waitFor(app.page, 'CopyBoard').catch(() => assert.fail('the copy board did not open'));
      await web.sleep(300);
      await web.tap(app, 'CopyBoard/CloseBtn');
      await web.waitGone(app.page, 'CopyBoard').catch(() => assert.fail('the copy board did not close'));
    });
  });
});

describe('songs over https', () => {
  test('a song of the site\'s own song server downloads through the browser and plays', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'woodenfish-tls-'));
    const tls = web.selfSignedCertificate(folder);
    const secure = await web.serveSite(0, tls);
    try {
      await withBrowser(async ({ browser }) => {
        const app = await mainScreen(browser().context, {}, secure);
        const fetched = [];
        app.page.on('requestfinished', async (request) => {
          if (request.url().endsWith('.mp3')) fetched.push(`${request.url()} ${(await request.response())?.status()}`);
        });
        await web.tap(app, 'ConfucianBtn');
        await web.waitFor(app.page, 'ConfucianPanel');
        await web.sleep(400);
        await web.tap(app, 'PlayBtn#4');
        await web.recordingPlays(app.page, 30000);
        assert.deepEqual(fetched, [`${secure.url}SongServer/woodenfish/4.mp3 200`]);
        assert.ok(await app.page.evaluate(() => FS.analyzePath('/data/Song/4.mp3').exists), 'the song is kept in the data folder');
      }, tls.hash);
    } finally {
      await secure.stop();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('offline', () => {
  // The service worker controls the page and its cache holds the site's
  // files and those whose path has `also` in it.
  const siteKept = (page, also = []) => page.waitForFunction(async (more) => {
    const names = await caches.keys();
    if (!names.some((name) => name.startsWith('woodenfish-'))) return false;
    const cache = await caches.open(names.find((name) => name.startsWith('woodenfish-')));
    const kept = (await cache.keys()).map((request) => request.url);
    return kept.length >= 10 && more.every((part) => kept.some((url) => url.includes(part))) &&
      navigator.serviceWorker.controller !== null;
  }, also, { timeout: 30000, polling: 200 });

  async function withServerStopped(run) {
    const port = server.port;
    await server.stop();
    try {
      await run();
    } finally {
      server = await web.serveSite(port);
    }
  }

  async function playScripture(app) {
    await web.tap(app, 'ConfucianBtn');
    await web.waitFor(app.page, 'ConfucianPanel');
    await web.sleep(400);
    await web.tap(app, 'PlayBtn#3');
    await web.recordingPlays(app.page);
  }

  test('a second visit opens and strikes with the server stopped', async () => {
    await withBrowser(async ({ browser }) => {
      const first = await mainScreen(browser().context);
      await siteKept(first.page);
      await first.page.close();
      await withServerStopped(async () => {
        const second = await mainScreen(browser().context);
        const before = await count(second.page, 'DayValue');
        await strike(second, 1);
        await web.waitForShown(second.page, 'DayValue', String(before + 1));
      });
    });
  });

  test('a recording fetched on its first play plays again with the server stopped', async () => {
    await withBrowser(async ({ browser }) => {
      const first = await mainScreen(browser().context);
      await siteKept(first.page);
      const fetched = [];
      first.page.on('request', (request) => { if (request.url().endsWith('.mp3')) fetched.push(new URL(request.url()).pathname); });
      await playScripture(first);
      assert.deepEqual(fetched, ['/app/share/woodenfish/install/Song/3.mp3'], 'the recording came from the site on its play');
      await siteKept(first.page, ['/Song/3.mp3']);
      await first.page.close();
      await withServerStopped(async () => {
        const second = await mainScreen(browser().context);
        await playScripture(second);
      });
    });
  });
});

describe('the picture', () => {
  const desktop = join(process.env.BUILD_DIR || resolve(import.meta.dirname, '../../build'), 'woodenfish');

  // The share of pixels whose colour differs by more than `tolerance` in a channel.
  async function differingShare(page, a, b, tolerance) {
    return page.evaluate(async ([one, two, limit]) => {
      const pixels = async (base64) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
        return image;
      };
      const [x, y] = [await pixels(one), await pixels(two)];
      const width = x.width, height = x.height; // the second drawn at the first's size
      const read = (image) => {
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, width, height);
        return context.getImageData(0, 0, width, height).data;
      };
      const [p, q] = [read(x), read(y)];
      let differing = 0;
      for (let i = 0; i < p.length; i += 4) {
        if (Math.abs(p[i] - q[i]) > limit || Math.abs(p[i + 1] - q[i + 1]) > limit || Math.abs(p[i + 2] - q[i + 2]) > limit) ++differing;
      }
      return { share: differing / (width * height), width, height, sizes: [x.width, x.height, y.width, y.height] };
    }, [a.toString('base64'), b.toString('base64'), tolerance]);
  }

  test('the main screen matches the desktop build\'s picture of it', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'woodenfish-shot-'));
    const width = Math.round(web.phone.width * web.phone.deviceScaleFactor);
    const height = Math.round(web.phone.height * web.phone.deviceScaleFactor);
    writeFileSync(join(folder, 'main.txt'),
      `wait 1\nclick LoginBtn\nwait 1\nclick SignInConfirmBtn\nwait 8\nscreenshot ${join(folder, 'desktop.png')}\nquit\n`);
    const run = spawnSync(desktop, ['--headless', '--size', `${width}x${height}`, '--data-dir', join(folder, 'data'),
      '--script', join(folder, 'main.txt')], { encoding: 'utf8', timeout: 120000 });
    assert.equal(run.status, 0, run.stderr);
    const desktopPicture = readFileSync(join(folder, 'desktop.png'));

    await withBrowser(async ({ browser }) => {
      const app = await mainScreen(browser().context);
      await web.sleep(3000); // the screen's entrance settles
      const { data } = await app.cdp.send('Page.captureScreenshot', { format: 'png' }); // in device pixels
      const webPicture = Buffer.from(data, 'base64');
      writeFileSync(join(folder, 'web.png'), webPicture);
      // The README's picture of the phone, in CSS pixels (docs/ARCHITECTURE.md: pictures for docs/screens).
      if (process.env.WOODENFISH_SCREENSHOT_DIR)
        await app.page.screenshot({ path: join(process.env.WOODENFISH_SCREENSHOT_DIR, 'web-phone.png') });
      const { share, width: w, height: h } = await differingShare(app.page, desktopPicture, webPicture, 48);
      t.diagnostic(`${(share * 100).toFixed(2)}% of ${w} x ${h} pixels differ by more than 48 in a channel (${folder})`);
      assert.ok(share < 0.04, `${(share * 100).toFixed(2)}% of the pixels differ (pictures in ${folder})`);
    });
  });
});
