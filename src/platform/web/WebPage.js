// The page itself (emcc --js-library; declared in WebPage.h): the canvas and its size,
// the page's visibility, its languages, scene name, status line and share sheet, and the
// marks of the first frames. $HF is the one state the page's library files share: the
// canvas, the WebGL context and the texture table that the drawing (WebGl.js), the images
// (WebImages.js) and the texts (WebTexts.js) fill. Textures are plain ids: 0 is a white
// texel for untextured shapes, and ids are never reused, so a late image cannot land in
// another one's texture.
var LibraryHexfillPage = {
  $HF: {
    canvas: null,
    gl: null,
    webgl2: false,
    textures: {},    // id -> WebGL texture
    states: {},      // image id -> 0 loading, 1 ready, -1 failed
    nextId: 1,
    generation: 0,   // grows each time the WebGL context comes back: every texture is gone
    hideCount: 0,
    lastShared: null,  // the last line hfShareText handed on
    scene: '',
    wantWidth: 1,
    wantHeight: 1,

    element: function(id, tag, setUp) {
      var found = document.getElementById(id);
      if (found) return found;
      var made = document.createElement(tag);
      made.id = id;
      setUp(made);
      document.body.appendChild(made);
      return made;
    },

    onHidden: function() { HF.hideCount++; },

    measure: function() {
      var r = HF.canvas.getBoundingClientRect(), d = window.devicePixelRatio || 1;
      HF.wantWidth = Math.max(1, Math.round(r.width * d));
      HF.wantHeight = Math.max(1, Math.round(r.height * d));
    },

    listen: function() {
      // Hidden: counted, so that the program knows the page went away even when it is shown
      // again before its next frame. A page put into the back-forward cache may be told only
      // by pagehide.
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') HF.onHidden();
      });
      window.addEventListener('pagehide', HF.onHidden);
      window.addEventListener('resize', HF.measure);
      if (window.ResizeObserver) new ResizeObserver(HF.measure).observe(HF.canvas);
    }
  },

  hfPageStart__deps: ['$HF', '$HFInput', '$HFHistory'],
  hfPageStart: function() {
    HF.canvas = HF.element('canvas', 'canvas', function(c) {
      c.style.cssText = 'position:fixed;left:0;top:0;width:100%;height:100%';
    });
    HFHistory.start();
    HFInput.listen();
    HF.listen();
    HF.measure();
  },

  hfSyncCanvas__deps: ['$HF'],
  hfSyncCanvas: function(size) {
    var c = HF.canvas;
    if (c.width !== HF.wantWidth) c.width = HF.wantWidth;
    if (c.height !== HF.wantHeight) c.height = HF.wantHeight;
    HEAP32[size >> 2] = c.width;
    HEAP32[(size >> 2) + 1] = c.height;
  },

  hfPageHidden: function() { return document.visibilityState === 'hidden' ? 1 : 0; },

  hfHideCount__deps: ['$HF'],
  hfHideCount: function() { return HF.hideCount; },

  hfFrameTime: function() {
    var t = document.timeline && document.timeline.currentTime;
    return typeof t === 'number' ? t : performance.now();
  },

  hfLanguages: function(out, size) {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                  : [navigator.language || ''];
    stringToUTF8(Array.prototype.join.call(list, ','), out, size);
  },

  hfSetScene__deps: ['$HF'],
  hfSetScene: function(name) {
    HF.scene = UTF8ToString(name);
    document.body.setAttribute('data-scene', HF.scene);
  },

  hfShowStatus: function(text) {
    text = UTF8ToString(text);
    console.error(text);
    if (typeof window.hexfillStatus === 'function') window.hexfillStatus(text);
    else document.body.textContent = text;
  },

  hfShareText__deps: ['$HF'],
  hfShareText: function(text) {
    text = UTF8ToString(text);
    HF.lastShared = text;  // for the browser tests (Module.hexfillLastShared)
    var refused = function(e) { console.warn('share: ' + (e && e.message ? e.message : e)); };
    var copy = function() {
      if (navigator.clipboard) navigator.clipboard.writeText(text).catch(refused);
      else refused('the browser offers neither a share sheet nor a clipboard');
    };
    try {
      // A sheet the player closed is an answer; one the browser refused leaves the clipboard.
      if (navigator.share) {
        navigator.share({text: text}).catch(function(e) {
          if (e && e.name === 'AbortError') return;
          copy();
        });
      } else {
        copy();
      }
    } catch (e) {
      refused(e);
    }
  },

  hfFirstFramePresented__deps: ['$HFImages'],
  hfFirstFramePresented: function(frame) {
    performance.mark('hexfill-first-frame', {detail: {frame: frame}});
    var loading = document.getElementById('hexfill-loading');
    if (loading) loading.hidden = true;
    HFImages.fetchEarly();
  },

  hfFirstSpritePresented: function(frame) {
    performance.mark('hexfill-first-sprite', {detail: {frame: frame}});
  }
};

mergeInto(LibraryManager.library, LibraryHexfillPage);
