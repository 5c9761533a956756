// The page's texts from the desktop's own translation file: for each context of the game, each
// source text (the design's Japanese) with its English. Run by the build:
//     node make_texts.mjs src/shell/translations/korvane_en.ts build-web/site/texts.json
import { readFileSync, writeFileSync } from 'node:fs';

const unescape = text => text.replace(/&(lt|gt|quot|apos|amp|#(\d+)|#x([0-9a-fA-F]+));/g, (all, name, dec, hex) =>
    dec ? String.fromCodePoint(Number(dec)) : hex ? String.fromCodePoint(parseInt(hex, 16))
        : { lt: '<', gt: '>', quot: '"', apos: "'", amp: '&' }[name]);

const [source, target] = process.argv.slice(2);
const ts = readFileSync(source, 'utf8');
const texts = {};
for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescape(context.match(/<name>([\s\S]*?)<\/name>/)[1]);
    const messages = texts[name] ??= {};
    for (const [, message] of context.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
        const from = message.match(/<source>([\s\S]*?)<\/source>/);
        const to = message.match(/<translation>([\s\S]*?)<\/translation>/);
        if (from && to) messages[unescape(from[1])] = unescape(to[1]);
    }
}
writeFileSync(target, JSON.stringify(texts));
