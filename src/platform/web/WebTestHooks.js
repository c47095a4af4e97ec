// What the browser tests call (emcc --js-library; declared in WebPage.h): Module.hexfillQuery
// and its companions, each a thin call of the program's hooks (WebTestHooks.cpp), strings
// passed on the stack; an object's record is in CSS pixels, as the tests touch the page.
var LibraryHexfillTestHooks = {
  $HFTest__deps: ['$HF'],
  $HFTest: {
    // fn(text as a C string on the stack), the stack as it was once fn returns.
    withStackString: function(text, fn) {
      var top = stackSave();
      try {
        return fn(allocateUTF8OnStack(String(text)));
      } finally {
        stackRestore(top);
      }
    },

    // An object's record for the tests: CSS pixels from the canvas's top left,
    // and from the viewport's (clientX, clientY, what touch input takes).
    record: function(object, withChildren) {
      var c = HF.canvas, r = c.getBoundingClientRect(), at = stackAlloc(8);
      var placed = _hfTestScreenPoint(object, at);
      var x = HEAPF32[at >> 2] * r.width / c.width;
      var y = (c.height - HEAPF32[(at >> 2) + 1]) * r.height / c.height;
      var record = {
        name: UTF8ToString(_hfTestName(object)),
        active: !!_hfTestActive(object),
        x: placed ? x : null,
        y: placed ? y : null,
        clientX: placed ? r.left + x : null,
        clientY: placed ? r.top + y : null
      };
      if (!withChildren) return record;
      var text = _hfTestText(object);
      record.text = text ? UTF8ToString(text) : null;
      record.children = [];
      for (var i = 0; i < _hfTestChildCount(object); i++)
        record.children.push(HFTest.record(_hfTestChild(object, i), false));
      return record;
    }
  },

  hfInstallTestHooks__deps: ['$HF', '$HFTest'],
  hfInstallTestHooks: function() {
    Module['hexfillScene'] = function() { return HF.scene; };
    Module['hexfillFrames'] = function() { return _hfTestFrames(); };
    Module['hexfillPresented'] = function() { return _hfTestPresented(); };
    Module['hexfillTime'] = function() { return _hfTestTime(); };
    Module['hexfillPaused'] = function() { return !!_hfTestPaused(); };
    Module['hexfillDrawnWhole'] = function() { return !!_hfTestDrawnWhole(); };
    Module['hexfillSetFrameTime'] = function(seconds) { _hfTestSetFrameTime(seconds || 0); };
    Module['hexfillRunFrames'] = function(frames) { _hfTestRunFrames(frames); };
    Module['hexfillFramesToRun'] = function() { return _hfTestFramesToRun(); };
    // A page that set this before the game started has it held from its first
    // frame, each frame this many seconds long, exactly as the headless runner plays.
    if (Module['hexfillStartStepped'] > 0) {
      _hfTestSetFrameTime(Module['hexfillStartStepped']);
      _hfTestRunFrames(0);
    }
    Module['hexfillPrefFloat'] = function(key) {
      return HFTest.withStackString(key, _hfTestPrefFloat);
    };
    Module['hexfillAsk'] = function(question) {
      return HFTest.withStackString(question, function(q) { return UTF8ToString(_hfTestAsk(q)); });
    };
    Module['hexfillLastShared'] = function() { return HF.lastShared; };
    Module['hexfillQuery'] = function(path) {
      return HFTest.withStackString(path, function(p) {
        var object = _hfTestFind(p);
        return object ? HFTest.record(object, true) : null;
      });
    };
  }
};

mergeInto(LibraryManager.library, LibraryHexfillTestHooks);
