// The page's safe area, written in JavaScript (WebSafeArea.js, linked with
// emcc --js-library).
#pragma once

extern "C" {

// Writes the page's safe-area insets (a notch, round corners, a home
// indicator) in device pixels: left, right, top, bottom.
void hfSafeInsets(int* insets);
}
