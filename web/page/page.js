// Starts the app in the page: the data folder in IndexedDB (loaded before
// the app starts, copied back after each change), sound unlocked by the
// first tap, the service worker for offline visits, and a hook for tests.
'use strict';
var DATA = '/data';

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: ['--assets', '/app/share/woodenfish', '--data-dir', DATA],
  dataFolder: { changed: false, copying: false, copies: 0 },
  shown: [],            // lines the app printed, for tests (window.woodenfish)
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  preRun: [function () {
    ENV.DISPLAY = 'canvas'; // the page's canvas is the app's display
    songServerHere();
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('data-folder');
    FS.syncfs(true, function (error) {
      if (error) console.error('woodenfish: the data folder cannot be read: ' + error);
      watchDataFolder();
      removeRunDependency('data-folder');
    });
  }],
  onRuntimeInitialized: function () {
    var note = document.getElementById('note');
    if (note) note.remove();
    Module.callMain(Module.arguments);
  },
};

// Over HTTPS the song server is the site's own SongServer/ folder (the
// user's settings file, which the app reads over the shipped one).
function songServerHere() {
  if (location.protocol !== 'https:') return;
  ENV.HOME = ENV.HOME || '/home/web_user'; // Emscripten's home, named so the app sees it
  var folder = ENV.HOME + '/.config/woodenfish';
  FS.mkdirTree(folder);
  var base = new URL('SongServer/', location.href).href;
  FS.writeFile(folder + '/settings.toml', '[songs]\nserver_base_url = "' + base.replace(/["\\]/g, '') + '"\n');
}

// Every write, move or removal under the data folder marks it changed: the
// file system's calls are wrapped (the system calls go through them).
function watchDataFolder() {
  var inData = function (path) { return typeof path === 'string' && path.indexOf(DATA + '/') === 0; };
  var wrap = function (name, changes) {
    var call = FS[name];
    FS[name] = function () {
      if (changes.apply(null, arguments)) Module.dataFolder.changed = true;
      return call.apply(FS, arguments);
    };
  };
  wrap('write', function (stream) { return inData(stream && stream.path); });
  wrap('ftruncate', function () { return true; });
  ['truncate', 'unlink', 'rmdir', 'mkdir'].forEach(function (name) { wrap(name, inData); });
  wrap('rename', function (from, to) { return inData(from) || inData(to); });
}

// Browsers start audio only after a gesture: the first tap resumes it.
function unlockSound() {
  var contexts = [];
  if (typeof SDL2 !== 'undefined' && SDL2.audioContext) contexts.push(SDL2.audioContext);
  if (Module.SDL2 && Module.SDL2.audioContext) contexts.push(Module.SDL2.audioContext);
  contexts.forEach(function (context) { if (context.state === 'suspended') context.resume(); });
}
['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
  window.addEventListener(name, unlockSound, { capture: true, passive: true });
});

// Ask the browser to keep the data folder when it clears storage.
if (navigator.storage && navigator.storage.persist) {
  navigator.storage.persist().then(function (kept) { Module.storagePersisted = kept; });
}

if ('serviceWorker' in navigator && !/[?&]nosw\b/.test(location.search)) {
  window.addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
}
