/*
 * Feeds raw byte strings to shown_on_terminal and compares the printable text it returns, covering
 * control bytes, direction and line separators, broken UTF-8 and the backslash itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/verify.h"

TEST(Terminal, TextFromOutsideIsShownSafelyOnTheTerminal) {
    const struct {
        // Some literals are split after a hex escape, because a following b or 2 would be read as
        // another digit of it.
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
    for (const auto& c : cases) EXPECT_EQ(shown_on_terminal(c.bytes), c.shown) << c.bytes;
}
