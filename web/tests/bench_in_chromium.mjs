// The frames' benchmark (bench/frames.cpp) built for wasm32-wasi, run in Debian's headless
// Chromium beside the native one, in the same run: a benchmark, not a test.
//     node web/tests/bench_in_chromium.mjs build/web/bench/bench_frames.wasm build/bench/bench_frames [FRAMES]
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from './driver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [module, native, frames = '2000'] = process.argv.slice(2);
const folder = mkdtempSync(join(tmpdir(), 'korvane-bench-'));
copyFileSync(module, join(folder, 'bench_frames.wasm'));
copyFileSync(join(here, '..', 'site', 'wasi.js'), join(folder, 'wasi.js'));
writeFileSync(join(folder, 'index.html'), `<!DOCTYPE html><meta charset="utf-8"><pre id="out"></pre><script type="module">
import { wasiImports, Exit } from './wasi.js';
const out = document.getElementById('out');
let memory;
const { instance } = await WebAssembly.instantiateStreaming(fetch('bench_frames.wasm'), {
    wasi_snapshot_preview1: wasiImports(() => memory, { write: (fd, text) => { out.textContent += text; }, args: ['bench_frames', '${frames}'] }),
});
memory = instance.exports.memory;
try { instance.exports._start(); } catch (error) { if (!(error instanceof Exit)) out.textContent += String(error); }
document.body.dataset.done = 'true';
</script>`);
const port = 19040 + Math.floor(Math.random() * 1000);
const server = spawn(process.execPath, [join(here, '..', 'serve.mjs'), folder, String(port), '--isolated'], { stdio: ['ignore', 'pipe', 'inherit'] });
await once(server.stdout, 'data');
const browser = await Browser.start();
try {
    await browser.open(`http://127.0.0.1:${port}/`);
    await browser.waitFor('return document.body.dataset.done === "true"', 600000);
    console.log('wasm in Chromium:\n' + await browser.run('return document.getElementById("out").textContent'));
    console.log('native:\n' + execFileSync(native, [frames], { encoding: 'utf8' }));
} finally {
    await browser.close();
    server.kill();
    rmSync(folder, { recursive: true, force: true });
}
