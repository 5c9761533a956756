#include "game/replay_file.h"

#include <algorithm>

#include "core/utf8.h"
#include "game/replay.h"
#include "gfx/layout.h"
#include "sky/sky.h"

namespace {
constexpr std::string_view magic = "KVREPLAY";
constexpr uint16_t format_version = 1;

// Numbers are written seven bits a byte, low bits first; signed ones fold the sign into bit 0.
class Writer {
public:
    void bytes(std::string_view b) { out_ += b; }
    void byte(uint8_t v) { out_ += char(v); }
    void u16(uint16_t v) {
        out_ += char(v & 0xFF);
        out_ += char(v >> 8);
    }
    void number(uint64_t v) {
        do {
            const auto low = uint8_t(v & 0x7F);
            v >>= 7;
            out_ += char(v ? low | 0x80 : low);
        } while (v);
    }
    void signed_number(int64_t v) { number(v < 0 ? (uint64_t(-(v + 1)) << 1) | 1 : uint64_t(v) << 1); }
    void text(const std::string& t) {
        number(t.size());
        out_ += t;
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Every read checks what is left; the first failure sticks and every later read gives 0.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    bool at_end() const { return in_.empty(); }
    size_t left() const { return in_.size(); }
    void fail() { ok_ = false; }

    std::string_view bytes(size_t n) {
        if (!ok_ || in_.size() < n) {
            fail();
            return {};
        }
        const auto b = in_.substr(0, n);
        in_.remove_prefix(n);
        return b;
    }
    uint8_t byte() {
        const auto b = bytes(1);
        return b.empty() ? 0 : uint8_t(b[0]);
    }
    uint16_t u16() {
        const auto b = bytes(2);
        return b.size() == 2 ? uint16_t(uint8_t(b[0]) | uint8_t(b[1]) << 8) : 0;
    }
    uint64_t number() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64 && ok_; shift += 7) {
            const uint8_t b = byte();
            v |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return ok_ ? v : 0;
        }
        fail();  // longer than any number of 64 bits
        return 0;
    }
    // A signed number within [low, high], or a failure.
    int64_t in_range(int64_t low, int64_t high) {
        const uint64_t folded = number();
        const int64_t v = folded & 1 ? -int64_t(folded >> 1) - 1 : int64_t(folded >> 1);
        return check(v >= low && v <= high) ? v : 0;
    }
    // An unsigned number of at most `high`, or a failure.
    uint64_t count(uint64_t high) {
        const uint64_t n = number();
        return check(n <= high) ? n : 0;
    }
    std::string text() { return std::string(bytes(count(max_replay_text_bytes))); }

private:
    bool check(bool good) {
        if (!good) fail();
        return ok_;
    }

    std::string_view in_;
    bool ok_ = true;
};

// UTF-8 with no control characters: a name or a date as a window or a terminal may show it.
bool plain_utf8(std::string_view t) {
    for (size_t i = 0; i < t.size();) {
        const auto c = utf8_char_at(t, i);
        if (!c || c->code < 0x20 || (c->code >= 0x7F && c->code < 0xA0)) return false;
        i += c->length;
    }
    return true;
}

void write_cloud(Writer& out, const Cloud& c) {
    for (int32_t v : {c.cloud_x, c.cloud_lane, c.cloud_dy, c.cloud_speed, c.cloud_src_left, c.cloud_src_top, c.cloud_height})
        out.signed_number(v);
}

Cloud read_cloud(Reader& in) {
    Cloud c;
    for (int32_t* v : {&c.cloud_x, &c.cloud_lane, &c.cloud_dy, &c.cloud_speed, &c.cloud_src_left, &c.cloud_src_top,
                       &c.cloud_height})
        *v = int32_t(in.in_range(-1000, 1000));
    if (!cloud_the_sky_makes(c)) in.fail();
    return c;
}

void write_result(Writer& out, const GameResult& r) {
    for (int64_t v : {int64_t(r.score), int64_t(r.balloons), int64_t(r.fly_max), int64_t(r.frames)}) out.signed_number(v);
}

GameResult read_result(Reader& in) {
    GameResult r;
    r.score = int32_t(in.in_range(0, score_cap));
    r.balloons = int32_t(in.in_range(0, 1 << 30));
    r.fly_max = int32_t(in.in_range(0, most_balloons));
    r.frames = uint32_t(in.in_range(0, max_recorded_frames));
    return r;
}

constexpr uint8_t keys_tag = 0;  // a command is its number plus one
constexpr int tag_bits = 3;
constexpr uint8_t tag_mask = (1 << tag_bits) - 1;
constexpr uint32_t long_wait = 0xFF >> tag_bits;

// A key's down and pressed bits side by side, so that one key's change stays in few bits.
constexpr int32_t all_keys_interleaved = (1 << 2 * key_count) - 1;
int32_t interleaved_keys(int32_t down, int32_t pressed) {
    int32_t bits = 0;
    for (int key = 0; key < key_count; ++key) bits |= (down >> key & 1) << 2 * key | (pressed >> key & 1) << (2 * key + 1);
    return bits;
}
void split_keys(int32_t bits, int32_t* down, int32_t* pressed) {
    *down = *pressed = 0;
    for (int key = 0; key < key_count; ++key) {
        *down |= (bits >> 2 * key & 1) << key;
        *pressed |= (bits >> (2 * key + 1) & 1) << key;
    }
}

bool panel_command(Command c) { return c == Command::panel_down || c == Command::panel_up; }

void write_start(Writer& out, const GameStart& s) {
    for (int shift = 0; shift < 64; shift += 16) out.u16(uint16_t(s.random_state >> shift));
    for (int i = 1; i <= 5; ++i) write_cloud(out, s.clouds[i]);
    out.signed_number(s.sky_counter);
    for (const CarriedNumber& n : carried_numbers) out.signed_number(s.*n.start);
    out.number(s.stop_looks_pressed);
    out.number(s.switch_looks_pressed);
}

GameStart read_start(Reader& in) {
    GameStart s;
    for (int shift = 0; shift < 64; shift += 16) s.random_state |= uint64_t(in.u16()) << shift;
    for (int i = 1; i <= 5; ++i) s.clouds[i] = read_cloud(in);
    s.sky_counter = int32_t(in.in_range(0, 3));
    for (const CarriedNumber& n : carried_numbers) s.*n.start = int32_t(in.in_range(n.low, n.high));
    s.stop_looks_pressed = in.count(1) == 1;
    s.switch_looks_pressed = in.count(1) == 1;
    return s;
}

void write_inputs(Writer& out, const std::vector<RecordedInput>& inputs) {
    out.number(inputs.size());
    uint32_t frame = 0;
    int32_t keys = 0;
    for (const RecordedInput& in : inputs) {
        // The kind and a short wait share a byte; a longer wait follows it.
        const uint32_t wait = in.frame - frame;
        frame = in.frame;
        const bool is_keys = in.kind == RecordedInput::Kind::keys;
        const uint8_t tag = is_keys ? keys_tag : uint8_t(uint8_t(in.command) + 1);
        out.byte(uint8_t(tag | std::min(wait, long_wait) << tag_bits));
        if (wait >= long_wait) out.number(wait - long_wait);
        if (is_keys) {
            const int32_t now = interleaved_keys(in.x, in.y);
            out.number(uint32_t(now ^ keys));  // mostly a key or two that changed
            keys = now;
        } else if (panel_command(in.command)) {
            out.number(uint32_t(in.x));
            out.number(uint32_t(in.y));
        }
    }
}

// Inputs at frames up to the game's last.
std::vector<RecordedInput> read_inputs(Reader& in, uint32_t last_frame) {
    std::vector<RecordedInput> inputs(in.count(in.left()));  // each takes a byte at least
    uint32_t frame = 0;
    int32_t keys = 0;
    for (RecordedInput& input : inputs) {
        const uint8_t head = in.byte();
        const uint8_t tag = head & tag_mask;
        uint32_t wait = head >> tag_bits;
        if (wait == long_wait) wait += uint32_t(in.count(max_recorded_frames));
        if (wait > last_frame - frame) in.fail();
        frame += wait;
        input.frame = frame;
        if (tag == keys_tag) {
            keys ^= int32_t(in.count(all_keys_interleaved));
            input.kind = RecordedInput::Kind::keys;
            split_keys(keys, &input.x, &input.y);
        } else if (tag <= uint8_t(Command::repaint) + 1) {
            input.kind = RecordedInput::Kind::command;
            input.command = Command(tag - 1);
            if (panel_command(input.command)) {
                input.x = int32_t(in.count(play_width - 1));
                input.y = int32_t(in.count(play_height - 1));
            }
        } else {
            in.fail();
        }
        if (!in.ok()) return {};
    }
    return inputs;
}

// Readings as runs of the same step: in one frame the clock mostly stands still.
void write_clocks(Writer& out, const std::vector<uint32_t>& clocks) {
    out.number(clocks.size());
    uint32_t clock = 0;
    for (size_t i = 0; i < clocks.size();) {
        const uint32_t step = clocks[i] - clock;
        size_t run = 1;
        while (i + run < clocks.size() && clocks[i + run] - clocks[i + run - 1] == step) ++run;
        out.number(run);
        out.signed_number(int32_t(step));  // across the wrap too
        clock = clocks[i + run - 1];
        i += run;
    }
}

std::vector<uint32_t> read_clocks(Reader& in, uint32_t frames) {
    // Runs may be long, but no frame draws a hundred times.
    const uint64_t most_readings = std::min<uint64_t>(100 * (uint64_t(frames) + 1), 1 << 24);
    std::vector<uint32_t> clocks(in.ok() ? in.count(most_readings) : 0);
    uint32_t clock = 0;
    for (size_t i = 0; i < clocks.size() && in.ok();) {
        const auto run = size_t(in.count(clocks.size() - i));
        const auto step = uint32_t(int32_t(in.in_range(INT32_MIN, INT32_MAX)));
        if (run == 0) in.fail();
        for (size_t k = 0; k < run; ++k) clocks[i + k] = clock += step;
        i += run;
    }
    return clocks;
}
}  // namespace

std::string encode_replay(const ReplayFile& file) {
    Writer out;
    out.bytes(magic);
    out.u16(format_version);
    out.u16(replay_rules_version);
    out.text(file.game_version);
    out.text(file.date);
    out.text(file.name);
    const GameRecord& record = file.record;
    write_result(out, record.result);
    write_start(out, record.start);
    write_inputs(out, record.inputs);
    write_clocks(out, record.draw_clocks);
    return out.take();
}

ReplayRead decode_replay(std::string_view bytes) {
    if (bytes.size() > max_replay_file_bytes) return {std::nullopt, ReplayFault::too_large};
    Reader in(bytes);
    if (in.bytes(magic.size()) != magic) return {std::nullopt, ReplayFault::not_a_replay};
    if (in.u16() != format_version) return {std::nullopt, in.ok() ? ReplayFault::newer_format : ReplayFault::damaged};
    if (in.u16() != replay_rules_version) return {std::nullopt, in.ok() ? ReplayFault::other_rules : ReplayFault::damaged};

    ReplayFile file;
    file.game_version = in.text();
    file.date = in.text();
    file.name = in.text();
    for (const std::string* t : {&file.game_version, &file.date, &file.name})
        if (!plain_utf8(*t)) in.fail();
    GameRecord& record = file.record;
    record.result = read_result(in);
    record.start = read_start(in);
    record.inputs = read_inputs(in, record.result.frames);
    record.draw_clocks = read_clocks(in, record.result.frames);
    if (!in.ok() || !in.at_end()) return {std::nullopt, ReplayFault::damaged};
    return {std::move(file), ReplayFault::damaged};
}
