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
#include "shell/about_box.h"
#include "shell/translation.h"

QString shown_on_terminal(std::string_view bytes) {
    QString shown;
    for (size_t i = 0; i < bytes.size();) {
        const auto c = utf8_char_at(bytes, i);
        if (!c) {
            shown += QString("\\x%1").arg(uint8_t(bytes[i]), 2, 16, QChar('0'));  // no character starts here
            ++i;
            continue;
        }
        const auto category = QChar::category(c->code);
        if (c->code == '\\') shown += "\\\\";
        else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                 category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            shown += QString(c->code < 0x80 ? "\\x%1" : "\\u%1")
                         .arg(uint32_t(c->code), c->code < 0x80 ? 2 : 4, 16, QChar('0'));
        else shown += QString::fromUcs4(&c->code, 1);
        i += c->length;
    }
    return shown;
}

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

QString result_line(const GameResult& r) {
    return QCoreApplication::translate("CommandLine", "得点 %1、風船 %2、最多同時 %3、フレーム %4")
        .arg(r.score)
        .arg(r.balloons)
        .arg(r.fly_max)
        .arg(r.frames);
}

// Plays the file with no window as fast as the machine goes: 0 when it ends as it says, 1 when
// it does not, 2 when it cannot be read.
int verify(const std::string& path) {
    DesktopStorage files{{}};
    ReplayLoad load = load_replay(files, path);
    if (!load.file) {
        print(stderr, QString("korvane: %1: %2\n").arg(shown_on_terminal(path), QString::fromStdString(load.refusal)));
        return 2;
    }
    const GameResult told = load.file->record.result;
    ReplayFailure why = ReplayFailure::none;
    const std::optional<GameResult> played = replay_unseen(std::move(load.file->record), &why);
    if (played) print(stdout, QCoreApplication::translate("CommandLine", "再生: %1\n").arg(result_line(*played)));
    if (played == told) {
        print(stdout, QCoreApplication::translate("CommandLine", "記録どおりです。\n"));
        return 0;
    }
    if (why == ReplayFailure::impossible_clock)
        print(stdout, QCoreApplication::translate(
                          "CommandLine", "再生: 記録の時計の読みは、実際のゲームでは起こりえないものです。\n"));
    else if (!played)
        print(stdout, QCoreApplication::translate("CommandLine", "再生: 記録の終わりまでにゲームが終わりません。\n"));
    print(stdout,
          QCoreApplication::translate("CommandLine", "ファイルの記録: %1\n記録と違います。\n").arg(result_line(told)));
    return 1;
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
                              .arg(shown_on_terminal(command.word)));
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
