// Runs before the game's own code in hexfill.js (emcc --pre-js): sends the
// engine's log lines to the console and keeps them for the tests, shows a
// crash on the page, and starts fetching the first screens' images while the
// wasm is still on its way.
(function() {
  var lines = [];
  Module['hexfillLog'] = function() { return lines.slice(); };
  Module['print'] = Module['printErr'] = function(line) {
    if (lines.length < 10000) lines.push(line);
    console.log(line);
  };
  Module['onAbort'] = function(what) {
    if (typeof window.hexfillStatus === 'function') window.hexfillStatus('hexfill stopped: ' + what);
  };
  var early = Module['hexfillEarlyImages'] = {};
  (Module['hexfillFirstImages'] || []).forEach(function(url) {
    var img = new Image();
    img.src = url;
    early[url] = img.decode().then(function() { return img; });
    early[url].catch(function() {});  // the game reports it when it asks for the image
  });
})();
