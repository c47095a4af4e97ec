// The page's safe area (emcc --js-library; declared in WebSafeArea.h): the
// insets of env(safe-area-inset-*), read from a hidden probe padded by them,
// in device pixels, measured again whenever the page's size or turn changes.
var LibraryHexfillSafeArea = {
  $HFSafe: {
    probe: null,
    insets: [0, 0, 0, 0],  // left, right, top, bottom

    start: function() {
      var probe = HFSafe.probe = document.createElement('div');
      probe.setAttribute('aria-hidden', 'true');
      probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
          'pointer-events:none;padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
          'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
      document.body.appendChild(probe);
      window.addEventListener('resize', HFSafe.measure);
      window.addEventListener('orientationchange', HFSafe.measure);
      HFSafe.measure();
    },

    measure: function() {
      var style = getComputedStyle(HFSafe.probe), d = window.devicePixelRatio || 1;
      HFSafe.insets = ['paddingLeft', 'paddingRight', 'paddingTop', 'paddingBottom'].map(function(side) {
        return Math.max(0, Math.round((parseFloat(style[side]) || 0) * d));
      });
    }
  },

  hfSafeInsets__deps: ['$HFSafe'],
  hfSafeInsets: function(out) {
    if (!HFSafe.probe) HFSafe.start();
    HEAP32.set(HFSafe.insets, out >> 2);
  }
};

mergeInto(LibraryManager.library, LibraryHexfillSafeArea);
