#include "shell/command_line.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <string_view>

#include <langinfo.h>

#include "shell/about_box.h"
#include "shell/translation.h"

namespace {
void print(FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }

QString usage() {
    return QCoreApplication::translate("CommandLine",
                                       "使い方: korvane [--help] [--version]\n"
                                       "風船パズルゲーム Korvane を起動します。遊び方はゲームの"
                                       "「ｵﾌﾟｼｮﾝ → 遊び方」(F1) と man korvane にあります。\n"
                                       "\n"
                                       "  -h, --help     この説明を表示して終了する\n"
                                       "      --version  バージョンを表示して終了する\n");
}
}  // namespace

CommandLineRequest read_command_line(const std::vector<std::string>& words, std::string* unknown) {
    CommandLineRequest request = CommandLineRequest::play;
    for (const std::string& word : words) {
        if (word == "-h" || word == "--help") {
            request = CommandLineRequest::help;
        } else if (word == "--version") {
            if (request == CommandLineRequest::play) request = CommandLineRequest::version;
        } else {
            if (unknown) *unknown = word;
            return CommandLineRequest::unknown;
        }
    }
    return request;
}

int answer_command_line(int argc, char** argv) {
    std::string unknown;
    const auto request = read_command_line(std::vector<std::string>(argv + 1, argv + argc), &unknown);
    int app_argc = 1;
    const QCoreApplication app(app_argc, argv);  // for the translations alone: no display is needed
    // A terminal that cannot show UTF-8 gets the English texts, which are ASCII.
    const bool utf8_terminal = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    install_translation(utf8_terminal ? choose_language(QLocale::system().uiLanguages()) : Language::english);
    switch (request) {
        case CommandLineRequest::help: print(stdout, usage()); return 0;
        case CommandLineRequest::version:
            print(stdout, QString("Korvane %1.%2.%3\n").arg(version_major).arg(version_minor).arg(version_revision));
            return 0;
        case CommandLineRequest::unknown:
            print(stderr, QCoreApplication::translate("CommandLine", "korvane: 不明なオプション「%1」\n")
                              .arg(QString::fromStdString(unknown)));
            print(stderr, usage());
            return 2;
        case CommandLineRequest::play: break;
    }
    return 0;
}
