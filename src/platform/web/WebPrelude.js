// Runs before the game's own code in hexfill.js (emcc --pre-js): sends the
// engine's log lines to the console and keeps them for the tests, shows a
// crash on the page, starts fetching the boot screen's images and sets up the
// offline copy.
(function() {
  var lines = [], unwritten = [];
  Module['hexfillLog'] = function() { return lines.slice(); };
  // The console gets the lines in order once the task that logged them is done: with
  // DevTools listening, each message is serialised with its stack, which would hold back
  // the first frame.
  function writeToConsole() {
    unwritten.splice(0).forEach(function(line) { console.log(line); });
  }
  Module['print'] = Module['printErr'] = function(line) {
    if (lines.length < 10000) lines.push(line);
    if (unwritten.push(line) === 1) setTimeout(writeToConsole, 0);
  };
  Module['onAbort'] = function(what) {
    writeToConsole();
    if (typeof window.hexfillStatus === 'function') window.hexfillStatus('hexfill stopped: ' + what);
  };

  // The boot screen's images are fetched at once, beside the program's own download, so
  // that its first frame can show them (WebImages.js takes them up).
  // The file at `url` as a blob; a failed fetch or a status not OK rejects.
  var fetchFile = Module['hexfillFetchFile'] = function(url) {
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      return response.blob();
    });
  };
  var bootFetches = Module['hexfillBootFetches'] = {};
  (Module['hexfillBootImages'] || []).forEach(function(url) {
    bootFetches[url] = fetchFile(url);
    bootFetches[url].catch(function() {});  // reported when the game asks for the image
  });

  // The offline copy is made after the first load, so that it does not slow the first start;
  // later starts look for a new build (offline, that look just fails). A known registration is
  // updated rather than registered again: a second register() can wait behind the browser's
  // own deferred check for as long as the page keeps fetching.
  // With site data blocked every step may throw or reject: the game then plays without one.
  function keepOfflineCopy() {
    var noCopy = function(error) { console.warn('hexfill: no offline copy: ' + (error && error.message)); };
    try {
      navigator.serviceWorker.getRegistration().then(function(known) {
        if (known) return known.update().catch(function() {});
        return navigator.serviceWorker.register('sw.js').catch(noCopy);
      }).catch(noCopy);
    } catch (error) {
      noCopy(error);
    }
  }
  try {
    if (!navigator.serviceWorker) return;
  } catch (error) {
    return;  // a browser that blocks site data may throw at the very look
  }
  if (document.readyState === 'complete') keepOfflineCopy();
  else window.addEventListener('load', keepOfflineCopy);
})();
