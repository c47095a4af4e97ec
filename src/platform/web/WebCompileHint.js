//# allFunctionsCalledOnLoad
// The line above must open hexfill.js (emcc --extern-pre-js keeps it there): it asks the
// browser to compile every function of the script while it streams it in, on a background
// thread, where otherwise each would be compiled on the main thread at its first call.
// Nearly all of them run before the first frame; a browser that does not know the hint
// ignores a comment.
