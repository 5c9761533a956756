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
TEST(CommandLine, TextFromOutsideIsShownSafelyOnTheTerminal) {
    const struct {
        std::string bytes;
        const char* shown;
    } cases[] = {
        {"games/風船 🎈.kvreplay", "games/風船 🎈.kvreplay"},
        {"\x1b]0;owned\x07\x1b[2J.kvreplay", "\\x1b]0;owned\\x07\\x1b[2J.kvreplay"},
        {"two\nlines", "two\\x0alines"},
        {"\xe2\x80\xae"
         "reversed",
         "\\u202ereversed"},  // U+202E
        {"a\xe2\x80\xa8"
         "b",
         "a\\u2028b"},  // U+2028
        {"a\xe2\x80\xa9"
         "b",
         "a\\u2029b"},  // U+2029
        {"c1 \xc2\x9b"
         "2J",
         "c1 \\u009b2J"},  // the C1 control sequence introducer
        {"latin1 \xe9t\xe9", "latin1 \\xe9t\\xe9"},
        {"cut \xe3\x81", "cut \\xe3\\x81"},
        {"back\\slash", "back\\\\slash"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown_on_terminal(c.bytes).toStdString(), c.shown) << c.bytes;
}
