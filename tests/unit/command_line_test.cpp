#include <gtest/gtest.h>

#include "shell/command_line.h"

TEST(CommandLine, OnlyHelpAndVersionAreAnswered) {
    using R = CommandLineRequest;
    const struct {
        std::vector<std::string> words;
        R expected;
        std::string unknown;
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
    };
    for (const auto& c : cases) {
        std::string unknown;
        EXPECT_EQ(read_command_line(c.words, &unknown), c.expected) << ::testing::PrintToString(c.words);
        EXPECT_EQ(unknown, c.unknown) << ::testing::PrintToString(c.words);
    }
}
