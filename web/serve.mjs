// A static server for the built site, for ./play --web: every file as it is, nothing else.
//     node serve.mjs SITE_DIR PORT [--isolated]
// --isolated serves the page cross-origin isolated, where Chromium's clock steps by 5 us, not 100 us:
// for the benchmarks.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const [site, port] = [process.argv[2], Number(process.argv[3] ?? 8040)];
const isolation = process.argv[4] === '--isolated'
    ? { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' } : {};
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png', '.wav': 'audio/wav',
    '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
};
createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(site, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(normalize(site) + sep) && file !== normalize(site)) return response.writeHead(403).end();
    try {
        const body = await readFile(file);
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache', ...isolation });
        response.end(body);
    } catch {
        response.writeHead(404).end();
    }
}).listen(port, '127.0.0.1', () => console.log(`Korvane: http://127.0.0.1:${port}/`));
