// The page in Debian's headless Chromium, as a player meets it: it loads with no error, F2
// starts a game and the arrow keys move the cursor, both seen in the canvas's pixels.
//     node test_page.mjs SITE_DIR
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { Browser } from './driver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const port = 18040 + Math.floor(Math.random() * 1000);
const server = spawn(process.execPath, [join(here, '..', 'serve.mjs'), process.argv[2], String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
await once(server.stdout, 'data');

let failed = 0;
const check = (what, ok, detail = '') => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok ? '' : ' ' + detail}`);
    if (!ok) ++failed;
};
const sleep = ms => new Promise(r => setTimeout(r, ms));

// Where the game's pictures stand on the canvas: the gauge's inside, and the cursor's cylinder
// of a column on row 1 (cell (c, 1) shows at (33c - 16, 368), the cylinder 13 pixels into it).
const pixelsOf = (x, y, w, h) => `
    const c = document.getElementById('play').getContext('2d');
    return Array.from(c.getImageData(${x}, ${y}, ${w}, ${h}).data);`;
const cylinderColumn = `
    const c = document.getElementById('play').getContext('2d');
    const grey = d => { let n = 0; for (let i = 0; i < d.length; i += 4) n += (d[i] > 150 && d[i+1] > 150 && d[i+2] > 150 && !(d[i] > 200 && d[i+1] > 250 && d[i+2] > 250)) ? 1 : 0; return n; };
    let best = 0, column = 0;
    for (let col = 1; col <= 7; ++col) {
        const n = grey(c.getImageData(33 * col - 3, 368, 20, 33).data);
        if (n > best) { best = n; column = col; }
    }
    return column;`;

const browser = await Browser.start({ width: 800, height: 700 });
try {
    await browser.open(`http://127.0.0.1:${port}/`);
    await browser.waitFor('return document.body.dataset.ready === "true"');
    await sleep(300);
    const errors = (await browser.logs()).filter(entry => entry.level === 'SEVERE');
    check('the page loads with no error', errors.length === 0, JSON.stringify(errors));
    const gaugeBefore = await browser.run(pixelsOf(150, 436, 60, 4));
    await browser.keys('\uE032');  // F2
    await browser.waitFor(`return document.querySelector('[data-action="start"]').disabled`, 5000).catch(() => false);
    await sleep(1500);  // the gauge fills as a new game begins
    const gaugeAfter = await browser.run(pixelsOf(150, 436, 60, 4));
    check('F2 starts a game: the gauge fills', JSON.stringify(gaugeBefore) !== JSON.stringify(gaugeAfter));
    const from = await browser.run(cylinderColumn);
    await browser.keys('\uE012');  // left
    await sleep(400);
    const to = await browser.run(cylinderColumn);
    check(`the left arrow moves the cursor (column ${from} to ${to})`, from > 1 && to === from - 1);
} finally {
    await browser.close();
    server.kill();
}
process.exitCode = failed ? 1 : 0;
