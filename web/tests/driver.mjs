// A headless Chromium driven through Debian's chromedriver (WebDriver over HTTP, node's fetch):
// pages opened, scripts run in them, keys and pointers sent, screenshots and console read.
import { spawn } from 'node:child_process';
import { once } from 'node:events';

const sleep = ms => new Promise(r => setTimeout(r, ms));

export class Browser {
    static async start({ width = 800, height = 700, mobile = null } = {}) {
        const port = 9515 + Math.floor(Math.random() * 2000);
        const driver = spawn('chromedriver', [`--port=${port}`], { stdio: 'ignore' });
        const base = `http://127.0.0.1:${port}`;
        for (let i = 0; ; ++i) {
            try {
                if ((await (await fetch(`${base}/status`)).json()).value.ready) break;
            } catch {
                if (i > 100) throw new Error('chromedriver does not start');
            }
            await sleep(50);
        }
        const chromeOptions = {
            binary: '/usr/lib/chromium/chromium-headless-shell',
            args: ['--no-sandbox', '--headless', `--window-size=${width},${height}`, '--autoplay-policy=no-user-gesture-required'],
        };
        if (mobile) chromeOptions.mobileEmulation = mobile;
        const created = await (await fetch(`${base}/session`, {
            method: 'POST',
            body: JSON.stringify({ capabilities: { alwaysMatch: { 'goog:chromeOptions': chromeOptions, 'goog:loggingPrefs': { browser: 'ALL' } } } }),
        })).json();
        if (!created.value.sessionId) throw new Error(JSON.stringify(created.value));
        return new Browser(driver, `${base}/session/${created.value.sessionId}`);
    }
    constructor(driver, session) {
        this.driver = driver;
        this.session = session;
    }
    async call(method, path, body) {
        const answer = await (await fetch(this.session + path, { method, body: body && JSON.stringify(body) })).json();
        if (answer.value?.error) throw new Error(`${path}: ${answer.value.message}`);
        return answer.value;
    }
    open(url) { return this.call('POST', '/url', { url }); }
    run(script, ...args) { return this.call('POST', '/execute/sync', { script, args }); }
    runAsync(script, ...args) { return this.call('POST', '/execute/async', { script, args }); }
    logs() { return this.call('POST', '/se/log', { type: 'browser' }); }
    async screenshot() { return Buffer.from(await this.call('GET', '/screenshot'), 'base64'); }
    // Keys by WebDriver's codes: '\uE012' is the left arrow, '\uE032' F2.
    keys(...keys) {
        const actions = keys.flatMap(key => [{ type: 'keyDown', value: key }, { type: 'pause', duration: 60 }, { type: 'keyUp', value: key }, { type: 'pause', duration: 60 }]);
        return this.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    }
    tap(x, y, pointerType = 'mouse') {
        return this.call('POST', '/actions', { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType },
            actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 80 }, { type: 'pointerUp', button: 0 }] }] });
    }
    async waitFor(script, timeoutMs = 10000) {
        const end = Date.now() + timeoutMs;
        for (;;) {
            const value = await this.run(script);
            if (value) return value;
            if (Date.now() > end) throw new Error(`never true: ${script}`);
            await sleep(50);
        }
    }
    async close() {
        try { await fetch(this.session, { method: 'DELETE' }); } catch { /* gone already */ }
        this.driver.kill();
        await once(this.driver, 'exit');
    }
}
