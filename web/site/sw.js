// After one visit the game starts with no network: every file of the site is kept as it was last
// fetched, and the network is asked first so that a new version replaces it when it is there.
const CACHE = 'korvane';
const FILES = ['./', 'index.html', 'korvane.js', 'wasi.js', 'languages.js', 'style.css', 'texts.json', 'korvane.wasm',
    'sprites.png', 'manifest.webmanifest', 'icons/korvane-32.png', 'icons/korvane-192.png', 'icons/korvane-512.png',
    ...['CLICK', 'GAS', 'EXPANSION', 'PAN', 'PAN2', 'COMPLETE', 'ITEMGET', 'ITEM', 'COUNTDOWN', 'TIMELIMIT', 'GASGAGE',
        'ALERT', 'GAMEOVER'].map(name => `WAVE/${name}.wav`)];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));
self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET') return;
    event.respondWith(fetch(event.request).then(response => {
        if (response.ok) {
            const copy = response.clone();
            caches.open(CACHE).then(cache => cache.put(event.request, copy));
        }
        return response;
    }).catch(() => caches.match(event.request, { ignoreSearch: true })));
});
