#pragma once
// The game speaks its own Japanese, and English to everyone else. The player's languages come
// from the environment as in every Qt program (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#include <QString>
#include <QStringList>
#include <string_view>

enum class Language { japanese, english };

// The first of the player's languages that the game has; the C and POSIX locales, which choose
// no language, keep the game's own texts, and any other language gets English.
Language choose_language(const QStringList& ui_languages);

// The records' texts (records/words.h) through the application's translators.
void use_qt_translations();

// Installs the English texts into the application when the player's languages ask for them.
void install_translation(Language language);

// A line on the terminal (standard error), in UTF-8.
void say(const QString& line);
