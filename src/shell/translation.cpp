#include "shell/translation.h"

#include <cstdio>

#include <QCoreApplication>
#include <QTranslator>

#include "records/words.h"

Language choose_language(const QStringList& ui_languages) {
    for (const QString& language : ui_languages) {
        if (language == "C" || language == "POSIX" || language.startsWith("ja")) return Language::japanese;
        if (language.startsWith("en")) return Language::english;
    }
    return Language::english;
}

void use_qt_translations() {
    words::set_translator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

void install_translation(Language language) {
    use_qt_translations();
    if (language == Language::japanese) return;
    static QTranslator english;  // lives as long as the application's texts need it
    if (english.load(":/i18n/korvane_en.qm")) QCoreApplication::installTranslator(&english);
}

void say(const QString& line) { say(std::string_view(line.toStdString())); }
