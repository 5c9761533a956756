#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPushButton>
#include <algorithm>

#include "qt_application.h"
#include "records/key_bindings.h"
#include "records/key_names_table.h"
#include "shell/how_to_play.h"
#include "shell/key_names.h"
#include "shell/keys_dialog.h"

// The refusals name the key, and the action that has it.
TEST(KeyNames, ARefusalSaysWhichKeyAndWhy) {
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
            EXPECT_TRUE(refusal_text(*refused).contains(c.said)) << refusal_text(*refused).toStdString();
        } else {
            EXPECT_EQ(keys.keys[size_t(c.action)], c.key);
        }
    }
    const auto taken = refusal(default_bindings(), key_left, Qt::Key_Space);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(refusal_text(*taken).contains(QString::fromStdString(action_name(key_space))))
        << refusal_text(*taken).toStdString();
}

// Dead keys, Compose, Hyper and some Latin-1 letters have names Qt cannot read back: they are
// kept by number, so every key a player can bind comes back after a restart. The names the file
// gives keys are Qt's own, as the table of them says.
TEST(KeyNames, EveryKeyAPlayerCanBindSurvivesTheFileByQtsName) {
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    const KeyBindings none{};
    int bindable = 0;
    for (int i = 0; i < keys.keyCount(); ++i) {
        const int key = keys.value(i);
        if (refusal(none, key_left, key)) continue;  // kept for the window
        ++bindable;
        const std::string text = key_setting(key);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; }))
            << keys.key(i) << " as " << text;
        EXPECT_EQ(key_from_setting(text), key == Qt::Key_Enter ? Qt::Key_Return : key) << keys.key(i) << " as " << text;
        // Qt's portable name wherever it reads back as the same key, as the files have always held.
        const QString qt_name = QKeySequence(same_key(key)).toString(QKeySequence::PortableText);
        const auto qt_read = QKeySequence::fromString(qt_name, QKeySequence::PortableText);
        const bool qt_plain = std::all_of(qt_name.begin(), qt_name.end(),
                                          [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; });
        if (qt_plain && qt_read.count() == 1 && qt_read[0].toCombined() == same_key(key)) {
            EXPECT_EQ(text, qt_name.toStdString())
                << keys.key(i) << ": records/key_names_table.h wants {\"" << qt_name.toStdString() << "\", 0x"
                << std::hex << same_key(key) << "}";
        }
    }
    EXPECT_GT(bindable, 400);
    for (const KeyName& named : key_names)
        EXPECT_EQ(QKeySequence(named.key).toString(QKeySequence::PortableText).toStdString(), named.name);
}

// How to Play and the Keys dialog name a key alike, and How to Play names the keys as bound.
TEST(KeyNames, EveryListOfKeysNamesThePlayersKeysAlike) {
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
TEST(KeyNames, TheKeysDialogListensOnAfterARefusal) {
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
