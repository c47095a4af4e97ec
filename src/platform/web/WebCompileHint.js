//# allFunctionsCalledOnLoad
// Opens hexfill.js (emcc --extern-pre-js): the browser then compiles the whole script on a
// background thread while it streams in, not each function on the main thread at its first
// call; most of the script runs at start-up. A browser without the hint sees a comment.
