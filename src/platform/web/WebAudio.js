// The page side of the browser's sound (emcc --js-library; declared in WebAudio.h).
// Samples are copied out of the wasm heap when added; each becomes an
// AudioBuffer, and its copy is let go, the first time it plays.
var LibraryHexfillAudio = {
  $HFA: {
    context: null,
    samples: [],
    buffers: [],
    playing: [],
    rate: 48000,
    activation: ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'],

    // Browsers allow sound once a gesture has touched the page: make or resume the context then.
    onGesture: function() {
      if (!HFA.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
          HFA.context = new Context({latencyHint: 'interactive'});
        } catch (e) {
          return;
        }
      }
      // Also after the system interrupted it (a call on iOS): the next gesture brings it back.
      if (HFA.context.state !== 'running' && document.visibilityState !== 'hidden')
        HFA.context.resume().catch(function() {});
    },

    // Silent while hidden or away: a page in the back-forward cache may be told only by pagehide
    // and pageshow, where the visibility can still read "visible".
    onVisibility: function(event) {
      if (!HFA.context) return;
      if (document.visibilityState === 'hidden' || (event && event.type === 'pagehide')) {
        HFA.stopAll();
        HFA.context.suspend();
      } else {
        HFA.context.resume().catch(function() {});
      }
    },

    buffer: function(sound) {
      if (!HFA.buffers[sound]) {
        var s = HFA.samples[sound];
        var b = HFA.context.createBuffer(1, Math.max(s.length, 1), HFA.rate);
        b.getChannelData(0).set(s);
        HFA.buffers[sound] = b;
        HFA.samples[sound] = null;
      }
      return HFA.buffers[sound];
    },

    stopAll: function() {
      HFA.playing.forEach(function(source) {
        try {
          source.stop();
        } catch (ignored) {
        }
      });
      HFA.playing = [];
    }
  },

  hfAudioStart__deps: ['$HFA'],
  hfAudioStart: function() {
    // For the tests: "none" until a gesture made the context, then its state.
    Module['hexfillAudioState'] = function() { return HFA.context ? HFA.context.state : 'none'; };
    HFA.activation.forEach(function(type) {
      window.addEventListener(type, HFA.onGesture, {capture: true, passive: true});
    });
    document.addEventListener('visibilitychange', HFA.onVisibility);
    window.addEventListener('pagehide', HFA.onVisibility);
    window.addEventListener('pageshow', HFA.onVisibility);
  },

  hfAudioAdd__deps: ['$HFA'],
  hfAudioAdd: function(samples, count, rate) {
    HFA.samples.push(HEAPF32.slice(samples >> 2, (samples >> 2) + count));
    HFA.rate = rate;
  },

  hfAudioPlay__deps: ['$HFA'],
  hfAudioPlay: function(sound) {
    var c = HFA.context;
    if (!c || c.state !== 'running' || !(sound >= 0 && sound < HFA.samples.length)) return;
    var source = c.createBufferSource();
    source.buffer = HFA.buffer(sound);
    source.connect(c.destination);
    source.onended = function() {
      var i = HFA.playing.indexOf(source);
      if (i >= 0) HFA.playing.splice(i, 1);
    };
    HFA.playing.push(source);
    source.start();
  },

  hfAudioStopAll__deps: ['$HFA'],
  hfAudioStopAll: function() { HFA.stopAll(); },

  hfVibrate: function(milliseconds) {
    if (typeof navigator.vibrate !== 'function') return;
    try {
      navigator.vibrate(milliseconds);
    } catch (ignored) {
    }
  }
};

mergeInto(LibraryManager.library, LibraryHexfillAudio);
