#pragma once
// The game takes no options of play: the command line answers --help and --version, checks a
// replay with --verify, all before any window or display is touched, and opens one with --replay
// or as the one file it is given (as a file manager opens it).
#include <QString>
#include <string>
#include <string_view>
#include <vector>

enum class CommandLineRequest { play, help, version, replay, verify, missing_file, unknown };

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::play;
    std::string word;  // the file of --replay and --verify, the option without its file, or the word not understood
};

// What the words after the program's name ask for.
CommandLine read_command_line(const std::vector<std::string>& words);

// Answers a request that needs no window on the terminal, in the player's language; the exit status.
int answer_command_line(const CommandLine& command, char* program);
