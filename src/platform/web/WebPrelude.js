// Runs before the game's own code in hexfill.js (emcc --pre-js): sends the
// engine's log lines to the console and keeps them for the tests, and shows a
// crash on the page.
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
})();
