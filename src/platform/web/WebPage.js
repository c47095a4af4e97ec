// The page side of the web backend (emcc --js-library; declared in WebPage.h).
// Textures are plain ids: 0 is a white texel for untextured shapes, and ids
// are never reused, so a late image cannot land in another one's texture.
var LibraryHexfillPage = {
  $HF: {
    canvas: null,
    back: null,
    gl: null,
    webgl2: false,
    screenUniform: null,
    textures: {},
    states: {},
    nextId: 1,
    lastShared: null,  // the last line hfShareText handed on
    early: {},
    generation: 0,
    events: [],
    fingers: {},
    mouse: null,
    hideCount: 0,
    blending: null,
    kept: null,
    trapped: false,
    ignoredPops: 0,
    wantWidth: 1,
    wantHeight: 1,
    textCanvas: null,
    scene: '',
    fonts: '"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "PingFang SC", ' +
        '"Hiragino Sans GB", "Microsoft YaHei", sans-serif',
    maxRecords: 4 * 4096,

    element: function(id, tag, setUp) {
      var found = document.getElementById(id);
      if (found) return found;
      var made = document.createElement(tag);
      made.id = id;
      setUp(made);
      document.body.appendChild(made);
      return made;
    },

    push: function(kind, finger, x, y) {
      if (HF.events.length < HF.maxRecords) HF.events.push(kind, finger, x, y);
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
      if (e.pointerType === 'mouse') return HF.mouse;
      var held = HF.fingers[e.pointerId];
      if (held || !starting) return held || null;
      var taken = {};
      for (var id in HF.fingers) taken[HF.fingers[id].finger] = true;
      for (var f = 1; f <= 10; f++) {
        if (!taken[f]) return HF.fingers[e.pointerId] = {finger: f, x: 0, y: 0};
      }
      return null;
    },

    release: function(e) {
      if (e.pointerType === 'mouse') HF.mouse = null;
      else delete HF.fingers[e.pointerId];
    },

    onPointerDown: function(e) {
      e.preventDefault();
      if (e.pointerType === 'mouse') {
        if (e.button !== 0 || HF.mouse) return;
        HF.mouse = {finger: 0, x: 0, y: 0};
      }
      var held = HF.fingerFor(e, true);
      if (!held) return;
      try {
        HF.canvas.setPointerCapture(e.pointerId);
      } catch (ignored) {
      }
      HF.report(HF_PAGE.event.FingerDown, held, e);
    },

    onPointerMove: function(e) {
      var held = HF.fingerFor(e, false);
      if (held) HF.report(HF_PAGE.event.FingerMove, held, e);
    },

    onPointerEnd: function(e) {
      if (e.pointerType === 'mouse' && e.type === 'pointerup' && e.button !== 0) return;
      var held = HF.fingerFor(e, false);
      if (!held) return;
      HF.release(e);
      HF.report(e.type === 'pointerup' ? HF_PAGE.event.FingerUp : HF_PAGE.event.FingerCancel, held, e);
    },

    report: function(kind, held, e) {
      var p = HF.place(e);
      held.x = p.x;
      held.y = p.y;
      HF.push(kind, held.finger, p.x, p.y);
    },

    // A finger held as the page leaves is cancelled, as a phone does.
    cancelAll: function() {
      var all = [];
      for (var id in HF.fingers) all.push(HF.fingers[id]);
      if (HF.mouse) all.push(HF.mouse);
      all.forEach(function(held) { HF.push(HF_PAGE.event.FingerCancel, held.finger, held.x, held.y); });
      HF.fingers = {};
      HF.mouse = null;
    },

    escape: function() { HF.push(HF_PAGE.event.Escape, 0, 0, 0); },

    onPopState: function() {
      if (HF.ignoredPops > 0) {
        HF.ignoredPops--;
        return;
      }
      if (!HF.trapped) return;
      history.pushState({hexfill: 'back'}, '');
      HF.escape();
    },

    onHidden: function() {
      HF.hideCount++;
      HF.cancelAll();
    },

    measure: function() {
      var r = HF.canvas.getBoundingClientRect(), d = window.devicePixelRatio || 1;
      HF.wantWidth = Math.max(1, Math.round(r.width * d));
      HF.wantHeight = Math.max(1, Math.round(r.height * d));
    },

    listen: function() {
      var c = HF.canvas;
      c.style.touchAction = 'none';
      c.addEventListener('pointerdown', HF.onPointerDown);
      c.addEventListener('pointermove', HF.onPointerMove);
      c.addEventListener('pointerup', HF.onPointerEnd);
      c.addEventListener('pointercancel', HF.onPointerEnd);
      c.addEventListener('lostpointercapture', HF.onPointerEnd);
      ['touchstart', 'touchmove', 'touchend', 'contextmenu', 'dblclick'].forEach(function(type) {
        c.addEventListener(type, function(e) { e.preventDefault(); }, {passive: false});
      });
      // No long-press menu and no pinch on the page around the canvas either.
      ['contextmenu', 'gesturestart'].forEach(function(type) {
        document.addEventListener(type, function(e) { e.preventDefault(); });
      });
      window.addEventListener('keydown', function(e) {
        if (e.key === 'Escape' && !e.repeat) HF.escape();
      });
      window.addEventListener('popstate', HF.onPopState);
      // Hidden: the clock restarts on return and held fingers are let go. A page put into the
      // back-forward cache may be told only by pagehide.
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') HF.onHidden();
      });
      window.addEventListener('pagehide', HF.onHidden);
      window.addEventListener('resize', HF.measure);
      if (window.ResizeObserver) new ResizeObserver(HF.measure).observe(c);
    },

    // --- WebGL
    vertexShader: 'attribute vec2 aPos; attribute vec3 aTex; attribute vec4 aColor;' +
        'uniform vec2 uScreen; varying vec3 vTex; varying vec4 vColor;' +
        'void main() { gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);' +
        ' vTex = aTex; vColor = aColor; }',
    // Texture coordinates carry a projective weight: divided here, per pixel,
    // they map a sprite onto a quad seen in perspective without a fold.
    fragmentShader: '#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\n' +
        'precision mediump float;\n#endif\nuniform sampler2D uImage;' +
        'varying vec3 vTex; varying vec4 vColor;' +
        'void main() { gl_FragColor = texture2D(uImage, vTex.xy / vTex.z) * vColor; }',

    compile: function(gl, type, source) {
      var shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      return shader;
    },

    setUpGl: function() {
      var gl = HF.gl, program = gl.createProgram();
      gl.attachShader(program, HF.compile(gl, gl.VERTEX_SHADER, HF.vertexShader));
      gl.attachShader(program, HF.compile(gl, gl.FRAGMENT_SHADER, HF.fragmentShader));
      ['aPos', 'aTex', 'aColor'].forEach(function(name, i) {
        gl.bindAttribLocation(program, i, name);
      });
      gl.linkProgram(program);
      gl.useProgram(program);
      HF.screenUniform = gl.getUniformLocation(program, 'uScreen');
      gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
      // WebVertex: x, y, s, t, q as floats, then r, g, b, a as bytes: 24 bytes.
      gl.enableVertexAttribArray(0);
      gl.enableVertexAttribArray(1);
      gl.enableVertexAttribArray(2);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 24, 0);
      gl.vertexAttribPointer(1, 3, gl.FLOAT, false, 24, 8);
      gl.vertexAttribPointer(2, 4, gl.UNSIGNED_BYTE, true, 24, 20);
      gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);  // colours are premultiplied
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);  // ImageBitmaps come premultiplied
      HF.textures = {0: HF.upload(new Uint8Array([255, 255, 255, 255]))};
      HF.states = {};
      HF.blending = null;  // a new context starts without blending
      HF.kept = null;
    },

    isPowerOfTwo: function(n) { return (n & (n - 1)) === 0; },

    // A texture of an image, a canvas, or (an array) one white texel.
    upload: function(source, mipmaps) {
      var gl = HF.gl, texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      if (source instanceof Uint8Array)
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, source);
      else
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      var w = source.width, h = source.height;
      var mip = mipmaps && (HF.webgl2 || (HF.isPowerOfTwo(w) && HF.isPowerOfTwo(h)));
      if (mip) gl.generateMipmap(gl.TEXTURE_2D);
      // The nearest level, filtered: as the desktop draws a sprite from the
      // image halved to the nearest power of two, and half the work of blending levels.
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER,
                       mip ? gl.LINEAR_MIPMAP_NEAREST : gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      return texture;
    },

    // The decoded image at `url`: the one fetched early, else a new one.
    image: function(url) {
      var started = HF.early[url];
      delete HF.early[url];
      return started || HF.decode(url);
    },

    // Decoded off the main thread where the browser can (an ImageBitmap,
    // premultiplied as the blending wants), else through an <img>.
    decode: function(url) {
      if (typeof createImageBitmap === 'function') {
        return HF.fetchImageFile(url).then(function(blob) {
          return createImageBitmap(blob, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
        });
      }
      var img = new Image();
      img.src = url;
      return img.decode().then(function() { return img; });
    },

    // The file at `url` as a blob: the one the page began fetching as it started
    // (Module.hexfillBootFetches, WebPrelude.js), else a new fetch.
    fetchImageFile: function(url) {
      var started = Module['hexfillBootFetches'], blob = started[url];
      delete started[url];
      return blob || Module['hexfillFetchFile'](url);
    },

    // The first screens' images (Module.hexfillFirstImages, from the build),
    // fetched once the first frame is up so that they never slow it.
    fetchEarlyImages: function() {
      (Module['hexfillFirstImages'] || []).forEach(function(url) {
        var decoded = HF.early[url] = HF.decode(url);
        decoded.catch(function() {});  // reported when the game asks for the image
      });
    },

    // Canvas text drawing: a font stack that covers Chinese on every phone.
    textContext: function(px) {
      if (!HF.textCanvas) HF.textCanvas = document.createElement('canvas');
      var ctx = HF.textCanvas.getContext('2d');
      ctx.font = 'bold ' + px + 'px ' + HF.fonts;
      return ctx;
    },

    // The frame from one place to another (each a FramePoint, WebFrame.h), its
    // batches four ints each as hfGlDraw takes them; only their clears when `clearsOnly`.
    drawBatches: function(batches, batchCount, fromBatch, fromVertex, toBatch, toVertex,
                          clearsOnly) {
      var gl = HF.gl, last = Math.min(toBatch, batchCount - 1);
      for (var i = fromBatch, b = (batches >> 2) + 4 * i; i <= last; i++, b += 4) {
        var mode = HEAP32[b], texture = HEAP32[b + 1];
        if (mode === HF_PAGE.batch.Clear && i < toBatch) {
          gl.clearColor((texture >> 16 & 255) / 255, (texture >> 8 & 255) / 255,
                        (texture & 255) / 255, 1);
          gl.clear(gl.COLOR_BUFFER_BIT);
        }
        var first = Math.max(HEAP32[b + 2], fromVertex);
        var end = Math.min(HEAP32[b + 2] + HEAP32[b + 3], toVertex);
        if (mode === HF_PAGE.batch.Clear || clearsOnly || end <= first) continue;
        HF.setBlending(mode === HF_PAGE.batch.Blended);
        gl.bindTexture(gl.TEXTURE_2D, HF.textures[texture] || HF.textures[0]);
        gl.drawArrays(gl.TRIANGLES, first, end - first);
      }
    },

    setBlending: function(on) {
      if (HF.blending === on) return;
      HF.blending = on;
      if (on) HF.gl.enable(HF.gl.BLEND);
      else HF.gl.disable(HF.gl.BLEND);
    },

    keeps: function(version, width, height) {
      var k = HF.kept;
      return k && k.version === version && k.width === width && k.height === height;
    },

    // Draws the frame up to (endBatch, endVertex) into the kept picture; false
    // when the GPU could not make one.
    keep: function(version, width, height, batches, batchCount, endBatch, endVertex) {
      var gl = HF.gl, k = HF.keptPicture(width, height);
      if (!k.framebuffer) return false;
      gl.bindFramebuffer(gl.FRAMEBUFFER, k.framebuffer);
      k.version = version;
      gl.viewport(0, 0, width, height);
      gl.clearColor(0, 0, 0, 0);  // as the canvas starts each frame
      gl.clear(gl.COLOR_BUFFER_BIT);
      HF.drawBatches(batches, batchCount, 0, 0, endBatch, endVertex, false);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      return true;
    },

    // A texture to draw into, width x height, read back texel for pixel; made
    // anew at a new size. Without a framebuffer when the GPU refused it (out of
    // memory): that size is not tried again and frames are drawn whole.
    keptPicture: function(width, height) {
      var gl = HF.gl, k = HF.kept;
      if (k && k.width === width && k.height === height) return k;
      if (k) {
        gl.deleteTexture(k.texture);
        gl.deleteFramebuffer(k.framebuffer);
      }
      k = HF.kept = {texture: gl.createTexture(), framebuffer: gl.createFramebuffer(),
                     width: width, height: height, version: 0};
      gl.bindTexture(gl.TEXTURE_2D, k.texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.bindFramebuffer(gl.FRAMEBUFFER, k.framebuffer);
      gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, k.texture, 0);
      var complete = gl.checkFramebufferStatus(gl.FRAMEBUFFER) === gl.FRAMEBUFFER_COMPLETE;
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      if (complete) return k;
      gl.deleteTexture(k.texture);
      gl.deleteFramebuffer(k.framebuffer);
      return HF.kept = {texture: null, framebuffer: null, width: width, height: height, version: 0};
    },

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
    testRecord: function(object, withChildren) {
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
        record.children.push(HF.testRecord(_hfTestChild(object, i), false));
      return record;
    }
  },

  hfPageStart__deps: ['$HF'],
  hfPageStart: function() {
    HF.canvas = HF.element('canvas', 'canvas', function(c) {
      c.style.cssText = 'position:fixed;left:0;top:0;width:100%;height:100%';
    });
    // A reload while a level was open left our entry on top: it is ours again.
    HF.trapped = !!(history.state && history.state.hexfill);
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

  hfSetBackTrap__deps: ['$HF'],
  hfSetBackTrap: function(on) {
    if (on && !HF.trapped) history.pushState({hexfill: 'back'}, '');
    if (!on && HF.trapped) {
      HF.ignoredPops++;
      history.back();
    }
    HF.trapped = !!on;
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

  hfFirstFramePresented__deps: ['$HF'],
  hfFirstFramePresented: function(frame) {
    performance.mark('hexfill-first-frame', {detail: {frame: frame}});
    var loading = document.getElementById('hexfill-loading');
    if (loading) loading.hidden = true;
    HF.fetchEarlyImages();
  },

  hfFirstSpritePresented: function(frame) {
    performance.mark('hexfill-first-sprite', {detail: {frame: frame}});
  },

  hfInstallTestHooks__deps: ['$HF'],
  hfInstallTestHooks: function() {
    Module['hexfillScene'] = function() { return HF.scene; };
    Module['hexfillFrames'] = function() { return _hfTestFrames(); };
    Module['hexfillPresented'] = function() { return _hfTestPresented(); };
    Module['hexfillTime'] = function() { return _hfTestTime(); };
    Module['hexfillPaused'] = function() { return !!_hfTestPaused(); };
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
      return HF.withStackString(key, _hfTestPrefFloat);
    };
    Module['hexfillAsk'] = function(question) {
      return HF.withStackString(question, function(q) { return UTF8ToString(_hfTestAsk(q)); });
    };
    Module['hexfillLastShared'] = function() { return HF.lastShared; };
    Module['hexfillQuery'] = function(path) {
      return HF.withStackString(path, function(p) {
        var object = _hfTestFind(p);
        return object ? HF.testRecord(object, true) : null;
      });
    };
  },

  hfTakeEvents__deps: ['$HF'],
  hfTakeEvents: function(records, maxRecords) {
    var n = Math.min(HF.events.length / 4, maxRecords);
    HEAPF32.set(HF.events.slice(0, n * 4), records >> 2);
    HF.events.splice(0, n * 4);
    return n;
  },

  hfGlStart__deps: ['$HF'],
  hfGlStart: function() {
    var options = {alpha: false, antialias: false, depth: false, stencil: false};
    var c = HF.canvas;
    HF.gl = c.getContext('webgl2', options);
    HF.webgl2 = !!HF.gl;
    if (!HF.gl) HF.gl = c.getContext('webgl', options) || c.getContext('experimental-webgl', options);
    if (!HF.gl) return 0;
    c.addEventListener('webglcontextlost', function(e) { e.preventDefault(); });
    c.addEventListener('webglcontextrestored', function() {
      HF.setUpGl();
      HF.generation++;
    });
    HF.setUpGl();
    return 1;
  },

  hfGlGeneration__deps: ['$HF'],
  hfGlGeneration: function() { return HF.generation; },

  hfGlDraw__deps: ['$HF'],
  hfGlDraw: function(vertices, vertexCount, batches, batchCount, originX, originY, width, height,
                     keptBatches, keptVertex, keptVersion) {
    var gl = HF.gl;
    if (gl.isContextLost()) return;
    gl.uniform2f(HF.screenUniform, width, height);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * 24),
                  gl.STREAM_DRAW);
    if (keptVersion && !HF.keeps(keptVersion, width, height) &&
        !HF.keep(keptVersion, width, height, batches, batchCount, keptBatches, keptVertex))
      keptVersion = keptBatches = keptVertex = 0;
    gl.viewport(originX, originY, width, height);  // a clear ignores it and fills the canvas
    if (keptVersion) {
      HF.drawBatches(batches, batchCount, 0, 0, keptBatches, keptVertex, true);
      HF.setBlending(false);
      gl.bindTexture(gl.TEXTURE_2D, HF.kept.texture);
      gl.drawArrays(gl.TRIANGLES, vertexCount - 6, 6);
    }
    HF.drawBatches(batches, batchCount, keptBatches, keptVertex, batchCount, vertexCount, false);
  },

  hfImageRequest__deps: ['$HF'],
  hfImageRequest: function(url) {
    var id = HF.nextId++, generation = HF.generation;
    HF.states[id] = 0;
    HF.image(UTF8ToString(url)).then(function(img) {
      if (HF.states[id] === 0 && generation === HF.generation) {  // not freed or lost meanwhile
        HF.textures[id] = HF.upload(img, true);
        HF.states[id] = 1;
      }
      if (img.close) img.close();  // an ImageBitmap's pixels are in the texture now
    }, function() {
      if (HF.states[id] === 0) HF.states[id] = -1;
    });
    return id;
  },

  hfImageState__deps: ['$HF'],
  hfImageState: function(id) { return HF.states[id] || 0; },

  hfTextTexture__deps: ['$HF'],
  hfTextTexture: function(text, px, align, metrics) {
    var lines = UTF8ToString(text).split('\n'), ctx = HF.textContext(px), widest = 1;
    lines.forEach(function(line) { widest = Math.max(widest, ctx.measureText(line).width); });
    var m = ctx.measureText('Hg\u56fd');
    var ascent = Math.ceil(m.fontBoundingBoxAscent || px * 0.92);
    var skip = ascent + Math.ceil(m.fontBoundingBoxDescent || px * 0.24);
    var pad = Math.ceil(px / 8) + 1;  // room for glyphs that reach past their advance
    var c = HF.textCanvas;
    c.width = Math.ceil(widest) + 2 * pad;
    c.height = skip * lines.length;
    ctx = HF.textContext(px);
    ctx.fillStyle = '#fff';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = ['left', 'center', 'right'][align];
    var x = [pad, c.width / 2, c.width - pad][align];
    lines.forEach(function(line, i) { ctx.fillText(line, x, ascent + i * skip); });
    var id = HF.nextId++;
    HF.textures[id] = HF.upload(c, false);
    HEAP32.set([c.width, c.height, ascent, skip, pad], metrics >> 2);
    return id;
  },

  hfTextureFree__deps: ['$HF'],
  hfTextureFree: function(id) {
    if (HF.textures[id] && !HF.gl.isContextLost()) HF.gl.deleteTexture(HF.textures[id]);
    delete HF.textures[id];
    delete HF.states[id];
  }
};

mergeInto(LibraryManager.library, LibraryHexfillPage);
