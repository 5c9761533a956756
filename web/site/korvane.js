// The page's side of the game: the module's machine (clock, events, canvas, sounds, menus), the
// page's loop that steps it, and the page's own menus in the player's language.
import { wasiImports } from './wasi.js';
import { chooseLanguage, textTable } from './languages.js';

const PLAY_WIDTH = 265, PLAY_HEIGHT = 490, SHEET_WIDTH = 436, SHEET_HEIGHT = 490;
// The game's keys in its own order, and the commands of its record.
const KEYS = { left: 0, right: 1, up: 2, down: 3, gas: 4, next_row: 5, item1: 6, item2: 7, item3: 8 };
const COMMAND = { menu_start: 0, menu_pause: 1, menu_stop: 2, panel_down: 3, panel_up: 4 };
const MENU_CHANGE = ['game_started', 'game_ended', 'paused', 'resumed'];
const SOUND_NAMES = ['CLICK', 'GAS', 'EXPANSION', 'PAN', 'PAN2', 'COMPLETE', 'ITEMGET', 'ITEM', 'COUNTDOWN', 'TIMELIMIT',
    'GASGAGE', 'ALERT', 'GAMEOVER'];
// A key as the desktop's Qt numbers it, which the player's bindings in Korvane.ini name: a
// character key by its character (a letter's capital), the others by their place.
const QT_KEY_OF_CODE = {
    Escape: 0x01000000, Tab: 0x01000001, Backspace: 0x01000003, Enter: 0x01000004, NumpadEnter: 0x01000005,
    Insert: 0x01000006, Delete: 0x01000007, Pause: 0x01000008, Home: 0x01000010, End: 0x01000011,
    ArrowLeft: 0x01000012, ArrowUp: 0x01000013, ArrowRight: 0x01000014, ArrowDown: 0x01000015, PageUp: 0x01000016,
    PageDown: 0x01000017, ShiftLeft: 0x01000020, ShiftRight: 0x01000020, ControlLeft: 0x01000021,
    ControlRight: 0x01000021, MetaLeft: 0x01000022, MetaRight: 0x01000022, AltLeft: 0x01000023, AltRight: 0x01001103,
    CapsLock: 0x01000024, NumLock: 0x01000025, ScrollLock: 0x01000026, ContextMenu: 0x01000055, Space: 0x20,
};
function qtKey(event) {
    if (QT_KEY_OF_CODE[event.code] !== undefined) return QT_KEY_OF_CODE[event.code];
    const f = /^F(\d+)$/.exec(event.code);
    if (f) return 0x01000030 + Number(f[1]) - 1;
    if ([...event.key].length === 1) return event.key.toUpperCase().codePointAt(0);
    return 0x01FFFFFF;  // a key Qt does not know
}

const canvas = document.getElementById('play');
const context = canvas.getContext('2d');
const picture = context.createImageData(PLAY_WIDTH, PLAY_HEIGHT);
const menus = { start_enabled: true, pause_enabled: false, pause_checked: false, stop_enabled: false };
const events = [];  // what the page heard since the last frame, delivered as the frame's first step
let game, memory, sound = null, soundOn = true;

// The page speaks the browser's first language that the game has; texts come from the same
// translation file as the desktop's, keyed by the design's own Japanese.
const language = chooseLanguage(navigator.languages ?? [navigator.language]);
let texts = {};
const translate = (contextName, source) => (language === 'en' && texts[contextName]?.[source]) || source;
const shownText = text => text.replace(/\(&.\)/, '').replace('&', '');

// The game's pixels, 0x00RRGGBB, from `first` to before `end`, into a canvas's RGBA.
function putPixels(pixels, rgba, first, end) {
    for (let i = first; i < end; ++i) {
        const pixel = pixels[i];
        rgba[4 * i] = pixel >>> 16 & 0xFF;
        rgba[4 * i + 1] = pixel >>> 8 & 0xFF;
        rgba[4 * i + 2] = pixel & 0xFF;
        rgba[4 * i + 3] = 0xFF;
    }
}

const machine = {
    clock_ms: () => Math.floor(performance.now()) >>> 0,
    deliver_events() {
        for (const deliver of events.splice(0)) deliver();
    },
    play_sound: index => sound?.play(index),
    present(top, bottom) {
        const frame = new Uint32Array(memory.buffer, game.korvane_frame(), PLAY_WIDTH * PLAY_HEIGHT);
        putPixels(frame, picture.data, top * PLAY_WIDTH, bottom * PLAY_WIDTH);
        context.putImageData(picture, 0, 0, 0, top, PLAY_WIDTH, bottom - top);
        // The prints of the pictures shown, for whoever asks for them (the tests: the same as the desktop's).
        if (window.korvaneFramePrints) {
            let print = 0x811C9DC5;
            for (let i = 0; i < frame.length; ++i) print = Math.imul(print ^ frame[i], 0x01000193);
            window.korvaneFramePrints.push((print >>> 0).toString(16).padStart(8, '0'));
        }
        if (!performance.getEntriesByName('korvane-first-frame').length) performance.mark('korvane-first-frame');
    },
    menus_changed(change) {
        switch (MENU_CHANGE[change]) {
            case 'game_started': Object.assign(menus, { start_enabled: false, pause_enabled: true, stop_enabled: true }); break;
            case 'game_ended': Object.assign(menus, { start_enabled: true, pause_enabled: false, stop_enabled: false }); break;
            case 'paused': menus.pause_checked = true; break;
            case 'resumed': menus.pause_checked = false; break;
        }
        showMenus();
    },
    picture_seen: () => (document.hidden ? 0 : 1),
    // The records' named texts in the browser's storage, a byte a character; a storage that is
    // full, refused or gone keeps nothing and the game goes on.
    storage_length(name, length) {
        const text = storageGet(textAt(name, length));
        return text === null ? -1 : text.length;
    },
    storage_read(name, length, into) {
        const text = storageGet(textAt(name, length));
        const bytes = new Uint8Array(memory.buffer, into, text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    },
    storage_write(name, length, from, size) {
        const bytes = new Uint8Array(memory.buffer, from, size);
        let text = '';
        for (let i = 0; i < size; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
        try {
            localStorage.setItem(STORAGE_PREFIX + textAt(name, length), text);
            return 1;
        } catch {
            return 0;
        }
    },
    storage_remove(name, length) {
        try { localStorage.removeItem(STORAGE_PREFIX + textAt(name, length)); } catch { /* nothing kept anyway */ }
    },
};

const STORAGE_PREFIX = 'korvane:';
const textAt = (pointer, length) => new TextDecoder().decode(new Uint8Array(memory.buffer, pointer, length));
function storageGet(name) {
    try {
        return localStorage.getItem(STORAGE_PREFIX + name);
    } catch {
        return null;  // storage refused: nothing kept
    }
}

// Bytes for the module's input; the place they went, for the export called next.
function putInput(bytes) {
    const place = game.korvane_input(bytes.length);  // may grow the memory: its buffer after it
    new Uint8Array(memory.buffer, place, bytes.length).set(bytes);
    return bytes.length;
}
const textFromOutput = length => textAt(game.korvane_output(), length);

function showNotice(text) {
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(showNotice.timer);
    showNotice.timer = setTimeout(() => { notice.hidden = true; }, 8000);
}

// The best ten as the module tells it: each place's game, and whether its replay is kept.
function bestTen() {
    const length = game.korvane_best_ten();
    return (length ? textFromOutput(length).split('\n').filter(Boolean) : []).map(line => {
        const [score, balloons, most, date, name, kept] = line.split('\t');
        return { score, balloons, most, date, name, kept: kept === '1' };
    });
}

// After a frame: a best-ten place to name, a loss of the records to say.
function afterStep() {
    const place = game.korvane_new_place();
    if (place >= 0) setTimeout(() => {
        const entered = bestTen()[place].name;  // the name it went in under
        const name = prompt(translate('BestTenDialog', 'ベスト10入りです。名前を入力してください:'), entered) ?? '';
        game.korvane_name_given(place, putInput(new TextEncoder().encode(name)));
    });
    const lost = game.korvane_loss();
    if (lost) showNotice(translate('MainWindow', 'この%1は保存できません。理由はターミナルに出ています。').replace('%1', textFromOutput(lost)));
}

// One voice a sound, as on the desktop: a sound asked for while it plays plays on. The audio
// starts at the player's first key, click or tap, as browsers ask.
class Sounds {
    constructor(volume) {
        this.audio = new AudioContext();
        this.gain = this.audio.createGain();
        this.gain.connect(this.audio.destination);
        this.setVolume(volume);
        this.buffers = [];
        this.playing = new Set();
        SOUND_NAMES.forEach((name, index) =>
            fetch(`WAVE/${name}.wav`).then(r => r.arrayBuffer()).then(b => this.audio.decodeAudioData(b))
                .then(buffer => { this.buffers[index] = buffer; }).catch(() => {}));
    }
    play(index) {
        const buffer = this.buffers[index];
        if (!buffer || this.playing.has(index)) return;
        const voice = this.audio.createBufferSource();
        voice.buffer = buffer;
        voice.connect(this.gain);
        voice.onended = () => this.playing.delete(index);
        this.playing.add(index);
        voice.start();
    }
    setVolume(percent) { this.gain.gain.value = percent / 100; }
}
function wakeSound() {
    prepareSound();
    if (sound.audio.state === 'suspended') sound.audio.resume();
}
// Made (suspended, as browsers keep it until a key or a tap) right after a frame, so that the
// twenty milliseconds it takes fall between two frames rather than into one.
function prepareSound() {
    if (!sound) sound = new Sounds(game.korvane_volume(-1));
}

function command(name, x = 0, y = 0) { events.push(() => game.korvane_command(COMMAND[name], x, y)); }

// The watcher's controls: P or Space pauses, + and - change the speed, Escape ends.
const WATCH_CONTROL = { pause: 1, faster: 2, slower: 3, end: 4, hold: 5 };
function watchControl(control) {
    const length = game.korvane_watch_control(control);
    const caption = document.getElementById('caption');
    caption.hidden = length <= 0;
    if (length > 0) caption.textContent = textFromOutput(length);
    return length >= 0;
}
const watching = () => !document.getElementById('caption').hidden;
// The score of the replay watched once its game is over; -1 while it plays, -2 with none.
window.korvaneWatchedScore = () => game.korvane_watched_score();
// How the frames kept to their times: frames run, those more than 5 ms late, the latest in ms.
window.korvaneFrameTiming = () => ({ frames: game.korvane_frame_timing(0), late: game.korvane_frame_timing(1),
    latest: game.korvane_frame_timing(2) });
function startWatching(refusalLength) {
    if (refusalLength) return showNotice(textFromOutput(refusalLength));
    watchControl(0);
    showMenus();
}
async function watchFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    startWatching(game.korvane_watch_file(putInput(bytes)));
}

const actions = {
    start: () => command('menu_start'),
    pause: () => (watching() ? watchControl(WATCH_CONTROL.pause) : command('menu_pause')),
    stop: () => (watching() ? watchControl(WATCH_CONTROL.end) : command('menu_stop')),
    watch_last: () => startWatching(game.korvane_watch_last_game()),
    open_replay: () => document.getElementById('replay-file').click(),
    save_last: () => saveReplay(-1),
    pause_when_inactive: () => game.korvane_pause_when_inactive(game.korvane_pause_when_inactive(-1) ? 0 : 1),
    colour_marks: () => events.push(() => game.korvane_colour_marks(game.korvane_colour_marks(-1) ? 0 : 1)),
    volume: value => {
        game.korvane_volume(Number(value));
        sound?.setVolume(Number(value));
    },
    scale: value => {
        game.korvane_scale(Number(value));
        fitCanvas();
    },
    full_screen: () => (document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen()).catch(() => {}),
    about: () => document.getElementById('about').showModal(),
    keys: () => showKeys(),
    best_ten: () => showBestTen(),
    how_to_play: () => showHowToPlay(),
    sound: () => {
        soundOn = !soundOn;
        events.push(() => game.korvane_sound_switch(soundOn ? 1 : 0));
        showMenus();
    },
};

// One of How to Play's pictures as the game cuts it from the sheet: 0 the item balloon, 1 the
// screen; on a canvas of its own.
function howToPlayPicture(which) {
    const at = game.korvane_how_to_play_picture(which) / 4;
    const [width, height] = new Uint32Array(memory.buffer, at * 4, 2);
    const canvas = Object.assign(document.createElement('canvas'), { width, height });
    const drawing = canvas.getContext('2d');
    const image = drawing.createImageData(width, height);
    putPixels(new Uint32Array(memory.buffer, (at + 2) * 4, width * height), image.data, 0, width * height);
    drawing.putImageData(image, 0, 0);
    return canvas;
}

// The screen's picture with a number beside each part, as the desktop marks them.
function numberedScreenPicture() {
    const canvas = howToPlayPicture(1);
    const drawing = canvas.getContext('2d');
    const marks = new Int32Array(memory.buffer, game.korvane_screen_part_marks(), 2 * game.korvane_screen_part_count() + 1);
    const size = marks[marks.length - 1];
    drawing.font = 'bold 11px sans-serif';
    drawing.textAlign = 'center';
    drawing.textBaseline = 'middle';
    for (let part = 0; part < marks.length >> 1; ++part) {
        const [x, y] = [marks[2 * part] + size / 2, marks[2 * part + 1] + size / 2];
        drawing.beginPath();
        drawing.arc(x, y, size / 2 - 0.5, 0, 2 * Math.PI);
        drawing.fillStyle = 'rgb(255, 255, 160)';
        drawing.fill();
        drawing.strokeStyle = 'black';
        drawing.stroke();
        drawing.fillStyle = 'black';
        drawing.fillText(String(part + 1), x, y + 0.5);
    }
    return canvas;
}

// How to Play, on three pages as on the desktop: how to start and the keys as bound, the rules
// with the item balloon's picture, and the parts of the screen beside its picture. The texts are
// the game's own rich text, from its translation file.
function showHowToPlay() {
    const dialog = document.getElementById('rules');
    const part = n => textFromOutput(game.korvane_how_to_play(n));
    const page = dialog.querySelector('.page');
    const show = (n, tab) => {
        page.innerHTML = part(n);
        page.querySelectorAll('img[src="item-balloon"]').forEach(img => { img.src = howToPlayPicture(0).toDataURL(); });
        if (n === 2) {
            const beside = Object.assign(document.createElement('div'), { className: 'screen-parts' });
            beside.append(numberedScreenPicture(), ...page.childNodes);
            page.replaceChildren(beside);
        }
        page.scrollTop = 0;
        dialog.querySelectorAll('.tabs button').forEach(b => b.setAttribute('aria-selected', String(b === tab)));
    };
    const tabs = [[0, part(3)], [1, part(4)], [2, part(5)]].map(([n, name]) => {
        const tab = Object.assign(document.createElement('button'), { type: 'button', textContent: name });
        tab.addEventListener('click', () => show(n, tab));
        return tab;
    });
    dialog.querySelector('.tabs').replaceChildren(...tabs);
    dialog.querySelector('.close').textContent = part(6);
    show(0, tabs[0]);
    dialog.showModal();
}

// A kept game, -1 the last one or a best-ten place, as a download under the desktop's name for it.
function saveReplay(place) {
    const length = game.korvane_save_replay(place);
    if (length < 0) return showNotice(textFromOutput(-length));
    if (length === 0) return;
    const output = new Uint8Array(memory.buffer, game.korvane_output(), length);
    const end = output.indexOf(0);
    const link = document.createElement('a');
    link.download = new TextDecoder().decode(output.subarray(0, end));
    link.href = URL.createObjectURL(new Blob([output.slice(end + 1)], { type: 'application/x-korvane-replay' }));
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// The best ten: a place whose game is kept has a Watch button while no game is in play, and a
// Save button.
function showBestTen() {
    const dialog = document.getElementById('best');
    const headings = ['名前', '得点', '風船', '最多同時', '日付'].map(t => translate('BestTenDialog', t));
    dialog.querySelector('h2').textContent = translate('BestTenDialog', 'ベスト10');
    dialog.querySelector('.close').textContent = translate('BestTenDialog', '閉じる');
    dialog.querySelector('thead tr').replaceChildren(...[...headings, ''].map(text => Object.assign(document.createElement('th'), { textContent: text })));
    const rows = bestTen().map(({ score, balloons, most, date, name, kept }, place) => {
        const row = document.createElement('tr');
        for (const text of [name, score, balloons, most, date]) row.append(Object.assign(document.createElement('td'), { textContent: text }));
        const cell = document.createElement('td');
        if (kept && menus.start_enabled && !watching()) {
            const watch = Object.assign(document.createElement('button'), { type: 'button', textContent: translate('BestTenDialog', '見る') });
            watch.addEventListener('click', () => {
                dialog.close();
                startWatching(game.korvane_watch_best(place));
            });
            cell.append(watch);
        }
        if (kept) {
            const save = Object.assign(document.createElement('button'), { type: 'button', textContent: shownText(translate('BestTenDialog', '保存…')) });
            save.addEventListener('click', () => saveReplay(place));
            cell.append(save);
        }
        row.append(cell);
        return row;
    });
    dialog.querySelector('tbody').replaceChildren(...rows);
    dialog.showModal();
}

// The Keys dialog: a button per action shows its key; a click on it, then a key, binds that
// key, or says why not and listens on. Escape keeps the old one.
const ACTIONS = 10;  // the game's nine keys, then pause
let choosingKey = null;
function showKeys() {
    const dialog = document.getElementById('keys');
    const list = dialog.querySelector('.actions');
    list.replaceChildren();
    for (let action = 0; action < ACTIONS; ++action) {
        const label = document.createElement('span');
        label.textContent = textFromOutput(game.korvane_action_name(action));
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = textFromOutput(game.korvane_action_key(action));
        button.addEventListener('click', () => {
            choosingKey = { action, button };
            button.textContent = '…';
        });
        list.append(label, button);
    }
    dialog.querySelector('.message').textContent = '';
    dialog.showModal();
}
function chooseKey(event) {
    event.preventDefault();
    event.stopPropagation();
    const { action, button } = choosingKey;
    const message = document.querySelector('#keys .message');
    if (event.code !== 'Escape') {
        const name = new TextEncoder().encode(event.key === ' ' ? 'Space' : event.key);
        const refused = game.korvane_bind(action, qtKey(event), putInput(name));
        if (refused) return void (message.textContent = textFromOutput(refused));
    }
    message.textContent = '';
    button.textContent = textFromOutput(game.korvane_action_key(action));
    choosingKey = null;
}

function showMenus() {
    const item = name => document.querySelector(`[data-action="${name}"]`);
    const check = (element, on) => element.setAttribute('aria-checked', String(Boolean(on)));
    const idle = menus.start_enabled && !watching();
    item('watch_last').disabled = !idle || !game.korvane_last_game_kept();
    item('open_replay').disabled = !idle;
    item('save_last').disabled = !game.korvane_last_game_kept();
    check(item('pause_when_inactive'), game.korvane_pause_when_inactive(-1));
    check(item('colour_marks'), game.korvane_colour_marks(-1));
    for (const element of document.querySelectorAll('[data-action="volume"]')) check(element, Number(element.dataset.value) === game.korvane_volume(-1));
    for (const element of document.querySelectorAll('[data-action="scale"]')) check(element, Number(element.dataset.value) === shownScale);
    check(item('full_screen'), document.fullscreenElement);
    item('start').disabled = !menus.start_enabled || watching();
    item('pause').disabled = !menus.pause_enabled;
    item('stop').disabled = !menus.stop_enabled;
    item('pause').classList.add('check');
    item('pause').setAttribute('aria-checked', String(menus.pause_checked));
    item('sound').setAttribute('aria-checked', String(soundOn));
}

function setUpMenus() {
    for (const element of document.querySelectorAll('[data-text]'))
        element.textContent = shownText(translate('MainWindow', element.dataset.text));
    document.querySelector('#about p').textContent = translate('AboutBox', 'ﾊﾞｰｼﾞｮﾝ情報') + ': Korvane v1.01';
    document.querySelector('#keys h2').textContent = shownText(translate('MainWindow', 'ｷｰ設定(&K)'));
    document.getElementById('keys').addEventListener('close', () => { choosingKey = null; });
    document.documentElement.lang = language;
    for (const menu of document.querySelectorAll('.menu')) {
        menu.querySelector('.menu-title').addEventListener('click', event => {
            event.stopPropagation();
            const open = menu.classList.contains('open');
            document.querySelectorAll('.menu.open').forEach(m => m.classList.remove('open'));
            if (!open) menu.classList.add('open');
        });
    }
    for (const element of document.querySelectorAll('[data-action]'))
        element.addEventListener('click', () => {
            document.querySelectorAll('.menu.open').forEach(m => m.classList.remove('open'));
            actions[element.dataset.action](element.dataset.value);
            showMenus();
        });
    document.getElementById('replay-file').addEventListener('change', event => {
        if (event.target.files[0]) watchFile(event.target.files[0]);
        event.target.value = '';
    });
    // A replay file dropped on the page plays as one opened from the menu.
    addEventListener('dragover', event => {
        event.preventDefault();
        document.body.classList.add('dropping');
    });
    addEventListener('dragleave', () => document.body.classList.remove('dropping'));
    addEventListener('drop', event => {
        event.preventDefault();
        document.body.classList.remove('dropping');
        const file = event.dataTransfer.files[0];
        if (file && menus.start_enabled && !watching()) watchFile(file);
    });
    document.addEventListener('fullscreenchange', () => {
        fitCanvas();
        showMenus();
    });
    document.addEventListener('click', () => document.querySelectorAll('.menu.open').forEach(m => m.classList.remove('open')));
    showMenus();
}

function setUpInput() {
    addEventListener('keydown', event => {
        wakeSound();
        if (watching()) {
            const control = { KeyP: WATCH_CONTROL.pause, Space: WATCH_CONTROL.pause, Equal: WATCH_CONTROL.faster,
                NumpadAdd: WATCH_CONTROL.faster, Minus: WATCH_CONTROL.slower, NumpadSubtract: WATCH_CONTROL.slower,
                Escape: WATCH_CONTROL.end }[event.code];
            if (control) {
                event.preventDefault();
                if (!watchControl(control) || control === WATCH_CONTROL.end) showMenus();
            }
            return;
        }
        if (event.code === 'F1') {
            event.preventDefault();
            return actions.how_to_play();
        }
        if (event.code === 'F11') {
            event.preventDefault();
            return actions.full_screen();
        }
        if (event.code === 'F2' || (event.ctrlKey && event.code === 'KeyN')) {
            event.preventDefault();
            return actions.start();
        }
        if (event.code === 'Pause') {
            event.preventDefault();
            if (!event.repeat) actions.pause();
            return;
        }
        if (choosingKey) return chooseKey(event);
        if (event.ctrlKey || event.altKey || event.metaKey || event.repeat) return;
        const key = qtKey(event);
        if (!game.korvane_key_bound(key)) return;  // not the game's
        event.preventDefault();
        events.push(() => game.korvane_key_code(key, 1));
    });
    addEventListener('keyup', event => {
        const key = qtKey(event);
        events.push(() => game.korvane_key_code(key, 0));
    });
    const playPoint = event => {
        const box = canvas.getBoundingClientRect();
        return [Math.floor((event.clientX - box.left) * PLAY_WIDTH / box.width),
            Math.floor((event.clientY - box.top) * PLAY_HEIGHT / box.height)];
    };
    canvas.addEventListener('pointerdown', event => {
        wakeSound();
        command('panel_down', ...playPoint(event));
    });
    canvas.addEventListener('pointerup', event => command('panel_up', ...playPoint(event)));
    // The panel explains itself under the mouse, by the design's rules.
    canvas.addEventListener('pointermove', event => {
        if (event.pointerType !== 'mouse' || watching()) return;
        const length = game.korvane_tooltip(...playPoint(event));
        canvas.title = length ? textFromOutput(length) : '';
    });
    // A tab left pauses a game in play, as the desktop's Pause When Inactive does.
    document.addEventListener('visibilitychange', () => {
        if (!document.hidden || !game.korvane_pause_when_inactive(-1)) return;
        if (watching()) return watchControl(WATCH_CONTROL.hold);  // a replay waits as a game does
        if (menus.pause_enabled && !menus.pause_checked) actions.pause();
    });
}

// On a touch screen: a pad for the cursor, gas, the next row, the three items and pause beside
// the play area, each as large as a thumb; a tap on the play area's panel works as a click.
function setUpTouch() {
    const touch = document.getElementById('touch');
    if (!matchMedia('(pointer: coarse)').matches && !('ontouchstart' in window)) return;
    touch.hidden = false;
    for (const button of touch.querySelectorAll('.named'))
        button.textContent = textFromOutput(game.korvane_action_name(KEYS[button.dataset.key]));
    for (const button of touch.querySelectorAll('[data-key]')) {
        const key = KEYS[button.dataset.key];
        const up = () => {
            if (!button.classList.contains('held')) return;
            button.classList.remove('held');
            events.push(() => game.korvane_key(key, 0));
        };
        button.addEventListener('pointerdown', event => {
            event.preventDefault();
            wakeSound();
            button.setPointerCapture(event.pointerId);
            button.classList.add('held');
            events.push(() => game.korvane_key(key, 1));
        });
        for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(end, up);
    }
    touch.querySelector('[data-touch="pause"]').addEventListener('pointerdown', event => {
        event.preventDefault();
        wakeSound();
        menus.start_enabled ? actions.start() : actions.pause();
    });
}

// Pads plugged in at any time, by the desktop's map of their buttons (the standard layout): the
// D-pad and the left stick steer, A gives gas, B calls the next row, X, Y and the right shoulder
// use the items; Start presses Pause and Back presses Start.
const PAD_BUTTON_KEYS = [[14, KEYS.left], [15, KEYS.right], [12, KEYS.up], [13, KEYS.down], [0, KEYS.gas],
    [1, KEYS.next_row], [2, KEYS.item1], [3, KEYS.item2], [5, KEYS.item3]];
const STICK_DEAD_ZONE = 0.5;  // half the stick's travel
const padsHeld = new Map();  // a pad's index: the game keys it holds, and its Start and Back
function pollPads() {
    for (const pad of navigator.getGamepads?.() ?? []) {
        if (!pad) continue;
        const pressed = i => pad.buttons[i]?.pressed;
        const keys = new Set(PAD_BUTTON_KEYS.filter(([button]) => pressed(button)).map(([, key]) => key));
        if (pad.axes[0] < -STICK_DEAD_ZONE) keys.add(KEYS.left);
        if (pad.axes[0] > STICK_DEAD_ZONE) keys.add(KEYS.right);
        if (pad.axes[1] < -STICK_DEAD_ZONE) keys.add(KEYS.up);
        if (pad.axes[1] > STICK_DEAD_ZONE) keys.add(KEYS.down);
        const before = padsHeld.get(pad.index) ?? { keys: new Set(), start: false, back: false };
        for (const key of keys) if (!before.keys.has(key)) events.push(() => game.korvane_key(key, 1));
        for (const key of before.keys) if (!keys.has(key)) events.push(() => game.korvane_key(key, 0));
        if (pressed(9) && !before.start) watching() ? watchControl(WATCH_CONTROL.pause) : actions.pause();
        if (pressed(8) && !before.back && !watching()) actions.start();
        padsHeld.set(pad.index, { keys, start: pressed(9), back: pressed(8) });
    }
}
addEventListener('gamepaddisconnected', event => {
    for (const key of padsHeld.get(event.gamepad.index)?.keys ?? []) events.push(() => game.korvane_key(key, 0));
    padsHeld.delete(event.gamepad.index);
});

// The chosen whole scale where it fits, else the largest that fits, pixel-exact; Fit, full
// screen and a window too small for x1 fill the room, sharp at the whole scale, then smoothed.
const FIT = 5;
let shownScale = 1;
function fitCanvas() {
    const main = canvas.parentElement;
    const room = Math.min(main.clientWidth / PLAY_WIDTH, main.clientHeight / PLAY_HEIGHT);
    const chosen = game.korvane_scale(-1);
    const fits = Math.max(1, Math.floor(room));
    const fill = chosen === FIT || document.fullscreenElement || room < 1;
    const scale = fill ? room : Math.min(chosen || fits, fits);
    shownScale = chosen === FIT ? FIT : Math.round(scale);
    canvas.style.width = `${PLAY_WIDTH * scale}px`;
    canvas.style.height = `${PLAY_HEIGHT * scale}px`;
    canvas.classList.toggle('smooth', scale !== Math.floor(scale));
}

async function loadSheet() {
    const bitmap = await createImageBitmap(await (await fetch('sprites.png')).blob());
    const scratch = new OffscreenCanvas(SHEET_WIDTH, SHEET_HEIGHT).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const rgba = scratch.getImageData(0, 0, SHEET_WIDTH, SHEET_HEIGHT).data;
    const place = game.korvane_sheet();  // may grow the memory: its buffer after it
    const sheet = new Uint32Array(memory.buffer, place, SHEET_WIDTH * SHEET_HEIGHT);
    for (let i = 0; i < sheet.length; ++i) sheet[i] = rgba[4 * i] << 16 | rgba[4 * i + 1] << 8 | rgba[4 * i + 2];
}

async function start() {
    const [module, textFile] = await Promise.all([
        WebAssembly.instantiateStreaming(fetch('korvane.wasm'), {
            wasi_snapshot_preview1: wasiImports(() => memory),
            korvane: machine,
        }),
        fetch('texts.json').then(r => r.json()),
    ]);
    texts = textFile;
    game = module.instance.exports;
    memory = game.memory;
    game._initialize();
    if (language === 'en') game.korvane_use_texts(putInput(textTable(texts)));
    await loadSheet();
    game.korvane_start(putInput(new Uint8Array(0)));
    soundOn = game.korvane_sound_on() === 1;
    setUpMenus();
    setUpInput();
    setUpTouch();
    fitCanvas();
    addEventListener('resize', fitCanvas);
    // Each step when its frame is due, to the millisecond: an animation frame comes only every
    // sixteen or so, and a frame would wait for it.
    const tick = () => {
        pollPads();
        const due = game.korvane_step(machine.clock_ms());
        afterStep();
        setTimeout(tick, Math.max(0, (due - machine.clock_ms()) | 0));
    };
    tick();
    setTimeout(prepareSound);
    document.body.dataset.ready = 'true';  // for the tests: the first frame is on its way
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
