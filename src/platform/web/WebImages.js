// The page's images (emcc --js-library; declared in WebPage.h): an image asked for by its
// URL is fetched and decoded off the main thread where the browser can, then uploaded as
// a texture of the table in $HF (WebPage.js) under the id handed out at once; its state
// there says loading, ready or failed. The first screens' images are fetched early, once
// the first frame is up.
var LibraryHexfillImages = {
  $HFImages__deps: ['$HF', '$HFGl'],
  $HFImages: {
    early: {},

    // The decoded image at `url`: the one fetched early, else a new one.
    image: function(url) {
      var started = HFImages.early[url];
      delete HFImages.early[url];
      return started || HFImages.decode(url);
    },

    // Decoded off the main thread where the browser can (an ImageBitmap,
    // premultiplied as the blending wants), else through an <img>.
    decode: function(url) {
      if (typeof createImageBitmap === 'function') {
        return HFImages.fetchFile(url).then(function(blob) {
          return createImageBitmap(blob, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
        });
      }
      var img = new Image();
      img.src = url;
      return img.decode().then(function() { return img; });
    },

    // The file at `url` as a blob: the one the page began fetching as it started
    // (Module.hexfillBootFetches, WebPrelude.js), else a new fetch.
    fetchFile: function(url) {
      var started = Module['hexfillBootFetches'], blob = started[url];
      delete started[url];
      return blob || Module['hexfillFetchFile'](url);
    },

    // The first screens' images (Module.hexfillFirstImages, from the build),
    // fetched once the first frame is up so that they never slow it.
    fetchEarly: function() {
      (Module['hexfillFirstImages'] || []).forEach(function(url) {
        var decoded = HFImages.early[url] = HFImages.decode(url);
        decoded.catch(function() {});  // reported when the game asks for the image
      });
    }
  },

  hfImageRequest__deps: ['$HF', '$HFGl', '$HFImages'],
  hfImageRequest: function(url) {
    var id = HF.nextId++, generation = HF.generation;
    HF.states[id] = 0;
    HFImages.image(UTF8ToString(url)).then(function(img) {
      if (HF.states[id] === 0 && generation === HF.generation) {  // not freed or lost meanwhile
        HF.textures[id] = HFGl.upload(img, true);
        HF.states[id] = 1;
      }
      if (img.close) img.close();  // an ImageBitmap's pixels are in the texture now
    }, function() {
      if (HF.states[id] === 0) HF.states[id] = -1;
    });
    return id;
  },

  hfImageState__deps: ['$HF'],
  hfImageState: function(id) { return HF.states[id] || 0; }
};

mergeInto(LibraryManager.library, LibraryHexfillImages);
