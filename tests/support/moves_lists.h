/*
 * Inputs and clock readings are unpacked separately, and both lists are then packed into a new
 * RecordedMoves, so a changed list never touches the record it came from.
 */
#pragma once
// A record's moves as lists and back, for the tests that change one input or one reading.
#include <vector>

#include "core/game_record.h"
#include "core/packed.h"

inline std::vector<RecordedInput> inputs_of(const RecordedMoves& moves) {
    std::vector<RecordedInput> inputs;
    PackedReader in(moves.packed_inputs());
    // One state serves every read, so inputs must be read in order from the first.
    PackedInputState state;
    for (uint64_t i = 0; i < moves.input_count(); ++i) inputs.push_back(read_packed_input(in, state));
    return inputs;
}

inline std::vector<uint32_t> clocks_of(const RecordedMoves& moves) {
    std::vector<uint32_t> clocks;
    // The loop tests whether a reading came, not its value, so a clock of 0 does not end it.
    MovesPlayer player;
    while (const auto clock = player.next_clock(moves)) clocks.push_back(*clock);
    return clocks;
}

inline RecordedMoves moves_of(const std::vector<RecordedInput>& inputs, const std::vector<uint32_t>& clocks) {
    RecordedMoves moves;
    for (const RecordedInput& input : inputs) moves.add_input(input);
    for (const uint32_t clock : clocks) moves.add_clock(clock);
    return moves;
}
