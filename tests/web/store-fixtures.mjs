// What the store tests share: store files written and read as the game does
// (the prefs.txt text with its checksum), put into a site's IndexedDB database
// or its old local storage keys before the game starts, and read back from a
// page of the site that does not run the game.

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let bit = 0; bit < 8; bit++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(text) {
  let crc = 0xffffffff;
  for (let i = 0; i < text.length; i++) crc = CRC_TABLE[(crc ^ text.charCodeAt(i)) & 255] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// The store file of `ints` and `floats` (plain keys; floats that print as JavaScript prints them).
export function prefsText({ ints = {}, floats = {} }) {
  const lines = ['hexfill-prefs 1',
    ...Object.keys(ints).sort().map((k) => `int ${k} ${ints[k]}`),
    ...Object.keys(floats).sort().map((k) => `float ${k} ${floats[k]}`)];
  const body = lines.join('\n') + '\n';
  return `${body}crc32 ${crc32(body).toString(16).padStart(8, '0')}\n`;
}

// The values of a store file, or null when it is missing or not one.
export function parsePrefs(text) {
  if (typeof text !== 'string' || !text.startsWith('hexfill-prefs 1\n')) return null;
  const values = { ints: {}, floats: {} };
  for (const line of text.split('\n').slice(1)) {
    const [type, key, value] = line.split(' ');
    if (type === 'int') values.ints[key] = Number(value);
    if (type === 'float') values.floats[key] = Number(value);
  }
  return values;
}

// Levels 1 to `count` of Easy won once each, in 30 s, 31 s, ...
export function wonLevels(count) {
  const ints = { RecordAllCount: count, RunMaxLevel_0: count };
  const floats = {};
  for (let n = 0; n < count; n++) {
    ints[`RecordCount_0_${n}`] = 1;
    floats[`RecordTime_0_${n}`] = 30 + n;
  }
  return { ints, floats };
}

// A page of the site that does not run the game (a missing page is still the site's).
// It takes the front: bring the game's page back to the front (page.bringToFront()),
// as the browser runs no animation frames in a page behind another.
export async function openSitePage(context, url) {
  const page = await context.newPage();
  await page.goto(`${url}no-game-here`);
  return page;
}

// Writes `files` (name -> text) into the site's database, as the game keeps it.
export function putDatabaseFiles(page, files) {
  return page.evaluate((entries) => new Promise((resolve, reject) => {
    const open = indexedDB.open('hexfill', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('files', 'readwrite');
      for (const [name, text] of entries) tx.objectStore('files').put(text, name);
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onabort = () => reject(tx.error);
    };
  }), Object.entries(files));
}

// Every file of the site's database, name -> text.
export function databaseFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('hexfill', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = {};
      const tx = open.result.transaction('files', 'readonly');
      const cursor = tx.objectStore('files').openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) return;
        files[cursor.result.key] = cursor.result.value;
        cursor.result.continue();
      };
      tx.oncomplete = () => { open.result.close(); resolve(files); };
    };
  }));
}

// The records of the site's store file, or null.
export async function storedRecords(page) {
  return parsePrefs((await databaseFiles(page))['prefs.txt']);
}

// Keeps `files` as the game's old build did: local storage keys "hexfill/" + name.
export function putLocalStorageFiles(page, files) {
  return page.evaluate((entries) => {
    for (const [name, text] of entries) localStorage.setItem(`hexfill/${name}`, text);
  }, Object.entries(files));
}

export function localStorageFiles(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
    .filter((key) => key.startsWith('hexfill/')).map((key) => [key.slice(8), localStorage.getItem(key)])));
}

// Opens level `index` of Easy from level selection (page 1) by a tap on its cell.
export async function openLevel(game, index) {
  await game.waitUntil(`level ${index + 1} to open`, async () => {
    await game.tapObject(`GuiPanel/CellPanel/Canvas/Cell${index}`);
    await game.wait(0.5);
    return (await game.state()).scene === 'MainGame';
  });
}

// The best time that level selection shows in cell `index` ("" for none).
export async function shownBestTime(game, index) {
  const cell = `GuiPanel/CellPanel/Canvas/Cell${index}`;
  await game.waitForSteady(cell);
  return (await game.query(`${cell}/ValueText`)).text;
}
