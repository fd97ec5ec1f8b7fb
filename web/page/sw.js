// Keeps this build's files so the app opens with no network. Filled in by
// scripts/build-web.sh: the version names the cache, the list is the site.
'use strict';
const CACHE = 'woodenfish-@VERSION@';
const FILES = @FILES@;
// Fetched on their first play and kept from then on (the recordings).
const KEPT_WHEN_PLAYED = new URL('@KEPT_WHEN_PLAYED@', self.location).pathname;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first; what it lacks from the network: a recording, kept once
// it has come whole, or a song the server offers (the app stores those itself).
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const kept = new URL(event.request.url).pathname.startsWith(KEPT_WHEN_PLAYED);
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request).then((answer) => {
      if (kept && answer.status === 200) event.waitUntil(cache.put(event.request, answer.clone()));
      return answer;
    }))));
});
