// A wasm32-wasi command under node with the page's own WASI: the game's unit tests built for
// the page. Its exit status is the command's.
//     node run_wasm.mjs MODULE.wasm [ARGS...]
import { webcrypto } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { Exit, wasiImports } from '../site/wasi.js';

globalThis.crypto ??= webcrypto;  // a global only from node 19
const [file, ...args] = process.argv.slice(2);
let memory;
const { instance } = await WebAssembly.instantiate(readFileSync(file), {
    wasi_snapshot_preview1: wasiImports(() => memory, { write: (fd, text) => (fd === 2 ? process.stderr : process.stdout).write(text), args: [file, ...args] }),
});
memory = instance.exports.memory;
try {
    instance.exports._start();
    process.exitCode = 0;
} catch (error) {
    if (!(error instanceof Exit)) throw error;
    process.exitCode = error.code;
}
