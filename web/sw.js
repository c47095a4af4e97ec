// hexfill's service worker: every file of one build, kept in a cache named after
// the build's content hash, served cache-first, so that after one visit the game
// starts and plays with the network off. A new build has a new sw.js (its list and
// hash change), which fills its own cache, takes over and deletes the older ones.
// A start looks for a new build before it is served, so that the first start after
// a new build plays it.
"use strict";

// Written by tools/web/finish.py for each build: the content hash and every file but this one.
const BUILD = { version: "unbuilt", files: [] };

const CACHE_PREFIX = "hexfill-";
const CACHE = CACHE_PREFIX + BUILD.version;
const START_PAGE = "index.html";
// How long a start waits for the look for a new build (the network may be slow or gone),
// and then for a new build found to fill its cache.
const UPDATE_WAIT_MS = 2000;
const INSTALL_WAIT_MS = 20000;
// Served in place of a start while a new build takes over: it asks for the start again,
// which the new build's worker then serves.
const AGAIN_PAGE = '<!doctype html><meta charset="utf-8"><title>hexfill</title>' +
  "<style>html { background: #0d1229; }</style>" +
  "<script>setTimeout(function() { location.reload(); }, 50);</script>";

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

// True once a worker of a newer build has filled its cache; false when it failed or none came.
function ready(worker) {
  return new Promise((resolve) => {
    const settle = () => {
      if (worker.state === "redundant") resolve(false);
      else if (worker.state !== "installing" && worker.state !== "parsed") resolve(true);
    };
    worker.addEventListener("statechange", settle);
    settle();
  });
}

function within(ms, promise) {
  return Promise.race([promise, new Promise((resolve) => setTimeout(resolve, ms, false))]);
}

// A newer build found within UPDATE_WAIT_MS is waited for while it fills its cache.
async function newerBuildReady() {
  const registration = self.registration;
  const found = await within(UPDATE_WAIT_MS, registration.update().then(() => true, () => false));
  const newer = found && (registration.installing || registration.waiting);
  return newer ? within(INSTALL_WAIT_MS, ready(newer)) : false;
}

// The worker that serves a start cannot give way to a new one while it does: it answers at
// once with a page that asks again, and the new worker takes over in between.
async function start(request) {
  if (await newerBuildReady())
    return new Response(AGAIN_PAGE, { headers: { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" } });
  return respond(request);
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
  event.respondWith(request.mode === "navigate" ? start(request) : respond(request));
});
