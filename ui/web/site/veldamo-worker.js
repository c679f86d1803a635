// The site kept for play without the network. Each build's files live in a
// cache of their own, named by a hash of their contents, which the build
// writes into this worker: a new build's worker differs, fills its cache
// whole before it takes over and then drops the older caches, so a page and
// its .wasm always come from the same build. Nothing is sent anywhere.
const CACHE = 'veldamo-@VERSION@';
const FILES = [@FILES@];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
    .then(cache => cache.addAll(FILES.map(file => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key.startsWith('veldamo-') && key !== CACHE)
      .map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// This build's copy first, the network for anything else. A page opened by
// any address in the scope (with a query, say) is this build's page.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const navigation = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(request, {ignoreSearch: navigation})
      .then(hit => hit || (navigation ? cache.match('./') : undefined)))
    .then(hit => hit || fetch(request)));
});
