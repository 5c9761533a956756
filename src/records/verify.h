#pragma once
// A replay checked with no window, as fast as the machine goes (--verify on the desktop,
// korvane-verify beside the page): what it prints, and 0 when the game ends as the file says,
// 1 when it does not, 2 when the file cannot be read.
#include <string>
#include <string_view>

#include "records/storage.h"

struct VerifyOutput {
    std::string out, err;  // for standard output and standard error, in the player's language
};
int verify_replay(Storage& storage, const std::string& path, VerifyOutput& said);

// Text from outside (a file's name, a word of the command line) as the terminal may get it: a
// control, format or separator character, a backslash and a byte that is no UTF-8 become an
// escape, so that the text can neither drive the terminal nor break its line in two.
std::string shown_on_terminal(std::string_view bytes);
