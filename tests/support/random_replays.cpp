// Writes games played by random hands through the real loop as replay files, for the check
// that the page's build plays them as the desktop does. Usage: random_replays FOLDER GAMES
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/replay_file.h"
#include "recorded_games.h"
#include "sheet_world.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: random_replays FOLDER GAMES\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const int games = std::atoi(argv[2]);
    StartedWorld started(31337);
    int written = 0;
    play_recorded_games(started.w, 11, games, 400'000, [&](GameRecord record) {
        const ReplayFile file{"1.0.1", "2027-01-03", "Random Hands", std::move(record)};
        std::ofstream(folder + "/random-" + std::to_string(++written) + ".kvreplay", std::ios::binary)
            << encode_replay(file);
    });
    return written == games ? 0 : 1;
}
