/*
 * Checks the two bits kept for each key: an event sets a down bit and a pressed-since-last-poll
 * bit, and a poll reports both but clears only the second, and only for the key asked.
 */
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/world.h"

TEST(Keys, PollReportsBothBitsAndClearsPressedSince) {
    struct Case {
        const char* name;
        bool down_event, up_event;
        bool any, fresh, held, up;
    };
    // After a tap only any() holds: the key is no longer down, so the press is neither fresh nor
    // held, yet the press since the last poll keeps up() false.
    const Case cases[] = {
        {"untouched", false, false, false, false, false, true},
        {"pressed and held", true, false, true, true, false, false},
        {"tap between polls", true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        GameWorld w;
        if (c.down_event) key_went_down(w.keys, key_space);
        if (c.up_event) key_went_up(w.keys, key_space);
        KeyPoll p = poll_key(w.keys, key_space);
        EXPECT_EQ(p.any(), c.any) << c.name;
        EXPECT_EQ(p.fresh_press(), c.fresh) << c.name;
        EXPECT_EQ(p.held_press(), c.held) << c.name;
        EXPECT_EQ(p.up(), c.up) << c.name;
        EXPECT_FALSE(w.keys[key_space].pressed_since) << c.name;
    }
}

TEST(Keys, SecondPollOfAHeldKeyIsAHeldPress) {
    GameWorld w;
    key_went_down(w.keys, key_enter);
    EXPECT_TRUE(poll_key(w.keys, key_enter).fresh_press());
    key_went_down(w.keys, key_enter);  // a second down without an up is no new press
    EXPECT_TRUE(poll_key(w.keys, key_enter).held_press());
}

TEST(Keys, UnpolledKeyKeepsItsPressUntilItsNextPoll) {
    GameWorld w;
    key_went_down(w.keys, key_b);
    // Polling one key must not use up another key's press.
    poll_key(w.keys, key_n);
    EXPECT_TRUE(poll_key(w.keys, key_b).fresh_press());
}
