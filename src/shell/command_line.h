#pragma once
// The game takes no options of play: the command line only answers --help and --version, and
// it does so before any window or display is touched.
#include <string>
#include <vector>

enum class CommandLineRequest { play, help, version, unknown };

// What the words after the program's name ask for; an unknown word names itself in `unknown`.
CommandLineRequest read_command_line(const std::vector<std::string>& words, std::string* unknown = nullptr);

// Answers a request other than play on the terminal, in the player's language; the exit status.
int answer_command_line(int argc, char** argv);
