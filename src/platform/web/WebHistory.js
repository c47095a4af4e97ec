// The browser's back (emcc --js-library; declared in WebPage.h): while the back trap is
// set, one history entry of ours sits on top, and the browser's back takes it and comes
// to the game as an Escape record (WebInput.js), the entry put back; unset, the entry is
// dropped again so that back leaves the page.
var LibraryHexfillHistory = {
  $HFHistory__deps: ['$HFInput'],
  $HFHistory: {
    trapped: false,
    ignoredPops: 0,

    onPopState: function() {
      if (HFHistory.ignoredPops > 0) {
        HFHistory.ignoredPops--;
        return;
      }
      if (!HFHistory.trapped) return;
      history.pushState({hexfill: 'back'}, '');
      HFInput.escape();
    },

    start: function() {
      // A reload while a level was open left our entry on top: it is ours again.
      HFHistory.trapped = !!(history.state && history.state.hexfill);
      window.addEventListener('popstate', HFHistory.onPopState);
    }
  },

  hfSetBackTrap__deps: ['$HFHistory'],
  hfSetBackTrap: function(on) {
    if (on && !HFHistory.trapped) history.pushState({hexfill: 'back'}, '');
    if (!on && HFHistory.trapped) {
      HFHistory.ignoredPops++;
      history.back();
    }
    HFHistory.trapped = !!on;
  }
};

mergeInto(LibraryManager.library, LibraryHexfillHistory);
