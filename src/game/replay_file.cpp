#include "game/replay_file.h"

#include <algorithm>

#include "core/packed.h"
#include "core/utf8.h"
#include "game/replay.h"
#include "gfx/layout.h"
#include "sky/sky.h"

namespace {
constexpr std::string_view magic = "KVREPLAY";
constexpr uint16_t format_version = 1;

// UTF-8 with no control characters: a name or a date as a window or a terminal may show it.
bool plain_utf8(std::string_view t) {
    for (size_t i = 0; i < t.size();) {
        const auto c = utf8_char_at(t, i);
        if (!c || c->code < 0x20 || (c->code >= 0x7F && c->code < 0xA0)) return false;
        i += c->length;
    }
    return true;
}

void write_cloud(PackedWriter& out, const Cloud& c) {
    for (int32_t v :
         {c.cloud_x, c.cloud_lane, c.cloud_dy, c.cloud_speed, c.cloud_src_left, c.cloud_src_top, c.cloud_height})
        out.signed_number(v);
}

Cloud read_cloud(PackedReader& in) {
    Cloud c;
    for (int32_t* v :
         {&c.cloud_x, &c.cloud_lane, &c.cloud_dy, &c.cloud_speed, &c.cloud_src_left, &c.cloud_src_top, &c.cloud_height})
        *v = int32_t(in.in_range(-1000, 1000));
    if (!cloud_the_sky_makes(c)) in.fail();
    return c;
}

void write_result(PackedWriter& out, const GameResult& r) {
    for (int64_t v : {int64_t(r.score), int64_t(r.balloons), int64_t(r.fly_max), int64_t(r.frames)})
        out.signed_number(v);
}

GameResult read_result(PackedReader& in) {
    GameResult r;
    r.score = int32_t(in.in_range(0, score_cap));
    r.balloons = int32_t(in.in_range(0, 1 << 30));
    r.fly_max = int32_t(in.in_range(0, most_balloons));
    r.frames = uint32_t(in.in_range(0, max_recorded_frames));
    return r;
}

void write_start(PackedWriter& out, const GameStart& s) {
    for (int shift = 0; shift < 64; shift += 16) out.u16(uint16_t(s.random_state >> shift));
    for (int i = 1; i <= 5; ++i) write_cloud(out, s.clouds[i]);
    out.signed_number(s.sky_counter);
    for (const CarriedNumber& n : carried_numbers) out.signed_number(s.*n.start);
    out.number(s.stop_looks_pressed);
    out.number(s.switch_looks_pressed);
}

GameStart read_start(PackedReader& in) {
    GameStart s;
    for (int shift = 0; shift < 64; shift += 16) s.random_state |= uint64_t(in.u16()) << shift;
    for (int i = 1; i <= 5; ++i) s.clouds[i] = read_cloud(in);
    s.sky_counter = int32_t(in.in_range(0, 3));
    for (const CarriedNumber& n : carried_numbers) s.*n.start = int32_t(in.in_range(n.low, n.high));
    s.stop_looks_pressed = in.count(1) == 1;
    s.switch_looks_pressed = in.count(1) == 1;
    return s;
}

void write_moves(PackedWriter& out, const RecordedMoves& moves) {
    out.number(moves.input_count());
    out.bytes(moves.packed_inputs());
    out.number(moves.clock_count());
    out.bytes(moves.packed_clocks());
}

// The inputs at frames up to the game's last, clicks within the play area, and readings that
// never go back (but for the first, from 0): read as they come, so that what a file claims
// costs nothing before its bytes show it.
RecordedMoves read_moves(PackedReader& in, uint32_t last_frame) {
    RecordedMoves moves;
    const uint64_t inputs = in.count(in.left());  // each takes a byte at least
    PackedInputState state;
    for (uint64_t i = 0; i < inputs && in.ok(); ++i) {
        const uint32_t frame_before = state.frame;
        const RecordedInput input = read_packed_input(in, state);
        const bool in_order = input.frame >= frame_before && input.frame <= last_frame;  // no wait past the 32 bits
        const bool on_the_panel = !panel_command(input.command) || (input.x < play_width && input.y < play_height);
        if (in.check(in_order && (input.kind == RecordedInput::Kind::keys || on_the_panel))) moves.add_input(input);
    }
    // Runs may be long, but no frame draws a hundred times.
    const uint64_t most_readings = std::min<uint64_t>(100 * (uint64_t(last_frame) + 1), 1 << 24);
    const uint64_t readings = in.count(most_readings);
    for (uint64_t read = 0; read < readings && in.ok();) {
        const uint64_t run = in.count(readings - read);
        const int64_t lowest_step = moves.clock_count() == 0 && run == 1 ? INT32_MIN : 0;
        const auto step = uint32_t(int32_t(in.in_range(lowest_step, INT32_MAX)));
        if (in.check(run > 0)) moves.add_clock_run(step, run);
        read += run;
    }
    return moves;
}

// The head: what the file is, who played it and when, how it ended. The fault when it is none.
std::optional<ReplayFault> read_head(PackedReader& in, ReplayFile& file) {
    if (in.bytes(magic.size()) != magic) return ReplayFault::not_a_replay;
    if (in.u16() != format_version) return in.ok() ? ReplayFault::newer_format : ReplayFault::damaged;
    if (in.u16() != replay_rules_version) return in.ok() ? ReplayFault::other_rules : ReplayFault::damaged;
    file.game_version = in.text(max_replay_text_bytes);
    file.date = in.text(max_replay_text_bytes);
    file.name = in.text(max_replay_text_bytes);
    for (const std::string* t : {&file.game_version, &file.date, &file.name})
        if (!plain_utf8(*t)) in.fail();
    file.record.result = read_result(in);
    if (!in.ok()) return ReplayFault::damaged;
    return std::nullopt;
}
}  // namespace

std::string encode_replay(const ReplayFile& file) {
    PackedWriter out;
    out.bytes(magic);
    out.u16(format_version);
    out.u16(replay_rules_version);
    out.text(file.game_version);
    out.text(file.date);
    out.text(file.name);
    const GameRecord& record = file.record;
    write_result(out, record.result);
    write_start(out, record.start);
    write_moves(out, record.moves);
    return out.take();
}

ReplayRead decode_replay(std::string_view bytes) {
    if (bytes.size() > max_replay_file_bytes) return {std::nullopt, ReplayFault::too_large};
    PackedReader in(bytes);
    ReplayFile file;
    if (const auto fault = read_head(in, file)) return {std::nullopt, *fault};
    GameRecord& record = file.record;
    record.start = read_start(in);
    record.moves = read_moves(in, record.result.frames);
    if (!in.ok() || !in.at_end()) return {std::nullopt, ReplayFault::damaged};
    return {std::move(file), ReplayFault::damaged};
}

ReplayRead decode_replay_head(std::string_view bytes) {
    PackedReader in(bytes);
    ReplayFile file;
    if (const auto fault = read_head(in, file)) return {std::nullopt, *fault};
    return {std::move(file), ReplayFault::damaged};
}
