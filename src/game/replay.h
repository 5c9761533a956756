#pragma once
// Every game is recorded on the world's tape as it is played, and a record plays back through
// the same frame loop to the same game: the same pictures, sounds and score.
#include <array>
#include <optional>

#include "core/game_record.h"
#include "core/surface.h"
#include "core/world.h"
#include "field/launch.h"

// Raised whenever a change to the rules makes the same inputs play differently: a record made by
// another version of the rules is refused rather than played wrong.
constexpr uint16_t replay_rules_version = 1;

// Longer games are not kept: a day of play, pauses included.
constexpr uint32_t max_recorded_frames = 24 * 60 * 60 * 40;

constexpr int32_t most_balloons = 70;  // a full field

// The numbers of the world a game takes over as it found them (besides the sky's count), each
// with the range the game keeps it in: a record's start is taken and put back by this table,
// and a file's is checked against it.
struct CarriedNumber {
    int32_t GameStart::* start;
    int32_t& (*world)(GameWorld&);  // the number in its part of the world
    int32_t low, high;
};
extern const std::array<CarriedNumber, 15> carried_numbers;

// The game's own hooks: a game starts (recording, unless it is a replay), a frame begins and
// ends, the game returns to idle.
void begin_recording(GameWorld& w);
void take_frame_inputs(GameWorld& w);
void end_tape_frame(GameTape& tape, const GameKeys& keys);
void end_of_game_on_tape(const LaunchState& launch, GameTape& tape);

// A command of the player's, kept on the tape while a game is recorded.
void record_command(GameTape& tape, Command command, int32_t x, int32_t y);

// The record of the game that ended last; the tape lets go of it.
std::optional<GameRecord> take_finished_record(GameTape& tape);

// A world started idle with its surfaces begins the recorded game, from the state it began in.
void start_replay(GameWorld& w, GameRecord record);
// The replayed game has ended; and it ended as its record says, with no reading missing.
bool replay_ended(const GameTape& tape);
bool replay_matches(const GameTape& tape);

// Plays a record to its end with no window, no sound and nothing drawn to the screen; how it
// ended, or nothing when it did not end within the frames the record gives, ran out of
// readings or came to one that no run of the real loop gives, and then why.
enum class ReplayFailure { none, not_ended, readings_ran_out, impossible_clock };
std::optional<GameResult> replay_unseen(GameRecord record, ReplayFailure* failure = nullptr);
