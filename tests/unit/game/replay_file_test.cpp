// A game's record as a file: written and read back whole, small, and every damaged or hostile
// file refused without harm.
#include <gtest/gtest.h>

#include <string>

#include "game/replay.h"
#include "game/replay_file.h"
#include "moves_lists.h"
#include "recorded_games.h"
#include "sheet_world.h"

namespace {
ReplayFile played_file(uint32_t seed) {
    StartedWorld started(seed * 31u);
    ReplayFile file{"1.0.1", "2026-12-14", "山田 太郎 🎈", {}};
    play_recorded_games(started.w, seed, 1, 100'000, [&](GameRecord record) { file.record = std::move(record); });
    return file;
}

void expect_same(const ReplayFile& a, const ReplayFile& b) {
    EXPECT_EQ(a.game_version, b.game_version);
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.name, b.name);
    EXPECT_TRUE(a.record == b.record);
}

std::string with_byte(std::string bytes, size_t at, char value) {
    bytes[at] = value;
    return bytes;
}
}  // namespace

TEST(ReplayFile, AGameReadsBackAsItWasWritten) {
    for (uint32_t seed : {1u, 7u}) {
        const ReplayFile file = played_file(seed);
        ASSERT_GT(file.record.moves.input_count(), 10u);
        ASSERT_GT(file.record.moves.clock_count(), 10u);
        const ReplayRead read = decode_replay(encode_replay(file));
        ASSERT_TRUE(read.file);
        expect_same(*read.file, file);
        EXPECT_EQ(replay_unseen(read.file->record), file.record.result);
    }
}

// Random hands change a key every other frame, far more than a player: a ten-minute game of
// theirs is the larger bound.
TEST(ReplayFile, TenMinutesOfPlayTakeLessThan64KB) {
    size_t bytes = 0, frames = 0;
    for (uint32_t seed = 1; frames < 24'000; ++seed) {
        const ReplayFile file = played_file(seed);
        bytes += encode_replay(file).size();
        frames += file.record.result.frames;
    }
    EXPECT_LE(bytes * 24'000 / frames, 64u * 1024) << bytes << " bytes for " << frames << " frames";
}

TEST(ReplayFile, AFileOfAnotherKindVersionOrRulesIsRefusedAsSuch) {
    const std::string good = encode_replay(played_file(3));
    struct Case {
        const char* what;
        std::string bytes;
        ReplayFault fault;
    } cases[] = {
        {"an image", "\x89PNG\r\n\x1a\n" + good.substr(8), ReplayFault::not_a_replay},
        {"empty", "", ReplayFault::not_a_replay},
        {"a newer format", with_byte(good, 8, 2), ReplayFault::newer_format},
        {"other rules", with_byte(good, 10, char(replay_rules_version + 1)), ReplayFault::other_rules},
        {"over 8 MiB", good + std::string(max_replay_file_bytes, '\0'), ReplayFault::too_large},
        {"a byte more", good + '\0', ReplayFault::damaged},
        {"cut in the version", good.substr(0, 9), ReplayFault::damaged},
    };
    for (const Case& c : cases) {
        const ReplayRead read = decode_replay(c.bytes);
        EXPECT_FALSE(read.file) << c.what;
        EXPECT_EQ(read.fault, c.fault) << c.what;
    }
}

TEST(ReplayFile, FieldsNoGameCanMakeAreRefused) {
    ReplayFile file = played_file(4);
    auto refused = [](const ReplayFile& f) { return !decode_replay(encode_replay(f)).file; };
    struct Change {
        const char* what;
        void (*change)(ReplayFile&);
    } changes[] = {
        {"a terminal escape in the name", [](ReplayFile& f) { f.name = "Ann\x1b]0;owned\x07"; }},
        {"a broken UTF-8 name", [](ReplayFile& f) { f.name = "Ann\xC3"; }},
        {"a name past the bound", [](ReplayFile& f) { f.name = std::string(max_replay_text_bytes + 1, 'a'); }},
        {"a cloud drawn from off the sheet", [](ReplayFile& f) { f.record.start.clouds[2].cloud_src_top = 480; }},
        {"a gauge past full", [](ReplayFile& f) { f.record.start.gauge_gas = 101; }},
        {"a score past the cap", [](ReplayFile& f) { f.record.result.score = 10'000'000; }},
        {"an input after the end",
         [](ReplayFile& f) {
             auto inputs = inputs_of(f.record.moves);
             inputs.back().frame = f.record.result.frames + 1;
             f.record.moves = moves_of(inputs, clocks_of(f.record.moves));
         }},
        {"an input before the one before it",
         [](ReplayFile& f) {
             auto inputs = inputs_of(f.record.moves);
             inputs.push_back({inputs.back().frame - 1, RecordedInput::Kind::command, Command::repaint, 0, 0});
             f.record.moves = moves_of(inputs, clocks_of(f.record.moves));
         }},
        {"a click outside the window",
         [](ReplayFile& f) {
             auto inputs = inputs_of(f.record.moves);
             inputs.push_back({f.record.result.frames, RecordedInput::Kind::command, Command::panel_down, 265, 3});
             f.record.moves = moves_of(inputs, clocks_of(f.record.moves));
         }},
        {"a reading that goes back",
         [](ReplayFile& f) {
             auto clocks = clocks_of(f.record.moves);
             clocks[clocks.size() / 2] = clocks[clocks.size() / 2 - 1] - 1000;
             f.record.moves = moves_of(inputs_of(f.record.moves), clocks);
         }},
        {"a reading 2^31 on",
         [](ReplayFile& f) {
             auto clocks = clocks_of(f.record.moves);
             for (size_t i = clocks.size() / 2; i < clocks.size(); ++i) clocks[i] += 1u << 31;
             f.record.moves = moves_of(inputs_of(f.record.moves), clocks);
         }},
        {"a game longer than a day", [](ReplayFile& f) { f.record.result.frames = max_recorded_frames + 1; }},
    };
    EXPECT_FALSE(refused(file));
    for (const Change& c : changes) {
        ReplayFile changed = file;
        c.change(changed);
        EXPECT_TRUE(refused(changed)) << c.what;
    }
}

TEST(ReplayFile, EveryCutOfARealFileIsRefused) {
    const std::string good = encode_replay(played_file(5));
    for (size_t length = 0; length < good.size(); ++length)
        ASSERT_FALSE(decode_replay(std::string_view(good).substr(0, length)).file) << "cut at " << length;
}

// A list of replays reads only a file's first bytes: its head fits in them even at the texts'
// bounds.
TEST(ReplayFile, TheHeadReadsFromTheFilesFirstBytes) {
    ReplayFile file = played_file(2);
    file.game_version = file.name = std::string(max_replay_text_bytes, 'a');
    file.date = std::string(max_replay_text_bytes, '9');
    const std::string bytes = encode_replay(file);
    ASSERT_GT(bytes.size(), replay_head_max_bytes);
    const ReplayRead head = decode_replay_head(std::string_view(bytes).substr(0, replay_head_max_bytes));
    ASSERT_TRUE(head.file);
    EXPECT_EQ(head.file->name, file.name);
    EXPECT_EQ(head.file->date, file.date);
    EXPECT_EQ(head.file->record.result, file.record.result);
    EXPECT_EQ(decode_replay_head("KVREPLAY").fault, ReplayFault::damaged);
    EXPECT_EQ(decode_replay_head("\x89PNG\r\n\x1a\n").fault, ReplayFault::not_a_replay);
}

// Names and dates as a window or a terminal may show them: UTF-8 to its last code point, no
// control character, no form a decoder could take two ways.
TEST(ReplayFile, TextsAreRefusedAtTheEdgesOfPlainUtf8) {
    const ReplayFile good = played_file(6);
    const struct {
        const char* name;
        bool read;
    } cases[] = {
        {"~", true},                  // the last plain ASCII character
        {"\x1f", false},              // the last control character below space
        {"\x7f", false},              // DEL
        {"\xc2\x80", false},          // the first C1 control
        {"\xc2\x9f", false},          // the last
        {"\xc2\xa0", true},           // no-break space, just after them
        {"\xc1\xbf", false},          // an overlong ASCII letter
        {"\xe0\x9f\xbf", false},      // an overlong of three bytes
        {"\xe0\xa0\x80", true},       // the first character of three bytes
        {"\xed\x9f\xbf", true},       // the last before the surrogates
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xef\xbf\xbf", true},       // U+FFFF
        {"\xf0\x8f\xbf\xbf", false},  // an overlong of four bytes
        {"\xf0\x90\x80\x80", true},   // U+10000
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF, the last
        {"\xf4\x90\x80\x80", false},  // past it
        {"\xe3\x81", false},          // cut short
        {"a\x80", false},             // a stray continuation byte
    };
    for (const auto& c : cases) {
        ReplayFile file = good;
        file.name = c.name;
        EXPECT_EQ(decode_replay(encode_replay(file)).file.has_value(), c.read)
            << ::testing::PrintToString(std::string(c.name));
    }
}

// The clock readings' runs: a run claims no more readings than the count, none is empty, and a
// reading never goes back but for the first, from 0.
TEST(ReplayFile, ClockRunsAreReadAsTheyStand) {
    const ReplayFile good = played_file(6);
    const auto with_clocks = [&](const std::vector<uint32_t>& clocks) {
        ReplayFile file = good;
        file.record.moves = moves_of(inputs_of(good.record.moves), clocks);
        return decode_replay(encode_replay(file)).file;
    };
    const auto read = with_clocks({3'000'000'000u, 3'000'000'000u, 3'000'000'025u, 10u});  // across the wrap
    ASSERT_TRUE(read);
    EXPECT_EQ(clocks_of(read->record.moves),
              (std::vector<uint32_t>{3'000'000'000u, 3'000'000'000u, 3'000'000'025u, 10u}));
    EXPECT_FALSE(with_clocks({100, 99}));
    EXPECT_TRUE(with_clocks({4'000'000'000u}));  // a first reading past 2^31
}

// An input's wait shares its byte with the kind up to 30 frames; from 31 on a number follows.
TEST(ReplayFile, WaitsAroundTheShortWaitsBoundReadBack) {
    ReplayFile file = played_file(6);
    std::vector<RecordedInput> inputs;
    uint32_t frame = 0;
    for (const uint32_t wait : {0u, 30u, 31u, 32u, 1000u, 31u}) {
        frame += wait;
        inputs.push_back({frame, RecordedInput::Kind::command, Command::stop_raised, 0, 0});
    }
    file.record.result.frames = frame;
    file.record.moves = moves_of(inputs, clocks_of(file.record.moves));
    const ReplayRead read = decode_replay(encode_replay(file));
    ASSERT_TRUE(read.file);
    EXPECT_EQ(inputs_of(read.file->record.moves), inputs);
}
