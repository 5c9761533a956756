#include "shell/command_line.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <string_view>

#include <langinfo.h>

#include "core/utf8.h"
#include "files/desktop_storage.h"
#include "game/replay.h"
#include "records/replay_store.h"
#include "records/verify.h"
#include "shell/about_box.h"
#include "shell/translation.h"

namespace {
void print(FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }

QString usage() {
    return QCoreApplication::translate(
        "CommandLine",
        "使い方: korvane [--help] [--version] [--replay ファイル] [--verify ファイル]\n"
        "風船パズルゲーム Korvane を起動します。遊び方はゲームの"
        "「ｵﾌﾟｼｮﾝ → 遊び方」(F1) と man korvane にあります。\n"
        "\n"
        "  -h, --help             この説明を表示して終了する\n"
        "      --version          バージョンを表示して終了する\n"
        "      --replay ファイル  リプレイを開いてウィンドウで再生する\n"
        "      --verify ファイル  リプレイを画面なしで再生し、結果が記録どおりか確かめる\n"
        "                         (0: 記録どおり、1: 違う、2: 読めない)。確かめるのは、\n"
        "                         この入力と記録された時計の読みでこのゲームになること\n"
        "                         で、運が選ばれていないことまでは確かめられません\n");
}

// Plays the file with no window as fast as the machine goes: 0 when it ends as it says, 1 when
// it does not, 2 when it cannot be read.
int verify(const std::string& path) {
    DesktopStorage files{{}};
    VerifyOutput said;
    const int status = verify_replay(files, path, said);
    std::fputs(said.out.c_str(), stdout);
    std::fputs(said.err.c_str(), stderr);
    return status;
}
}  // namespace

CommandLine read_command_line(const std::vector<std::string>& words) {
    CommandLine command;
    auto unknown = [](const std::string& word) { return CommandLine{CommandLineRequest::unknown, word}; };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "-h" || word == "--help") {
            command = {CommandLineRequest::help, {}};
        } else if (word == "--version") {
            if (command.request == CommandLineRequest::play) command.request = CommandLineRequest::version;
        } else if (word == "--replay" || word == "--verify") {
            // One file, and nothing else to do besides.
            if (command.request != CommandLineRequest::play) return unknown(word);
            if (i + 1 == words.size()) return CommandLine{CommandLineRequest::missing_file, word};
            command = {word == "--replay" ? CommandLineRequest::replay : CommandLineRequest::verify, words[++i]};
        } else if (!word.empty() && !word.starts_with('-') && command.request == CommandLineRequest::play) {
            command = {CommandLineRequest::replay, word};  // a replay opened from a file manager
        } else {
            return unknown(word);
        }
    }
    return command;
}

int answer_command_line(const CommandLine& command, char* program) {
    int app_argc = 1;
    const QCoreApplication app(app_argc, &program);  // for the translations alone: no display is needed
    // A terminal that cannot show UTF-8 gets the English texts, which are ASCII.
    const bool utf8_terminal = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    install_translation(utf8_terminal ? choose_language(QLocale::system().uiLanguages()) : Language::english);
    switch (command.request) {
        case CommandLineRequest::help: print(stdout, usage()); return 0;
        case CommandLineRequest::version:
            print(stdout, QString("Korvane %1\n").arg(QString::fromStdString(game_version())));
            return 0;
        case CommandLineRequest::verify: return verify(command.word);
        case CommandLineRequest::unknown:
            print(stderr, QCoreApplication::translate("CommandLine", "korvane: 不明なオプション「%1」\n")
                              .arg(QString::fromStdString(shown_on_terminal(command.word))));
            print(stderr, usage());
            return 2;
        case CommandLineRequest::missing_file:
            print(stderr, QCoreApplication::translate("CommandLine", "korvane: %1 にはファイルを指定してください\n")
                              .arg(command.word.c_str()));
            print(stderr, usage());
            return 2;
        case CommandLineRequest::play:
        case CommandLineRequest::replay: break;
    }
    return 0;
}
