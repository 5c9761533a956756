/*
 * Checks the best-ten name entry: the default name is not empty, and the prompt, typed into while
 * it is open, stops at the length limit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "qt_application.h"
#include "shell/best_ten_dialog.h"

TEST(BestTen, ANewEntryStartsWithTheLoginsName) { EXPECT_FALSE(player_name().isEmpty()) << "the login has a name"; }

// The name prompt takes no more characters than the table keeps, a character outside the first
// plane counting as one.
TEST(BestTen, TheNamePromptTakesAtMostTheCharactersKept) {
    start_application();
    QWidget main_window;
    main_window.show();
    qsizetype shown = 0;
    // Queued before ask_name, which holds this function until the box closes; the accept below
    // lets it return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        auto* field = box->findChild<QLineEdit*>();
        // With the text selected, the first key replaces Ann.
        field->selectAll();
        for (int i = 0; i < 40; ++i) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, i % 2 ? "a" : QString::fromUcs4(U"🎈", 1));
            QApplication::sendEvent(field, &press);
        }
        // Counts code points: a balloon is one here but two in QString::size().
        shown = field->text().toUcs4().size();
        box->accept();
    });
    const QString name = ask_name(&main_window, "Ann");
    EXPECT_EQ(shown, best_ten_name_max);
    EXPECT_EQ(name.toUcs4().size(), best_ten_name_max);
}
