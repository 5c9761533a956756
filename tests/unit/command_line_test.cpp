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
        {{"file.ini"}, R::unknown, "file.ini"},
        {{""}, R::unknown, ""},
        {{"--replay", "last.kvreplay"}, R::replay, "last.kvreplay"},
        {{"--verify", "-odd name"}, R::verify, "-odd name"},  // the word after it is the file, whatever it says
        {{"--verify"}, R::unknown, "--verify"},
        {{"--replay", "a", "--verify", "b"}, R::unknown, "--verify"},
        {{"--verify", "a", "--help"}, R::help, ""},
    };
    for (const auto& c : cases) {
        const CommandLine command = read_command_line(c.words);
        EXPECT_EQ(command.request, c.expected) << ::testing::PrintToString(c.words);
        EXPECT_EQ(command.word, c.word) << ::testing::PrintToString(c.words);
    }
}
