// The page's texts (emcc --js-library; declared in WebPage.h): a text drawn in white with
// the browser's canvas text, in a font stack that covers Chinese on every phone, becomes
// a texture of the table in $HF (WebPage.js); its metrics go back to the program.
var LibraryHexfillTexts = {
  $HFTexts: {
    canvas: null,
    fonts: '"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "PingFang SC", ' +
        '"Hiragino Sans GB", "Microsoft YaHei", sans-serif',

    // Canvas text drawing: a font stack that covers Chinese on every phone.
    context: function(px) {
      if (!HFTexts.canvas) HFTexts.canvas = document.createElement('canvas');
      var ctx = HFTexts.canvas.getContext('2d');
      ctx.font = 'bold ' + px + 'px ' + HFTexts.fonts;
      return ctx;
    }
  },

  hfTextTexture__deps: ['$HF', '$HFGl', '$HFTexts'],
  hfTextTexture: function(text, px, align, metrics) {
    var lines = UTF8ToString(text).split('\n'), ctx = HFTexts.context(px), widest = 1;
    lines.forEach(function(line) { widest = Math.max(widest, ctx.measureText(line).width); });
    var m = ctx.measureText('Hg\u56fd');
    var ascent = Math.ceil(m.fontBoundingBoxAscent || px * 0.92);
    var skip = ascent + Math.ceil(m.fontBoundingBoxDescent || px * 0.24);
    var pad = Math.ceil(px / 8) + 1;  // room for glyphs that reach past their advance
    var c = HFTexts.canvas;
    c.width = Math.ceil(widest) + 2 * pad;
    c.height = skip * lines.length;
    ctx = HFTexts.context(px);
    ctx.fillStyle = '#fff';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = ['left', 'center', 'right'][align];
    var x = [pad, c.width / 2, c.width - pad][align];
    lines.forEach(function(line, i) { ctx.fillText(line, x, ascent + i * skip); });
    var id = HF.nextId++;
    HF.textures[id] = HFGl.upload(c, false);
    HEAP32.set([c.width, c.height, ascent, skip, pad], metrics >> 2);
    return id;
  }
};

mergeInto(LibraryManager.library, LibraryHexfillTexts);
