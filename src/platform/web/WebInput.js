// The page's input (emcc --js-library; declared in WebPage.h): pointers on the canvas and
// the Escape key become records (PageRecord, PageProtocol.h, here HF_PAGE.record: the kind,
// the pointer's id, whether it is the mouse, the place in canvas pixels, origin bottom
// left, y up), queued until hfTakeEvents hands them to the program, which gives each
// pointer its finger (FingerSlots.h). Only the mouse's left button is a pointer's press.
var LibraryHexfillInput = {
  $HFInput__deps: ['$HF'],
  $HFInput: {
    events: [],
    maxRecords: 4096,

    push: function(kind, pointer, mouse, x, y) {
      var R = HF_PAGE.record, record = new Array(R.Words);
      if (HFInput.events.length >= HFInput.maxRecords * R.Words) return;
      record[R.Kind] = kind;
      record[R.Pointer] = pointer;
      record[R.Mouse] = mouse ? 1 : 0;
      record[R.X] = x;
      record[R.Y] = y;
      Array.prototype.push.apply(HFInput.events, record);
    },

    // A pointer's place in canvas pixels, origin bottom left, y up.
    place: function(e) {
      var c = HF.canvas, r = c.getBoundingClientRect();
      var x = (e.clientX - r.left) * c.width / Math.max(r.width, 1);
      var y = c.height - (e.clientY - r.top) * c.height / Math.max(r.height, 1);
      return {x: x, y: y};
    },

    report: function(kind, e) {
      var p = HFInput.place(e);
      HFInput.push(kind, e.pointerId, e.pointerType === 'mouse', p.x, p.y);
    },

    onPointerDown: function(e) {
      e.preventDefault();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      try {
        HF.canvas.setPointerCapture(e.pointerId);
      } catch (ignored) {
      }
      HFInput.report(HF_PAGE.event.FingerDown, e);
    },

    onPointerMove: function(e) { HFInput.report(HF_PAGE.event.FingerMove, e); },

    onPointerEnd: function(e) {
      if (e.pointerType === 'mouse' && e.type === 'pointerup' && e.button !== 0) return;
      HFInput.report(e.type === 'pointerup' ? HF_PAGE.event.FingerUp : HF_PAGE.event.FingerCancel, e);
    },

    escape: function() { HFInput.push(HF_PAGE.event.Escape, 0, false, 0, 0); },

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
    var R = HF_PAGE.record, n = Math.min(HFInput.events.length / R.Words, maxRecords);
    for (var i = 0, at = records >> 2; i < n * R.Words; i++, at++) {
      var field = i % R.Words, value = HFInput.events[i];
      if (field === R.X || field === R.Y) HEAPF32[at] = value;
      else HEAP32[at] = value;
    }
    HFInput.events.splice(0, n * R.Words);
    return n;
  }
};

mergeInto(LibraryManager.library, LibraryHexfillInput);
