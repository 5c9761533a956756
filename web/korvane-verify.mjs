// korvane-verify FILE: the replay played with the browser build's rules, the same module the
// page runs, under node; it prints what `korvane --verify FILE` prints, with the same status.
import { execFileSync } from 'node:child_process';
import { webcrypto } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { wasiImports, Exit } from './site/wasi.js';
import { chooseLanguage, textTable } from './site/languages.js';

globalThis.crypto ??= webcrypto;  // a global only from node 19
const here = dirname(fileURLToPath(import.meta.url));
const site = join(here, 'site');
const path = process.argv[2];
if (path === undefined) {
    process.stderr.write('usage: korvane-verify FILE\n');
    process.exit(2);
}

let memory;
const nothing = () => 0;
const module = await WebAssembly.instantiate(readFileSync(join(site, 'korvane.wasm')), {
    wasi_snapshot_preview1: wasiImports(() => memory, { write: (fd, text) => (fd === 2 ? process.stderr : process.stdout).write(text) }),
    // No page: no clock, no events, nothing shown, heard or kept.
    korvane: new Proxy({ storage_length: () => -1 }, { get: (target, name) => target[name] ?? nothing }),
});
const game = module.instance.exports;
memory = game.memory;
game._initialize();

// As the desktop: a terminal that cannot show UTF-8 gets the English texts, which are ASCII.
let utf8Terminal = false;
try {
    utf8Terminal = execFileSync('locale', ['charmap'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim() === 'UTF-8';
} catch {
    // no locale command: ASCII
}
const env = process.env;
const languages = (env.LANGUAGE ? env.LANGUAGE.split(':') : []).concat([env.LC_ALL, env.LC_MESSAGES, env.LANG].filter(Boolean));
const put = bytes => {
    const place = game.korvane_input(bytes.length);  // may grow the memory: its buffer after it
    new Uint8Array(memory.buffer, place, bytes.length).set(bytes);
};
if (!utf8Terminal || chooseLanguage(languages.length ? languages : ['C']) === 'en') {
    const table = textTable(JSON.parse(readFileSync(join(site, 'texts.json'), 'utf8')));
    put(table);
    game.korvane_use_texts(table.length);
}

const name = new TextEncoder().encode(path);
let bytes = new Uint8Array(0), readable = 1;
try {
    bytes = readFileSync(path);  // the module refuses what is too long, as the desktop does
} catch {
    readable = 0;
}
const input = new Uint8Array(name.length + bytes.length);
input.set(name);
input.set(bytes, name.length);
put(input);
try {
    process.exitCode = game.korvane_verify(name.length, readable);
} catch (error) {
    if (!(error instanceof Exit)) throw error;
    process.exitCode = error.code;
}
