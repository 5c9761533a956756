#include <gtest/gtest.h>

#include "shell/key_bindings.h"

TEST(KeyBindings, AKeyBindsOnceAndNeverOverTheWindowsOwn) {
    KeyBindings keys = default_bindings();
    struct Case {
        int action, key;
        bool bound;
        const char* said;  // part of the refusal
    };
    for (Case c : {Case{key_left, Qt::Key_A, true, ""}, Case{key_right, Qt::Key_A, false, "A"},
                   Case{key_right, Qt::Key_P, false, "P"}, Case{pause_action, Qt::Key_Left, true, ""},
                   Case{key_up, Qt::Key_Escape, false, "Esc"}, Case{key_up, Qt::Key_F1, false, "F1"},
                   Case{key_up, Qt::Key_Tab, false, "Tab"}, Case{key_up, Qt::Key_Shift, false, ""},
                   Case{key_n, Qt::Key_Pause, false, "Pause"}, Case{key_left, Qt::Key_A, true, ""}}) {
        const KeyBindings before = keys;
        const auto refused = bind(keys, c.action, c.key);
        EXPECT_EQ(!refused, c.bound) << c.action << " " << c.key;
        if (refused) {
            EXPECT_EQ(keys, before) << "a refused key changes nothing";
            EXPECT_TRUE(refused->contains(c.said)) << refused->toStdString();
        } else {
            EXPECT_EQ(keys.keys[size_t(c.action)], c.key);
        }
    }
    EXPECT_EQ(bound_game_key(keys, Qt::Key_A), key_left);
    EXPECT_EQ(bound_game_key(keys, Qt::Key_Left), std::nullopt) << "the pause key now, not a key of play";
    EXPECT_EQ(bound_game_key(keys, Qt::Key_Enter), key_enter) << "the keypad's Enter is Enter";
    EXPECT_TRUE(bind(keys, key_v, Qt::Key_Enter)) << "Enter is taken, from the keypad too";
}
