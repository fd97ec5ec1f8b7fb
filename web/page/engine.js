// The page's side of the engine's browser pieces: vibration and the data
// folder's lasting copy (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL's audio for the browser calls these two of Emscripten's own.
  woodenfish_vibrate__deps: ['$autoResumeAudioContext', '$dynCall'],
  woodenfish_vibrate: function (milliseconds) {
    if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') {
      try { navigator.vibrate(milliseconds); } catch (e) {}
    }
  },
  // True when the data folder's last change is in IndexedDB; else starts the
  // copy (one at a time) and answers false. page.js watches the folder.
  woodenfish_data_ready_to_show: function () {
    var data = Module['dataFolder'];
    if (!data) return 1;
    if (data.copying) return 0;
    if (!data.changed) return 1;
    data.changed = false;
    data.copying = true;
    FS.syncfs(false, function (error) {
      data.copying = false;
      if (error) {
        data.changed = true;
        console.error('woodenfish: the data folder cannot be kept: ' + error);
      } else {
        data.copies = (data.copies || 0) + 1;
      }
    });
    return 0;
  },
});
