/*
 * Checks which keys bind accepts for an action, which game key a pressed key then stands for, and
 * how a key becomes a setting's text and is read back. A refusal carries the key and, if an action
 * already holds it, that action; an empty result means the key was bound.
 */
#include <gtest/gtest.h>

#include "records/key_bindings.h"

TEST(KeyBindings, AKeyBindsOnceAndNeverOverTheWindowsOwn) {
    KeyBindings keys = default_bindings();
    constexpr int key_a = 0x41;
    struct Case {
        int action, key;
        std::optional<KeyRefusal> refused;
    };
    // The cases share one set of bindings, so their order matters: Left is free for pause_action
    // only because key_left moved to A first. Binding A to key_left again is no conflict, as that
    // action already holds it.
    for (Case c :
         {Case{key_left, key_a, {}}, Case{key_right, key_a, KeyRefusal{key_a, key_left}},
          Case{key_right, key_code::p, KeyRefusal{key_code::p, pause_action}}, Case{pause_action, key_code::left, {}},
          Case{key_up, key_code::escape, KeyRefusal{key_code::escape, {}}},
          Case{key_up, key_code::f1, KeyRefusal{key_code::f1, {}}},
          Case{key_up, key_code::tab, KeyRefusal{key_code::tab, {}}},
          Case{key_up, key_code::shift, KeyRefusal{key_code::shift, {}}},
          Case{key_n, key_code::pause, KeyRefusal{key_code::pause, {}}}, Case{key_left, key_a, {}},
          Case{key_v, key_code::enter, KeyRefusal{key_code::return_key, key_enter}}}) {  // from the keypad too
        const KeyBindings before = keys;
        const auto refused = bind(keys, c.action, c.key);
        // This must stop the test on a mismatch, since the lines below read c.refused through its
        // arrow.
        ASSERT_EQ(refused.has_value(), c.refused.has_value()) << c.action << " " << c.key;
        if (refused) {
            EXPECT_EQ(keys, before) << "a refused key changes nothing";
            EXPECT_EQ(refused->key, c.refused->key);
            EXPECT_EQ(refused->taken_by, c.refused->taken_by);
        } else {
            EXPECT_EQ(keys.keys[size_t(c.action)], c.key);
        }
    }
    EXPECT_EQ(bound_game_key(keys, key_a), key_left);
    EXPECT_EQ(bound_game_key(keys, key_code::left), std::nullopt) << "the pause key now, not a key of play";
    EXPECT_EQ(bound_game_key(keys, key_code::enter), key_enter) << "the keypad's Enter is Enter";
}

TEST(KeyBindings, KeysAreKeptByNameOrByNumber) {
    struct Case {
        int key;
        const char* text;
    };
    for (const Case c : {Case{key_code::left, "Left"}, Case{key_code::space, "Space"}, Case{0x56, "V"},
                         Case{key_code::return_key, "Return"}, Case{0x01001250, "0x1001250"}, Case{0x2C, ","}}) {
        EXPECT_EQ(key_setting(c.key), c.text);
        EXPECT_EQ(key_from_setting(c.text), c.key) << c.text;
    }
    EXPECT_EQ(key_from_setting("Enter"), key_code::return_key) << "the keypad's Enter as Qt names it";
    EXPECT_EQ(key_setting(key_code::enter), "Return");
    // Reading is strict: "left" fails for its case, "0x41 " for the trailing blank, and
    // 0x100000000 needs more than 32 bits.
    for (const char* text : {"", "0x", "0xZZ", "0x0", "0x100000000", "0x2000000", "0x41 ", "left", "Ä", "Nothing"})
        EXPECT_FALSE(key_from_setting(text)) << text;
}
