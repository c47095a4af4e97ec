// hexfill's service worker: every file of one build, kept in a cache named after
// the build's content hash, served cache-first, so that after one visit the game
// starts and plays with the network off. A new build has a new sw.js (its list and
// hash change), which fills its own cache, takes over and deletes the older ones.
"use strict";

// Written by web/finish.py for each build: the content hash and every file but this one.
const BUILD = { version: "unbuilt", files: [] };

const CACHE_PREFIX = "hexfill-";
const CACHE = CACHE_PREFIX + BUILD.version;
const START_PAGE = "index.html";

function siteUrl(file) {
  return new URL(file, self.registration.scope).href;
}

// A request that skips the HTTP cache, so that no file of an older build slips in.
function fresh(file) {
  return new Request(siteUrl(file), { cache: "reload" });
}

async function fillCache() {
  const cache = await caches.open(CACHE);
  await cache.addAll(BUILD.files.map(fresh));
}

async function dropOlderCaches() {
  const names = await caches.keys();
  const older = names.filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE);
  await Promise.all(older.map((name) => caches.delete(name)));
}

// A page opens on the start page whatever path in scope it was opened at.
async function respond(request) {
  const cache = await caches.open(CACHE);
  const options = { ignoreSearch: true };
  const hit = (await cache.match(request, options)) ||
    (request.mode === "navigate" ? await cache.match(siteUrl(START_PAGE), options) : undefined);
  return hit || fetch(request);
}

self.addEventListener("install", (event) => {
  event.waitUntil(fillCache().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(dropOlderCaches().then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(respond(request));
});
