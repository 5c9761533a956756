/*
 * Packs a game's inputs and clock readings into two byte strings and reads them back in the same
 * order. An input is stored as the wait since the previous one plus changed key bits or a command,
 * and clock readings as runs of equal steps. Both sides carry running state from entry to entry,
 * so reading works only from the start and in sequence, and a change to the writing needs the
 * matching change to the reading.
 */
#include <algorithm>
#include <utility>

#include "core/game_record.h"
#include "core/keys.h"
#include "core/packed.h"

namespace {
constexpr uint8_t keys_tag = 0;  // a command is its number plus one
constexpr int tag_bits = 3;
constexpr uint8_t tag_mask = (1 << tag_bits) - 1;
// The most the head byte's upper five bits hold, 31, also tells the reader that a number follows.
constexpr uint32_t long_wait = 0xFF >> tag_bits;
constexpr uint8_t last_tag = uint8_t(Command::repaint) + 1;

// A key's down and pressed bits side by side, so that one key's change stays in few bits.
constexpr int32_t all_keys_interleaved = (1 << 2 * key_count) - 1;
int32_t interleaved_keys(int32_t down, int32_t pressed) {
    // Key 1 both down and pressed gives bits 2 and 3, so 12.
    int32_t bits = 0;
    for (int key = 0; key < key_count; ++key)
        bits |= (down >> key & 1) << 2 * key | (pressed >> key & 1) << (2 * key + 1);
    return bits;
}
void split_keys(int32_t bits, int32_t* down, int32_t* pressed) {
    *down = *pressed = 0;
    for (int key = 0; key < key_count; ++key) {
        *down |= (bits >> 2 * key & 1) << key;
        *pressed |= (bits >> (2 * key + 1) & 1) << key;
    }
}
}  // namespace

void RecordedMoves::add_input(const RecordedInput& input) {
    PackedWriter out;
    // The kind and a short wait share a byte; a longer wait follows it.
    const uint32_t wait = input.frame - last_frame_;
    last_frame_ = input.frame;
    const bool is_keys = input.kind == RecordedInput::Kind::keys;
    const uint8_t tag = is_keys ? keys_tag : uint8_t(uint8_t(input.command) + 1);
    out.byte(uint8_t(tag | std::min(wait, long_wait) << tag_bits));
    // A wait of exactly 31 still writes a 0 here; a wait of 40 puts 31 in the head and 9 here.
    if (wait >= long_wait) out.number(wait - long_wait);
    if (is_keys) {
        const int32_t now = interleaved_keys(input.x, input.y);
        out.number(uint32_t(now ^ last_keys_));  // mostly a key or two that changed
        last_keys_ = now;
    } else if (panel_command(input.command)) {
        out.number(uint32_t(input.x));
        out.number(uint32_t(input.y));
    }
    inputs_ += out.written();
    ++input_count_;
}

void RecordedMoves::add_clock_run(uint32_t step, uint64_t length) {
    if (length == 0) return;
    // A run of the same step grows in place: in one frame the clock mostly stands still.
    if (run_length_ == 0 || step != run_step_) {
        run_at_ = clocks_.size();
        run_step_ = step;
        run_length_ = 0;
    }
    run_length_ += length;
    // Cuts off the open run's earlier encoding, so that it is written again with its new length.
    clocks_.resize(run_at_);
    PackedWriter out;
    out.number(run_length_);
    out.signed_number(int32_t(run_step_));  // across the wrap too
    clocks_ += out.written();
    clock_count_ += length;
    last_clock_ += uint32_t(uint64_t(step) * length);
}

RecordedInput read_packed_input(PackedReader& in, PackedInputState& state) {
    RecordedInput input;
    const uint8_t head = in.byte();
    const uint8_t tag = head & tag_mask;
    uint32_t wait = head >> tag_bits;
    if (wait == long_wait) wait += uint32_t(in.count(UINT32_MAX - long_wait));
    state.frame += wait;
    input.frame = state.frame;
    if (tag == keys_tag) {
        // The number read holds changes, so the keys of the previous input must still be in the
        // state.
        state.keys ^= int32_t(in.count(all_keys_interleaved));
        input.kind = RecordedInput::Kind::keys;
        split_keys(state.keys, &input.x, &input.y);
    } else if (in.check(tag <= last_tag)) {
        input.kind = RecordedInput::Kind::command;
        input.command = Command(tag - 1);
        if (panel_command(input.command)) {
            input.x = int32_t(in.count(INT32_MAX));
            input.y = int32_t(in.count(INT32_MAX));
        }
    }
    return input;
}

// Reads one input ahead and holds it until its frame is asked for. Several inputs can share a
// frame, so ask again until nothing comes back; one whose frame is passed over keeps waiting and
// holds up those behind it.
std::optional<RecordedInput> MovesPlayer::input_at(const RecordedMoves& moves, uint32_t frame) {
    if (!waiting_ && inputs_read_ < moves.input_count()) {
        PackedReader in(std::string_view(moves.packed_inputs()).substr(input_at_));
        const size_t before = in.left();
        waiting_ = read_packed_input(in, state_);
        input_at_ += before - in.left();
        ++inputs_read_;
    }
    if (!waiting_ || waiting_->frame != frame) return std::nullopt;
    return std::exchange(waiting_, std::nullopt);
}

std::optional<uint32_t> MovesPlayer::next_clock(const RecordedMoves& moves) {
    if (clocks_read_ == moves.clock_count()) return std::nullopt;
    // A run of length 3 and step 16 is decoded once, then adds 16 on each of three calls.
    if (run_left_ == 0) {
        PackedReader in(std::string_view(moves.packed_clocks()).substr(clock_at_));
        const size_t before = in.left();
        run_left_ = in.number();
        run_step_ = uint32_t(int32_t(in.in_range(INT32_MIN, INT32_MAX)));
        clock_at_ += before - in.left();
    }
    --run_left_;
    ++clocks_read_;
    return clock_ += run_step_;
}
