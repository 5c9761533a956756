#include <gtest/gtest.h>

#include "shell/command_line.h"

TEST(CommandLine, HelpVersionAndOneReplayFileAreAnswered) {
    using R = CommandLineRequest;
    const struct {
        std::vector<std::string> words;
        R expected;
        std::string word;
    } cases[] = {
        {{}, R::play, ""},
        {{"--help"}, R::help, ""},
        {{"-h"}, R::help, ""},
        {{"--version"}, R::version, ""},
        {{"--version", "--help"}, R::help, ""},
        {{"--help", "--version"}, R::help, ""},
        {{"--bogus"}, R::unknown, "--bogus"},
        {{"--help", "-platform"}, R::unknown, "-platform"},  // not even the toolkit's options
        {{"game.kvreplay"}, R::replay, "game.kvreplay"},     // as a file manager opens one
        {{"a.kvreplay", "b.kvreplay"}, R::unknown, "b.kvreplay"},
        {{"--replay", "a", "b"}, R::unknown, "b"},
        {{""}, R::unknown, ""},
        {{"--replay", "last.kvreplay"}, R::replay, "last.kvreplay"},
        {{"--verify", "-odd name"}, R::verify, "-odd name"},  // the word after it is the file, whatever it says
        {{"--verify"}, R::missing_file, "--verify"},
        {{"--replay"}, R::missing_file, "--replay"},
        {{"--replay", "a", "--verify", "b"}, R::unknown, "--verify"},
        {{"--verify", "a", "--help"}, R::help, ""},
    };
    for (const auto& c : cases) {
        const CommandLine command = read_command_line(c.words);
        EXPECT_EQ(command.request, c.expected) << ::testing::PrintToString(c.words);
        EXPECT_EQ(command.word, c.word) << ::testing::PrintToString(c.words);
    }
}

// A name from outside reaches the terminal as text: no escape sequence, no second line, no
// reversed direction, and a byte that is no UTF-8 shown for what it is.
