// The game speaks its own Japanese, and English to everyone else: the first of the player's
// languages that the game has, as the desktop chooses (C and POSIX keep the game's own texts).
export function chooseLanguage(languages) {
    for (const named of languages) {
        const language = named.split(/[.@]/)[0];  // "C.UTF-8" is C, "ja_JP.UTF-8" Japanese
        if (language === 'C' || language === 'POSIX' || language.startsWith('ja')) return 'ja';
        if (language.startsWith('en')) return 'en';
    }
    return 'en';
}

// The table the module takes: "CONTEXT\0SOURCE\0TRANSLATION\0" for every text translated.
export function textTable(texts) {
    let table = '';
    for (const [context, messages] of Object.entries(texts))
        for (const [source, translation] of Object.entries(messages)) table += `${context}\0${source}\0${translation}\0`;
    return new TextEncoder().encode(table);
}
