// The page's service worker (plain JavaScript, copied by the build with the
// file list and the cache name filled in): on install it keeps every file of
// the page in one cache; afterwards it answers from that cache first, so the
// page opens without a network. A new build has a new cache name, and the
// old cache goes when the new worker takes over. Service workers do not run
// on file://, where the files are at hand anyway.
const CACHE = '__QUELLAR_CACHE__';
const FILES = ["__QUELLAR_FILES__"];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      // The page's address with a hash or a query is still the page.
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      if (request.mode === 'navigate') {
        const page = await cache.match('./');
        if (page) return page;
      }
      return fetch(request);
    }),
  );
});
