// The page in Debian's headless Chromium, as a player meets it: it loads with no error, F2
// starts a game and the arrow keys move the cursor, both seen in the canvas's pixels; the record
// and the sound switch survive a reload; on a phone the controls on the screen start a game and
// move the cursor; after one load the page loads again with the server gone.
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

    // The records, as the desktop keeps them, in the browser's storage.
    await browser.run('localStorage.setItem("korvane:Korvane.ini", "[RECORD]\\nHISCORE=1234\\n")');
    await browser.open(`http://127.0.0.1:${port}/`);
    await browser.waitFor('return document.body.dataset.ready === "true"');
    await browser.run(`document.querySelector('[data-action="sound"]').click()`);
    await sleep(300);
    await browser.open(`http://127.0.0.1:${port}/`);
    await browser.waitFor('return document.body.dataset.ready === "true"');
    const switchShown = await browser.run(`return document.querySelector('[data-action="sound"]').getAttribute('aria-checked')`);
    const kept = await browser.run('return localStorage.getItem("korvane:Korvane.ini")');
    check('the sound switch survives a reload', switchShown === 'false', switchShown);
    check('the record survives a reload, in the settings text', /HISCORE=1234 /.test(kept) && /SE=0/.test(kept), kept);
} finally {
    await browser.close();
}

const phone = await Browser.start({ width: 400, height: 900, mobile: { deviceMetrics: { width: 390, height: 844, pixelRatio: 2, touch: true } } });
try {
    await phone.open(`http://127.0.0.1:${port}/`);
    await phone.waitFor('return document.body.dataset.ready === "true"');
    const centre = selector => phone.run(`const r = document.querySelector('${selector}').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];`);
    check('a phone shows the controls', await phone.run('return !document.getElementById("touch").hidden'));
    await phone.tap(...await centre('[data-touch="pause"]'), 'touch');
    const started = await phone.waitFor(`return document.querySelector('[data-action="start"]').disabled`, 5000).catch(() => false);
    check('the pause button on the screen starts a game', started);
    await sleep(800);
    const from = await phone.run(cylinderColumn);
    await phone.tap(...await centre('[data-key="left"]'), 'touch');
    await sleep(400);
    check('the left button on the screen moves the cursor', (await phone.run(cylinderColumn)) === from - 1);
    // Offline: the service worker serves the page it kept once the server is gone.
    await phone.waitFor('return navigator.serviceWorker.controller !== null || (location.reload(), false)', 10000);
    server.kill();
    await once(server, 'exit');
    await phone.open(`http://127.0.0.1:${port}/`);
    const offline = await phone.waitFor('return document.body.dataset.ready === "true"', 10000).catch(() => false);
    check('after one load the page loads again with the network gone', offline);
} finally {
    await phone.close();
    server.kill();
}
process.exitCode = failed ? 1 : 0;
