// The page's input (emcc --js-library; declared in WebPage.h): pointers on the canvas and
// the Escape key become records of four floats (kind, finger, x, y), the kinds PageEvent's
// (PageProtocol.h, here HF_PAGE.event), queued until hfTakeEvents hands them to the
// program. Places are canvas pixels, origin bottom left, y up. The mouse is finger 0 while
// its left button is held; each touch or pen takes the lowest free finger from 1.
var LibraryHexfillInput = {
  $HFInput__deps: ['$HF'],
  $HFInput: {
    events: [],
    fingers: {},
    mouse: null,
    maxRecords: 4 * 4096,

    push: function(kind, finger, x, y) {
      if (HFInput.events.length < HFInput.maxRecords) HFInput.events.push(kind, finger, x, y);
    },

    // A pointer's place in canvas pixels, origin bottom left, y up.
    place: function(e) {
      var c = HF.canvas, r = c.getBoundingClientRect();
      var x = (e.clientX - r.left) * c.width / Math.max(r.width, 1);
      var y = c.height - (e.clientY - r.top) * c.height / Math.max(r.height, 1);
      return {x: x, y: y};
    },

    // The mouse is finger 0 (held while its button is); each touch or pen
    // takes the lowest free finger from 1.
    fingerFor: function(e, starting) {
      if (e.pointerType === 'mouse') return HFInput.mouse;
      var held = HFInput.fingers[e.pointerId];
      if (held || !starting) return held || null;
      var taken = {};
      for (var id in HFInput.fingers) taken[HFInput.fingers[id].finger] = true;
      for (var f = 1; f <= 10; f++) {
        if (!taken[f]) return HFInput.fingers[e.pointerId] = {finger: f, x: 0, y: 0};
      }
      return null;
    },

    release: function(e) {
      if (e.pointerType === 'mouse') HFInput.mouse = null;
      else delete HFInput.fingers[e.pointerId];
    },

    onPointerDown: function(e) {
      e.preventDefault();
      if (e.pointerType === 'mouse') {
        if (e.button !== 0 || HFInput.mouse) return;
        HFInput.mouse = {finger: 0, x: 0, y: 0};
      }
      var held = HFInput.fingerFor(e, true);
      if (!held) return;
      try {
        HF.canvas.setPointerCapture(e.pointerId);
      } catch (ignored) {
      }
      HFInput.report(HF_PAGE.event.FingerDown, held, e);
    },

    onPointerMove: function(e) {
      var held = HFInput.fingerFor(e, false);
      if (held) HFInput.report(HF_PAGE.event.FingerMove, held, e);
    },

    onPointerEnd: function(e) {
      if (e.pointerType === 'mouse' && e.type === 'pointerup' && e.button !== 0) return;
      var held = HFInput.fingerFor(e, false);
      if (!held) return;
      HFInput.release(e);
      HFInput.report(e.type === 'pointerup' ? HF_PAGE.event.FingerUp : HF_PAGE.event.FingerCancel,
                     held, e);
    },

    report: function(kind, held, e) {
      var p = HFInput.place(e);
      held.x = p.x;
      held.y = p.y;
      HFInput.push(kind, held.finger, p.x, p.y);
    },

    // A finger held as the page leaves is cancelled, as a phone does.
    cancelAll: function() {
      var all = [];
      for (var id in HFInput.fingers) all.push(HFInput.fingers[id]);
      if (HFInput.mouse) all.push(HFInput.mouse);
      all.forEach(function(held) {
        HFInput.push(HF_PAGE.event.FingerCancel, held.finger, held.x, held.y);
      });
      HFInput.fingers = {};
      HFInput.mouse = null;
    },

    escape: function() { HFInput.push(HF_PAGE.event.Escape, 0, 0, 0); },

    listen: function() {
      var c = HF.canvas;
      c.style.touchAction = 'none';
      c.addEventListener('pointerdown', HFInput.onPointerDown);
      c.addEventListener('pointermove', HFInput.onPointerMove);
      c.addEventListener('pointerup', HFInput.onPointerEnd);
      c.addEventListener('pointercancel', HFInput.onPointerEnd);
      c.addEventListener('lostpointercapture', HFInput.onPointerEnd);
      ['touchstart', 'touchmove', 'touchend', 'contextmenu', 'dblclick'].forEach(function(type) {
        c.addEventListener(type, function(e) { e.preventDefault(); }, {passive: false});
      });
      // No long-press menu and no pinch on the page around the canvas either.
      ['contextmenu', 'gesturestart'].forEach(function(type) {
        document.addEventListener(type, function(e) { e.preventDefault(); });
      });
      window.addEventListener('keydown', function(e) {
        if (e.key === 'Escape' && !e.repeat) HFInput.escape();
      });
    }
  },

  hfTakeEvents__deps: ['$HFInput'],
  hfTakeEvents: function(records, maxRecords) {
    var n = Math.min(HFInput.events.length / 4, maxRecords);
    HEAPF32.set(HFInput.events.slice(0, n * 4), records >> 2);
    HFInput.events.splice(0, n * 4);
    return n;
  }
};

mergeInto(LibraryManager.library, LibraryHexfillInput);
