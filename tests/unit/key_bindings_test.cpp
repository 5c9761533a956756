#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPushButton>
#include <algorithm>

#include "qt_application.h"
#include "shell/how_to_play.h"
#include "shell/key_bindings.h"
#include "shell/keys_dialog.h"

TEST(KeyBindings, AKeyBindsOnceAndNeverOverTheWindowsOwn) {
    KeyBindings keys = default_bindings();
    struct Case {
        int action, key;
        bool bound;
        const char* said;  // part of the refusal
    };
    // Order matters, since the cases share one set of bindings. Left takes A, so Right is refused
    // A; the Left arrow is then free for pause_action. The last case binds A to Left again, which
    // an action's own key allows.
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
    // bind returns the refusal, so true means refused.
    EXPECT_TRUE(bind(keys, key_v, Qt::Key_Enter)) << "Enter is taken, from the keypad too";
}

// Dead keys, Compose, Hyper and some Latin-1 letters have names Qt cannot read back: they are
// kept by number, so every key a player can bind comes back after a restart.
TEST(KeyBindings, EveryKeyAPlayerCanBindSurvivesTheFile) {
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    const KeyBindings none{};
    int bindable = 0;
    for (int i = 0; i < keys.keyCount(); ++i) {
        const int key = keys.value(i);
        // With nothing bound, a refusal can't come from a clash with another action.
        if (refusal(none, key_left, key)) continue;  // kept for the window
        ++bindable;
        const QString text = key_setting(key);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; }))
            << keys.key(i) << " as " << text.toStdString();
        // Keypad Enter is the one key that comes back different: it is stored as Return.
        EXPECT_EQ(key_from_setting(text), key == Qt::Key_Enter ? Qt::Key_Return : key) << keys.key(i) << " as " << text.toStdString();
    }
    EXPECT_GT(bindable, 400);
    EXPECT_EQ(key_setting(Qt::Key_Dead_Grave), "0x1001250");
    EXPECT_EQ(key_setting(Qt::Key_Left), "Left");
    // No digits, bad digits, zero, a value one past 32 bits, and one that fits in 32 bits but is
    // refused too.
    for (const char* text : {"0x", "0xZZ", "0x0", "0x100000000", "0x2000000"}) EXPECT_FALSE(key_from_setting(text)) << text;
}

// How to Play and the Keys dialog name a key alike, and How to Play names the keys as bound.
TEST(KeyBindings, EveryListOfKeysNamesThePlayersKeysAlike) {
    EXPECT_EQ(key_name(Qt::Key_Return), "Enter");
    EXPECT_EQ(key_name(Qt::Key_Enter), "Enter") << "the keypad's Enter is the same key";
    EXPECT_EQ(key_name(Qt::Key_Dead_Circumflex), "Dead Circumflex") << "a dead key by its name, not a stray character";
    EXPECT_EQ(key_name(Qt::Key_Dead_Grave), "Dead Grave");
    KeyBindings keys = default_bindings();
    keys.keys[key_left] = Qt::Key_A;
    keys.keys[pause_action] = Qt::Key_Q;
    const QString page = start_page(keys);
    for (const char* named : {"A, Right, Up, Down", "Space", "Enter", "V, B, N", "Q, Pause", "F2, Ctrl+N"})
        EXPECT_TRUE(page.contains(named)) << named;
    EXPECT_FALSE(page.contains("Return"));
}

// A key the dialog refuses leaves it listening: the next key is the answer.
TEST(KeyBindings, TheKeysDialogListensOnAfterARefusal) {
    start_application();
    KeysDialog dialog(nullptr, default_bindings());
    dialog.show();
    auto* left = dialog.findChildren<QPushButton*>().front();  // the first action's button
    left->click();
    for (const int key : {int(Qt::Key_F1), int(Qt::Key_A)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(left, &press);
    }
    EXPECT_EQ(dialog.keys().keys[key_left], Qt::Key_A);
}
