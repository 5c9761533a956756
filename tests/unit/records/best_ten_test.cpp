/*
 * Checks the table of best games: where a new score goes in, how the table is written to and read
 * from the [BEST] section, and what clean_name keeps of a name. File cases start as ini text,
 * which lines_of turns into the Lines that read_best_ten takes. The game passed along with them
 * starts the table only when the text has none; a table without a valid line stays empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/best_ten.h"

namespace {
BestGame game(int32_t score, const char* name = "A") { return {score, 10, 3, "2026-12-01", name}; }

Lines lines_of(const std::string& text) { return parse_ini(text).lines; }

std::vector<int32_t> scores(const BestTen& table) {
    std::vector<int32_t> s;
    for (const BestGame& g : table) s.push_back(g.score);
    return s;
}
}  // namespace

TEST(BestTen, GamesTakeTheirPlaceBelowEqualScoresAndTheEleventhFallsOut) {
    BestTen table;
    EXPECT_FALSE(makes_best_ten(table, 0)) << "a game without points is no best game";
    for (int32_t score : {500, 900, 100, 700, 300, 800, 200, 600, 400, 1000}) add_to_best_ten(table, game(score));
    EXPECT_EQ(scores(table), (std::vector<int32_t>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
    EXPECT_FALSE(makes_best_ten(table, 100)) << "a full table keeps the game that was there first";
    EXPECT_TRUE(makes_best_ten(table, 101));
    // The result is the index the game got: the old 700 keeps index 3 and the new one goes in at
    // 4. That pushes out 100, so 200 is now last.
    EXPECT_EQ(add_to_best_ten(table, game(700, "new")), 4u);
    EXPECT_EQ(table[3].name, "A");
    EXPECT_EQ(table[4].name, "new");
    EXPECT_EQ(table.size(), best_ten_size);
    EXPECT_EQ(table.back().score, 200);
}

TEST(BestTen, FileRoundTripSkipsLinesThatAreNoGameAndStartsFromTheRecord) {
    // One game has neither date nor name and another a name outside ASCII; both must come back
    // equal.
    BestTen table{game(900, "Ann Lee"), {500, 40, 6, "", ""}, game(20, "山田 太郎")};
    Lines lines;
    write_best_ten(lines, table);
    EXPECT_EQ(read_best_ten(lines, game(0)), table);

    const BestGame record{800, 25, 7, "", ""};
    struct Case {
        const char* file;
        std::vector<int32_t> scores;
    };
    // A line is dropped whole if a field is missing, the score is not plain digits above zero or
    // does not fit 32 bits, or the date is neither a dash nor a real day in full form. Line order
    // does not matter: 50 ahead of 70 still reads as 70, 50. Number 11 lies past the ten places.
    for (Case c :
         {Case{"", {800}},           // no table yet: the record starts it
          Case{"[BEST]\n1=\n", {}},  // a table, empty
          Case{"[BEST]\n2=50 1 1 - B\n1=70 1 1 2026-01-31 A\n", {70, 50}},
          Case{"[BEST]\n1=70 1 1\n2=-5 1 1 - x\n3=0 1 1 - zero\n4=7e2 1 1 - x\n", {}},
          Case{"[BEST]\n1=70 1 1 2026-02-30 x\n2=70 1 1 yesterday x\n3=+70 1 1 - x\n", {}},
          Case{"[BEST]\n1=70 1 1 2026-02-28\x11\xdd\xdd x\n2=70 1 1 2026-2-28 x\n3=70 1 1 2026-02-28T10:00 x\n", {}},
          Case{"[BEST]\n2=9999999999 1 1 - big\n11=70 1 1 - eleventh\n", {}}}) {
        EXPECT_EQ(scores(read_best_ten(lines_of(c.file), record)), c.scores) << c.file;
    }

    // A shorter table written over a longer one leaves no line of it behind.
    lines = lines_of("[BEST]\n1=90 1 1 - A\n2=80 1 1 - B\n3=70 1 1 - C\n");
    write_best_ten(lines, {game(90)});
    EXPECT_EQ(scores(read_best_ten(lines, record)), (std::vector<int32_t>{90}));
}

TEST(BestTen, NamesLoseControlCharactersAndExtraBlanksAndStayShort) {
    EXPECT_EQ(clean_name("  Ann\tLee\n "), "Ann Lee");
    EXPECT_EQ(clean_name(std::string(40, 'x')).size(), 32);
    EXPECT_EQ(clean_name("\x01\x02"), "");
}

TEST(BestTen, NamesKeepEveryPrintableCharacterOfAnyPlane) {
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i) all += text;
        return all;
    };
    struct Case {
        std::string typed, kept;
    };
    // The limit of 32 counts characters, not bytes: forty balloons of four bytes each keep 32
    // whole ones, 128 bytes. In the last case the cut after 32 characters would leave 31 x and a
    // blank, so the blank goes too.
    for (const Case& c :
         {Case{"🎈 𠮷野家 ok", "🎈 𠮷野家 ok"},
          Case{"a\u202Eb\u200Dc\u00ADd\U000E0041", "abcd"},  // direction override, joiner, soft hyphen, tag
          Case{"\xED\xA0\x80x\xED\xB0\x80\xC3", "x"},        // halves of no pair, a cut character
          Case{"Ann\tLee\n\u3000\u2028", "Ann Lee"},
          Case{"a\u00A0\u2003b\x7F\u0085c", "a b c"},  // blanks of other scripts, DEL and NEL
          Case{repeated("🎈", 40), repeated("🎈", 32)},
          Case{repeated("x", 31) + " y", repeated("x", 31)}}) {  // no blank left at the cut
        EXPECT_EQ(clean_name(c.typed), c.kept) << c.typed;
    }
}

// As a hand may have edited them: tabs and blanks between the fields, and names too long or of
// other planes, are read rather than lost.
TEST(BestTen, HandEditedLinesAreReadLeniently) {
    // A tab or a double blank parts two fields as a single blank does. Names come out as
    // clean_name would leave them: the double blank shrinks to one, 40 x become 32, and the
    // direction override disappears.
    const BestTen table = read_best_ten(lines_of("[BEST]\n1=800\t25 7  2026-12-01 Ann\n2=700 1 1 - two  blanks\n"
                                                 "3=600 1 1 - " +
                                                 std::string(40, 'x') +
                                                 "\n4=500 1 1 - 🎈\n"
                                                 "5=400 1 1 - a\u202Eb\n"),
                                        game(0));
    ASSERT_EQ(scores(table), (std::vector<int32_t>{800, 700, 600, 500, 400}));
    EXPECT_EQ(table[0], (BestGame{800, 25, 7, "2026-12-01", "Ann"}));
    EXPECT_EQ(table[1].name, "two blanks");
    EXPECT_EQ(table[2].name, std::string(32, 'x'));
    EXPECT_EQ(table[3].name, "🎈");
    EXPECT_EQ(table[4].name, "ab");
}
