// The page in Debian's headless Chromium, as a player meets it: it loads with no error, F2
// starts a game and the arrow keys move the cursor, both seen in the canvas's pixels; the record
// and the sound switch survive a reload; on a phone the controls on the screen start a game and
// move the cursor; after one load the page loads again with the server gone.
// A replay file dropped on the page plays to its end with the file's score, and a game played
// in the page verifies with the desktop's --verify.
// Every picture of that replay is the desktop's, print for print.
//     node test_page.mjs SITE_DIR DESKTOP_KORVANE REPLAY_FILE REPLAY_PRINTS
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { Browser } from './driver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [site, desktop, replayFile, replayPrints] = process.argv.slice(2);
const port = 18040 + Math.floor(Math.random() * 1000);
const server = spawn(process.execPath, [join(here, '..', 'serve.mjs'), site, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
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
    // The panel explains itself under the mouse: the Start button, by the design's rules.
    const start = await browser.run(`const r = document.getElementById('play').getBoundingClientRect();
        return [r.x + 132 * r.width / 265, r.y + 470 * r.height / 490];`);
    await browser.call('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', x: Math.round(start[0]), y: Math.round(start[1]) }] }] });
    const tip = await browser.run(`return document.getElementById('play').title`);
    check(`the Start button explains itself ("${tip}")`, tip === 'Start a game');
    const gaugeBefore = await browser.run(pixelsOf(150, 436, 60, 4));
    // Every sound the game asks for starts a voice of Web Audio.
    await browser.run(`const start = AudioBufferSourceNode.prototype.start;
        window.voicesStarted = 0;
        AudioBufferSourceNode.prototype.start = function (...args) { ++window.voicesStarted; return start.apply(this, args); };`);
    await sleep(500);  // the sounds decoded
    await browser.keys('\uE032');  // F2
    await browser.waitFor(`return document.querySelector('[data-action="start"]').disabled`, 5000).catch(() => false);
    await sleep(1500);  // the gauge fills as a new game begins
    const gaugeAfter = await browser.run(pixelsOf(150, 436, 60, 4));
    check('F2 starts a game: the gauge fills', JSON.stringify(gaugeBefore) !== JSON.stringify(gaugeAfter));
    const voices = await browser.run('return window.voicesStarted');
    check(`the start's click reaches Web Audio (${voices} voices)`, voices >= 1);
    const from = await browser.run(cylinderColumn);
    await browser.keys('\uE012');  // left
    await sleep(400);
    const to = await browser.run(cylinderColumn);
    check(`the left arrow moves the cursor (column ${from} to ${to})`, from > 1 && to === from - 1);
    // A pad plugged in now, in the standard layout: its D-pad's left steers as the desktop's does.
    await browser.run(`window.testPad = { index: 0, axes: [0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false })) };
        navigator.getGamepads = () => [window.testPad];`);
    await browser.run('window.testPad.buttons[14].pressed = true');
    await sleep(150);
    await browser.run('window.testPad.buttons[14].pressed = false');
    await sleep(300);
    check('a pad plugged in during play steers the cursor', (await browser.run(cylinderColumn)) === to - 1);

    // A game played in the page, stopped, is kept as the last game; saved, it downloads under the
    // desktop's name for it, and the desktop verifies the file.
    for (let i = 0; i < 12; ++i) await browser.keys(i % 3 ? '\uE00D' : '\uE012');  // gas, and left
    await sleep(500);
    await browser.keys('\uE032');  // F2 once more: a game runs, so nothing
    await browser.run(`document.querySelector('[data-action="stop"]').click()`);
    await browser.waitFor(`return localStorage.getItem('korvane:replays/last.kvreplay') !== null`, 5000).catch(() => false);
    const saved = await browser.runAsync(`const done = arguments[arguments.length - 1];
        HTMLAnchorElement.prototype.click = async function () {
            const bytes = new Uint8Array(await (await fetch(this.href)).arrayBuffer());
            done([this.download, btoa(String.fromCharCode(...bytes))]);
        };
        document.querySelector('[data-action="save_last"]').click();`);
    check('Save Last Game downloads the game under its day and score', /^korvane-\d{4}-\d{2}-\d{2}-\d+\.kvreplay$/.test(saved[0]), saved[0]);
    const folder = mkdtempSync(join(tmpdir(), 'korvane-page-'));
    writeFileSync(join(folder, 'page.kvreplay'), Buffer.from(saved[1], 'base64'));
    const verified = spawnSync(desktop, ['--verify', join(folder, 'page.kvreplay')], { encoding: 'utf8' });
    check('a game played in the page verifies with the desktop\'s --verify', verified.status === 0, verified.stdout + verified.stderr);
    rmSync(folder, { recursive: true, force: true });

    // A desktop's replay dropped on the page plays to its end with the file's score.
    const told = Number(execFileSync(desktop, ['--verify', replayFile], { encoding: 'utf8', env: { ...process.env, LANG: 'C' } })
        .match(/score (\d+)/)[1]);
    await browser.run(`
        window.korvaneFramePrints = [];
        const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
        const drop = new DataTransfer();
        drop.items.add(new File([bytes], 'game.kvreplay'));
        dispatchEvent(new DragEvent('drop', { dataTransfer: drop, cancelable: true }));`, readFileSync(replayFile).toString('base64'));
    const watching = await browser.waitFor(`return !document.getElementById('caption').hidden`, 5000).catch(() => false);
    check('a dropped replay plays, its caption shown', watching);
    const score = await browser.waitFor(`const s = window.korvaneWatchedScore?.() ?? -3; return s >= 0 ? String(s) : false;`, 60000).catch(() => false);
    check(`the replay ends with the file's score (${told})`, Number(score) === told, String(score));
    const pictures = await browser.run('const p = window.korvaneFramePrints; window.korvaneFramePrints = null; return p;');
    const expected = execFileSync(replayPrints, [replayFile], { encoding: 'utf8' }).trim().split('\n');
    const firstOther = expected.findIndex((print, i) => pictures[i] !== print);
    check(`every picture of the replay is the desktop's (${expected.length} pictures)`, firstOther < 0,
          `picture ${firstOther} of ${pictures.length} differs`);
    await browser.keys('\uE00C');  // Escape
    check('Escape ends the replay', await browser.waitFor(`return document.getElementById('caption').hidden`, 3000).catch(() => false));

    // A best-ten place whose game is kept saves that game's file as it is (the replay above, a
    // game of root's on 2027-01-03 with 12 balloons, 12 at once).
    await browser.run(`localStorage.setItem('korvane:Korvane.ini', '[BEST]\\n1=${told} 12 12 2027-01-03 root\\n');
        localStorage.setItem('korvane:replays/best-${told}-12-12-2027-01-03.kvreplay', String.fromCharCode(...arguments[0]))`,
        [...readFileSync(replayFile)]);
    await browser.open(`http://127.0.0.1:${port}/`);
    await browser.waitFor('return document.body.dataset.ready === "true"');
    await browser.run(`document.querySelector('[data-action="best_ten"]').click()`);
    const bestSaved = await browser.runAsync(`const done = arguments[arguments.length - 1];
        HTMLAnchorElement.prototype.click = async function () {
            done([this.download, btoa(String.fromCharCode(...new Uint8Array(await (await fetch(this.href)).arrayBuffer())))]);
        };
        const save = document.querySelectorAll('#best tbody tr:first-child button')[1];
        save ? save.click() : done(['no Save button', '']);`);
    check('Save in the best ten downloads the place\'s game as it is kept',
        bestSaved[0] === `korvane-2027-01-03-${told}.kvreplay` && Buffer.from(bestSaved[1], 'base64').equals(readFileSync(replayFile)), bestSaved[0]);
    await browser.run(`document.getElementById('best').close()`);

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

    // A key rebound in the Keys dialog plays, and survives a reload.
    await browser.run(`document.querySelector('[data-action="keys"]').click()`);
    await browser.run(`document.querySelector('#keys .actions button').click()`);  // the first action: left
    await browser.keys('a');
    const shown = await browser.run(`return document.querySelector('#keys .actions button').textContent`);
    await browser.run(`document.getElementById('keys').close()`);
    check('the Keys dialog binds A to the left', shown === 'A', shown);
    await sleep(2300);  // the choices are written within two seconds
    await browser.open(`http://127.0.0.1:${port}/`);
    await browser.waitFor('return document.body.dataset.ready === "true"');
    await browser.keys('\uE032');
    await sleep(1200);
    const before = await browser.run(cylinderColumn);
    await browser.keys('a');
    await sleep(400);
    check('the rebound key survives a reload and moves the cursor', (await browser.run(cylinderColumn)) === before - 1);
    await browser.run(`document.querySelector('[data-action="stop"]').click()`);
    check('the record survives a reload, in the settings text', /HISCORE=1234 /.test(kept) && /SE=0/.test(kept), kept);
    await browser.run(`document.querySelector('[data-action="best_ten"]').click()`);
    const firstPlace = await browser.run(`return [...document.querySelectorAll('#best tbody tr:first-child td')].map(td => td.textContent).join(' ')`);
    check('the best ten shows the record it started from', firstPlace.includes('1234'), firstPlace);
    writeFileSync(join(tmpdir(), 'korvane-page-best-ten.png'), await browser.screenshot());
    await browser.run(`document.getElementById('best').close()`);
    await browser.keys('\uE031');  // F1: How to Play, the keys as the player bound them
    const rules = await browser.run(`return document.querySelector('#rules .page').textContent`);
    check('F1 shows How to Play with the keys as bound', rules.includes('A, Right, Up, Down'), rules.slice(0, 200));
    writeFileSync(join(tmpdir(), 'korvane-page-how-to-play.png'), await browser.screenshot());
    // The rules show the item balloon, the screen's page the play area, cut from the sheet as on the desktop.
    await browser.run(`document.querySelectorAll('#rules .tabs button')[1].click()`);
    await browser.waitFor(`return document.querySelector('#rules .page img')?.complete`);
    const itemBalloon = await browser.run(`const img = document.querySelector('#rules .page img'); return [img.naturalWidth, img.naturalHeight]`);
    check('the rules show the item balloon', itemBalloon.join('x') === '66x33', itemBalloon);
    await browser.run(`document.querySelectorAll('#rules .tabs button')[2].click()`);
    const screenPicture = await browser.run(`const c = document.querySelector('#rules .page canvas');
        const at = (x, y) => [...c.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)].join(',');
        return [c.width, c.height, at(30, 100), at(166, 286)]`);
    check('the screen page shows the play area with the sky and the stopwatch balloon',
        screenPicture[0] === 265 && screenPicture[1] === 490 && screenPicture[2] === '0,255,255' && screenPicture[3] !== '0,255,255', screenPicture);
    writeFileSync(join(tmpdir(), 'korvane-page-how-to-play-screen.png'), await browser.screenshot());
    await browser.run(`document.getElementById('rules').close()`);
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
