/*
 * Loads a replay, plays it again and compares the outcome with the result stored in the file. A
 * load that fails puts its refusal in err and stops there; otherwise the replayed result, the
 * verdict and any reason for a mismatch gather in out. Nothing is printed here, the caller gets
 * the texts and the exit code.
 */
#include "records/verify.h"

#include <cstdio>

#include "core/utf8.h"
#include "game/replay.h"
#include "records/replay_store.h"
#include "records/unicode.h"
#include "records/words.h"

namespace {
std::string result_line(const GameResult& r) {
    return with_args(
        words::translate("CommandLine", "得点 %1、風船 %2、最多同時 %3、フレーム %4"),
        {std::to_string(r.score), std::to_string(r.balloons), std::to_string(r.fly_max), std::to_string(r.frames)});
}

std::string escape(const char* format, uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, format, unsigned(code));
    return text;
}
}  // namespace

std::string shown_on_terminal(std::string_view bytes) {
    std::string shown;
    for (size_t i = 0; i < bytes.size();) {
        const auto c = utf8_char_at(bytes, i);
        if (!c) {
            shown += escape("\\x%02x", uint8_t(bytes[i]));  // no character starts here
            ++i;
            continue;
        }
        // Doubling a real backslash keeps it apart from the escapes: ESC becomes \x1b, while those
        // four characters typed out become \\x1b.
        if (c->code == '\\') shown += "\\\\";
        else if (is_control(c->code) || is_format(c->code) || c->code == 0x2028 || c->code == 0x2029)
            shown += escape(c->code < 0x80 ? "\\x%02x" : "\\u%04x", c->code);
        else shown += bytes.substr(i, c->length);
        i += c->length;
    }
    return shown;
}

int verify_replay(Storage& storage, const std::string& path, VerifyOutput& said) {
    ReplayLoad load = load_replay(storage, path);
    if (!load.file) {
        said.err += "korvane: " + shown_on_terminal(path) + ": " + load.refusal + "\n";
        return 2;
    }
    // Copied before the record is moved into the replay below, since it is compared and shown
    // afterwards.
    const GameResult told = load.file->record.result;
    ReplayFailure why = ReplayFailure::none;
    const std::optional<GameResult> played = replay_unseen(std::move(load.file->record), &why);
    if (played) said.out += with_args(words::translate("CommandLine", "再生: %1\n"), {result_line(*played)});
    // An empty played never equals told, so a replay that gave no result goes on to the reasons
    // below.
    if (played == told) {
        said.out += words::translate("CommandLine", "記録どおりです。\n");
        return 0;
    }
    if (why == ReplayFailure::impossible_clock)
        said.out +=
            words::translate("CommandLine", "再生: 記録の時計の読みは、実際のゲームでは起こりえないものです。\n");
    else if (!played) said.out += words::translate("CommandLine", "再生: 記録の終わりまでにゲームが終わりません。\n");
    said.out +=
        with_args(words::translate("CommandLine", "ファイルの記録: %1\n記録と違います。\n"), {result_line(told)});
    return 1;
}
