// The page side of the web backend, written in JavaScript (emcc --js-library), one
// library file a concern, each section below naming its own: the page, its canvas and
// visibility (WebPage.js, which also holds the state the others share), input
// (WebInput.js), the browser's back (WebHistory.js), WebGL drawing (WebGl.js), images
// and texts as textures (WebImages.js, WebTexts.js) and the test hooks (WebTestHooks.js).
// The data folder's store is WebStore.h, sound WebAudio.h, the safe area WebSafeArea.h.
// Strings are UTF-8; sizes are device pixels.
#pragma once

#include <cstdint>

extern "C" {

// --- page and canvas (WebPage.js)
// Finds (or makes) the canvas, finds the page's back control if it has one,
// and starts listening. Call once.
void hfPageStart(void);
// Resizes the canvas's pixels to its CSS box × devicePixelRatio; writes width, height.
void hfSyncCanvas(int* size);
// 1 while the page is hidden (another tab, the phone's home screen, the screen off).
int hfPageHidden(void);
// How many times the page has been hidden so far.
int hfHideCount(void);
// The timestamp of the animation frame being run, in milliseconds.
double hfFrameTime(void);
// navigator.languages joined by commas, into `out` (at most `size` bytes with the 0).
void hfLanguages(char* out, int size);
// Sets the page's data-scene and the test hook's scene name.
void hfSetScene(const char* name);
// Shows `text` over the page in place of the game.
void hfShowStatus(const char* text);
// Hands `text` to the browser's share sheet (navigator.share) where it has
// one, else to the clipboard; the test hooks keep it as the last shared text.
void hfShareText(const char* text);
// Marks the first frame drawn (performance mark "hexfill-first-frame", its
// detail.frame the count of frames presented with it: 1), takes the page's
// loading sign away and starts fetching the rest of the first screens' images.
void hfFirstFramePresented(double frame);
// Marks the first frame that shows a sprite's image (performance mark
// "hexfill-first-sprite", its detail.frame the count of frames presented with it):
// the marks' frames compare where a clock's coarse ticks cannot.
void hfFirstSpritePresented(double frame);

// --- input (WebInput.js): writes at most `maxRecords` records (PageRecord) and returns
// how many it wrote
int hfTakeEvents(int32_t* records, int maxRecords);

// --- the browser's back (WebHistory.js)
// Shows the page's back control, if it has one, and keeps a history entry so
// that the browser's back comes to the game as Escape (1), or drops both (0).
void hfSetBackTrap(int on);

// --- test hooks (WebTestHooks.js)
// Defines Module.hexfillQuery and the other hooks the browser tests read.
void hfInstallTestHooks(void);

// --- drawing (WebGl.js)
// Makes the WebGL context and its program; 0 when the browser has no WebGL.
int hfGlStart(void);
// Grows by one each time the context is lost and restored: every texture is gone.
int hfGlGeneration(void);
// Draws `vertexCount` vertices (WebVertex) as triangles, in batches of four
// ints (BatchMode), over the list's area: width × height pixels at
// (originX, originY) of the canvas. A clear fills the whole canvas. With a
// `keptVersion` (StillPart.h), the frame up to (keptBatches, keptVertex) is
// the picture kept under that version, drawn into it first if the page keeps
// another or none, then copied by the last six vertices.
void hfGlDraw(const void* vertices, int vertexCount, const int32_t* batches, int batchCount,
              int originX, int originY, int width, int height, int keptBatches, int keptVertex,
              int keptVersion);
// Lets go of a texture: an image's, a text's.
void hfTextureFree(int texture);

// --- images (WebImages.js)
// Starts fetching and decoding the image at `url`; its texture id.
int hfImageRequest(const char* url);
// 0 while loading, 1 ready, -1 failed (not found, offline and not cached, not an image).
int hfImageState(int texture);

// --- texts (WebTexts.js)
// A texture of `text` in white, an em of `px` pixels, lines aligned by `align`
// (0 left, 1 centre, 2 right); writes width, height, ascent, line skip and
// the left and right padding, in texture pixels.
int hfTextTexture(const char* text, int px, int align, int* metrics);
}
