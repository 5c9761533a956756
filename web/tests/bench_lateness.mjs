// The page played in headless Chromium for a while by random keys, a new game whenever one
// ends, with a best ten too high to ask a name: how many frames ran, how many more than 5 ms
// after their time, and the latest. A benchmark, not a test.
//     node web/tests/bench_lateness.mjs SITE_DIR [SECONDS]
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from './driver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [site, seconds = '600'] = process.argv.slice(2);
const port = 20040 + Math.floor(Math.random() * 1000);
const server = spawn(process.execPath, [join(here, '..', 'serve.mjs'), site, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
await once(server.stdout, 'data');
const browser = await Browser.start();
try {
    const url = `http://127.0.0.1:${port}/`;
    await browser.open(`${url}no-page`);  // the site's storage, before the game can write its own
    await browser.run(`localStorage.clear(); localStorage.setItem('korvane:Korvane.ini', '[BEST]\\n' +
        Array.from({ length: 10 }, (_, i) => (i + 1) + '=' + (9000000 - i) + ' 1 1 2027-01-01 Bench').join('\\n') + '\\n');`);
    await browser.open(url);
    await browser.waitFor('return document.body.dataset.ready === "true"');
    const keys = ['\uE012', '\uE014', '\uE013', '\uE015', '\uE00D', '\uE00D', '\uE00D', '\uE007'];
    const end = Date.now() + Number(seconds) * 1000;
    for (let n = 0; Date.now() < end; ++n) {
        if (n % 200 === 0) await browser.keys('\uE032');  // F2: a new game when the last has ended
        await browser.keys(keys[Math.floor(Math.random() * keys.length)]);
    }
    const timing = await browser.run('return window.korvaneFrameTiming()');
    console.log(`${seconds} s: ${timing.frames} frames (${(timing.frames / Number(seconds)).toFixed(1)} a second), ` +
                `${timing.late} more than 5 ms late, the latest ${timing.latest} ms`);
} finally {
    await browser.close();
    server.kill();
}
