#include "shell/translation.h"

#include <cstdio>

#include <QCoreApplication>
#include <QTranslator>

#include "game/panel_texts.h"
#include "records/words.h"

namespace {
QString translate(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}
}  // namespace

Language choose_language(const QStringList& ui_languages) {
    for (const QString& language : ui_languages) {
        if (language == "C" || language == "POSIX" || language.startsWith("ja")) return Language::japanese;
        if (language.startsWith("en")) return Language::english;
    }
    return Language::english;
}

void install_translation(Language language) {
    words::set_translator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    if (language == Language::japanese) return;
    static QTranslator english;  // lives as long as the application's texts need it
    if (english.load(":/i18n/korvane_en.qm")) QCoreApplication::installTranslator(&english);
}

QString translated_tooltip(std::string_view tip) {
    if (tip.size() > tip_gas_before.size() + tip_gas_after.size() && tip.starts_with(tip_gas_before) &&
        tip.ends_with(tip_gas_after)) {
        const std::string_view amount =
            tip.substr(tip_gas_before.size(), tip.size() - tip_gas_before.size() - tip_gas_after.size());
        return translate("Panel", tip_gas_before) + QString::fromUtf8(amount.data(), qsizetype(amount.size())) +
               translate("Panel", tip_gas_after);
    }
    return translate("Panel", tip);
}

void say(const QString& line) { say(std::string_view(line.toStdString())); }
