#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "records/replay_caption.h"

// What a replay's file says of its player and its day is shown as text: no reversed name, no
// run of line separators over the window, and a date that is no date not shown as one.
TEST(ReplayCaption, ShowsTheFilesNameAndDateCleaned) {
    const struct {
        std::string name, date;
        std::string first_line;
    } cases[] = {
        {"山田 🎈", "2026-12-14", "リプレイ: 山田 🎈 さん 2026-12-14"},
        {"\u202eNNA", "2026-12-14", "リプレイ: NNA さん 2026-12-14"},
        {"Ann" + std::string(40 * 3, '\0'), "2026-12-14", "リプレイ: Ann さん 2026-12-14"},
        {"Ann", "2026-13-45", "リプレイ: Ann さん"},
        {"Ann", "\u2028\u2028\u2028", "リプレイ: Ann さん"},
    };
    for (auto c : cases) {
        if (c.name.size() > 3 && c.name[3] == '\0')  // forty line separators after the name
            for (size_t k = 0; k < 40; ++k) c.name.replace(3 + 3 * k, 3, "\u2028");
        const ReplayFile file{"1.0.1", c.date, c.name, {}};
        const std::string caption = replay_caption(file, WatchControls{});
        EXPECT_EQ(caption.substr(0, caption.find('\n')), c.first_line) << c.name;
        EXPECT_EQ(std::count(caption.begin(), caption.end(), '\n'), 1) << c.name;
        EXPECT_EQ(caption.find("\u2028"), std::string::npos) << c.name;
    }
}

TEST(ReplayCaption, SaysTheSpeedAndThePause) {
    const ReplayFile file{"1.0.1", "2026-12-14", "Ann", {}};
    EXPECT_EQ(replay_caption(file, WatchControls{4, true, false}),
              "リプレイ: Ann さん 2026-12-14\n×4  一時停止中\nP: 一時停止 +/-: 速さ Esc: 終わる");
}
