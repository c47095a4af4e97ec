// The page's drawing (emcc --js-library; declared in WebPage.h): one WebGL program that
// draws the frame's vertices (WebVertex, WebFrame.h) in batches (BatchMode, PageProtocol.h,
// here HF_PAGE.batch), the textures of the table in $HF (WebPage.js), and the picture kept
// of a frame's still part (StillPart.h). A context lost and restored is set up again
// and HF.generation grows: the program then loads its textures anew.
var LibraryHexfillGl = {
  $HFGl__deps: ['$HF'],
  $HFGl: {
    screenUniform: null,
    blending: null,
    kept: null,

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

    setUp: function() {
      var gl = HF.gl, program = gl.createProgram();
      gl.attachShader(program, HFGl.compile(gl, gl.VERTEX_SHADER, HFGl.vertexShader));
      gl.attachShader(program, HFGl.compile(gl, gl.FRAGMENT_SHADER, HFGl.fragmentShader));
      ['aPos', 'aTex', 'aColor'].forEach(function(name, i) {
        gl.bindAttribLocation(program, i, name);
      });
      gl.linkProgram(program);
      gl.useProgram(program);
      HFGl.screenUniform = gl.getUniformLocation(program, 'uScreen');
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
      HF.textures = {0: HFGl.upload(new Uint8Array([255, 255, 255, 255]))};
      HF.states = {};
      HFGl.blending = null;  // a new context starts without blending
      HFGl.kept = null;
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
      var mip = mipmaps && (HF.webgl2 || (HFGl.isPowerOfTwo(w) && HFGl.isPowerOfTwo(h)));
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
        HFGl.setBlending(mode === HF_PAGE.batch.Blended);
        gl.bindTexture(gl.TEXTURE_2D, HF.textures[texture] || HF.textures[0]);
        gl.drawArrays(gl.TRIANGLES, first, end - first);
      }
    },

    setBlending: function(on) {
      if (HFGl.blending === on) return;
      HFGl.blending = on;
      if (on) HF.gl.enable(HF.gl.BLEND);
      else HF.gl.disable(HF.gl.BLEND);
    },

    keeps: function(version, width, height) {
      var k = HFGl.kept;
      return k && k.version === version && k.width === width && k.height === height;
    },

    // Draws the frame up to (endBatch, endVertex) into the kept picture; false
    // when the GPU could not make one.
    keep: function(version, width, height, batches, batchCount, endBatch, endVertex) {
      var gl = HF.gl, k = HFGl.keptPicture(width, height);
      if (!k.framebuffer) return false;
      gl.bindFramebuffer(gl.FRAMEBUFFER, k.framebuffer);
      k.version = version;
      gl.viewport(0, 0, width, height);
      gl.clearColor(0, 0, 0, 0);  // as the canvas starts each frame
      gl.clear(gl.COLOR_BUFFER_BIT);
      HFGl.drawBatches(batches, batchCount, 0, 0, endBatch, endVertex, false);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      return true;
    },

    // A texture to draw into, width x height, read back texel for pixel; made
    // anew at a new size. Without a framebuffer when the GPU refused it (out of
    // memory): that size is not tried again and frames are drawn whole.
    keptPicture: function(width, height) {
      var gl = HF.gl, k = HFGl.kept;
      if (k && k.width === width && k.height === height) return k;
      if (k) {
        gl.deleteTexture(k.texture);
        gl.deleteFramebuffer(k.framebuffer);
      }
      k = HFGl.kept = {texture: gl.createTexture(), framebuffer: gl.createFramebuffer(),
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
      return HFGl.kept = {texture: null, framebuffer: null, width: width, height: height, version: 0};
    }
  },

  hfGlStart__deps: ['$HF', '$HFGl'],
  hfGlStart: function() {
    var options = {alpha: false, antialias: false, depth: false, stencil: false};
    var c = HF.canvas;
    HF.gl = c.getContext('webgl2', options);
    HF.webgl2 = !!HF.gl;
    if (!HF.gl) HF.gl = c.getContext('webgl', options) || c.getContext('experimental-webgl', options);
    if (!HF.gl) return 0;
    c.addEventListener('webglcontextlost', function(e) { e.preventDefault(); });
    c.addEventListener('webglcontextrestored', function() {
      HFGl.setUp();
      HF.generation++;
    });
    HFGl.setUp();
    return 1;
  },

  hfGlGeneration__deps: ['$HF'],
  hfGlGeneration: function() { return HF.generation; },

  hfGlDraw__deps: ['$HF', '$HFGl'],
  hfGlDraw: function(vertices, vertexCount, batches, batchCount, originX, originY, width, height,
                     keptBatches, keptVertex, keptVersion) {
    var gl = HF.gl;
    if (gl.isContextLost()) return;
    gl.uniform2f(HFGl.screenUniform, width, height);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * 24),
                  gl.STREAM_DRAW);
    if (keptVersion && !HFGl.keeps(keptVersion, width, height) &&
        !HFGl.keep(keptVersion, width, height, batches, batchCount, keptBatches, keptVertex))
      keptVersion = keptBatches = keptVertex = 0;
    gl.viewport(originX, originY, width, height);  // a clear ignores it and fills the canvas
    if (keptVersion) {
      HFGl.drawBatches(batches, batchCount, 0, 0, keptBatches, keptVertex, true);
      HFGl.setBlending(false);
      gl.bindTexture(gl.TEXTURE_2D, HFGl.kept.texture);
      gl.drawArrays(gl.TRIANGLES, vertexCount - 6, 6);
    }
    HFGl.drawBatches(batches, batchCount, keptBatches, keptVertex, batchCount, vertexCount, false);
  },

  hfTextureFree__deps: ['$HF'],
  hfTextureFree: function(id) {
    if (HF.textures[id] && !HF.gl.isContextLost()) HF.gl.deleteTexture(HF.textures[id]);
    delete HF.textures[id];
    delete HF.states[id];
  }
};

mergeInto(LibraryManager.library, LibraryHexfillGl);
