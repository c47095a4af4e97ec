// The project's JS: the browser backend's library files, the page's service worker, the
// browser tests and the measuring tools. Checked by tools/run-tests.sh (npx eslint).
import js from '@eslint/js';
import globals from 'globals';

const readOnly = (names) => Object.fromEntries(names.map((name) => [name, 'readonly']));

// What emcc gives a --js-library or --pre-js file: its runtime, the library's own `$` objects
// (HF, HFInput, HFHistory, HFGl, HFImages, HFTexts, HFTest, HFA, HFSafe, HFStore) and the C functions the page calls back.
const emscripten = readOnly([
  'Module', 'mergeInto', 'LibraryManager', 'HEAPU8', 'HEAP32', 'HEAPF32', '_malloc',
  'UTF8ToString', 'stringToUTF8', 'lengthBytesUTF8', 'allocateUTF8OnStack',
  'stackAlloc', 'stackSave', 'stackRestore', 'err', 'addRunDependency', 'removeRunDependency',
  'HF', 'HFInput', 'HFHistory', 'HFGl', 'HFImages', 'HFTexts', 'HFTest', 'HFA', 'HFSafe',
  'HFStore', 'HF_PAGE', '_hfStoreChanged', '_hfStoreSays',
  '_hfTestActive', '_hfTestAsk', '_hfTestChild', '_hfTestChildCount', '_hfTestFind', '_hfTestFrames',
  '_hfTestDrawnWhole', '_hfTestFramesToRun', '_hfTestName', '_hfTestPaused', '_hfTestPrefFloat', '_hfTestPresented',
  '_hfTestRunFrames', '_hfTestScreenPoint', '_hfTestSetFrameTime', '_hfTestText', '_hfTestTime',
]);

export default [
  { ignores: ['build/', 'node_modules/'] },
  js.configs.recommended,
  {
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      'no-empty': ['error', { allowEmptyCatch: true }],
    },
  },
  {
    files: ['src/platform/web/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...emscripten } },
  },
  {
    files: ['web/sw.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // Node scripts whose functions also run in the page (evaluate), where the game is Module.
    files: ['**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser, Module: 'readonly' } },
  },
];
