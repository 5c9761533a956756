// The player's language chooses the texts; every text the player meets has its English form,
// and the menus' access keys stay unique in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "game/game_states.h"
#include "game/panel.h"
#include "game/surfaces.h"
#include "qt_application.h"
#include "records/tooltip.h"
#include "shell/main_window.h"
#include "shell/sound_player.h"
#include "shell/translation.h"
#include "window_session.h"

namespace {
// The English texts for as long as it lives.
class English {
public:
    // A constructor cannot use ASSERT, which returns a value-less return, so a failed load is
    // recorded and the test goes on with the untranslated texts.
    English() {
        EXPECT_TRUE(translator_.load(":/i18n/korvane_en.qm"));
        QCoreApplication::installTranslator(&translator_);
    }
    // Runs before translator_ is destroyed, so the application never looks up a text in a dead
    // translator, and later tests meet the Japanese texts again.
    ~English() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

bool has_japanese(const QString& text) {
    // Kana, kanji and the half-width forms such as ｹﾞ lie from U+3000 up; Latin letters, accents
    // and punctuation such as the ellipsis at U+2026 lie below.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

// Every menu of the window, the menu bar's own row included, with the access keys of its items.
void expect_unique_access_keys(const QWidget& menu, const std::string& language) {
    // One set for each call, so two different menus may use the same key; only items shown side by
    // side must differ.
    std::set<QKeySequence> keys;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) continue;
        // Gives Alt+G for "&Game" and an empty sequence for a text without an access key, which
        // the next check reports.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        EXPECT_FALSE(key.isEmpty()) << language << ": no access key in " << item->text().toStdString();
        EXPECT_TRUE(keys.insert(key).second)
            << language << ": access key used twice, by " << item->text().toStdString();
        if (item->menu()) expect_unique_access_keys(*item->menu(), language);
    }
}
}  // namespace

// The list is in order of preference and the first entry with texts decides: {"de", "en", "ja"}
// passes over German and stops at English, though Japanese follows. With no match at all the
// answer is English.
TEST(Translation, ThePlayersFirstLanguageTheGameHasChooses) {
    const struct {
        QStringList languages;
        Language expected;
    } cases[] = {
        {{"C"}, Language::japanese},                          // LANG=C, C.UTF-8, POSIX or unset
        {{"ja-JP", "ja-Jpan-JP", "ja"}, Language::japanese},  // LANG=ja_JP.UTF-8
        {{"en-US", "en-Latn-US", "en"}, Language::english},
        {{"fr-FR", "fr-Latn-FR", "fr"}, Language::english},
        {{"fr", "ja", "ja-JP"}, Language::japanese},  // LANGUAGE=fr:ja: French is not there
        {{"de", "en", "ja"}, Language::english},
        {{}, Language::english},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose_language(c.languages), c.expected) << c.languages.join(":").toStdString();
}

TEST(Translation, MenusHaveUniqueAccessKeysInBothLanguages) {
    start_application();
    for (const bool english : {false, true}) {
        // Stands before the window so that the menus are built with the English texts, and
        // outlives it, since locals are destroyed in reverse order.
        std::optional<English> texts;
        if (english) texts.emplace();
        GameWorld w;
        Preferences preferences;
        WindowSession rig(w, "/proc/", preferences);
        MainWindow main_window(w, rig.session, rig.sound, preferences);
        const std::string language = english ? "English" : "Japanese";
        expect_unique_access_keys(*main_window.menuBar(), language);
        const QString first_menu = main_window.menuBar()->actions().front()->text();
        EXPECT_EQ(first_menu, english ? "&Game" : QString::fromUtf8("ｹﾞｰﾑ(&G)")) << language;
        if (!english) continue;
        // Needs a menu behind every entry of the menu bar, for it is used without a check.
        for (const QAction* menu : main_window.menuBar()->actions())
            for (const QAction* item : menu->menu()->actions())
                EXPECT_FALSE(has_japanese(item->text())) << item->text().toStdString();
    }
}

TEST(Translation, EveryPanelTooltipHasItsEnglishForm) {
    start_application();
    const English english;
    GameWorld w;
    std::set<std::string> tips;
    std::string tooltip;
    // Every point of the panel in every state the tooltips tell apart.
    for (const int state : {1, 2, 3})
        for (const int best : {0, 1}) {
            // State 1 is stopped, 3 is paused and 2 is neither, so the three states cover each
            // case once with and once without the best records shown.
            w.play.stopped = state == 1;
            w.play.paused = state == 3;
            w.panel.show_best = best;
            w.items.gas = 37;
            for (int y = 0; y < play_height; ++y)
                for (int x = 0; x < play_width; ++x) {
                    // The same string goes in at every point and holds the tip for that point
                    // afterwards; the set keeps each different text once.
                    panel_mouse_move(w.items, w.panel, w.play, x, y, tooltip);
                    tips.insert(tooltip);
                }
        }
    tips.erase("");
    // Without a lower bound, a panel that gave no tips would pass the loop below unchecked.
    EXPECT_GE(tips.size(), 18u);
    for (const std::string& tip : tips) {
        const QString shown = QString::fromStdString(translated_tooltip(tip));
        EXPECT_FALSE(shown.isEmpty()) << tip;
        EXPECT_FALSE(has_japanese(shown)) << tip << " shows as " << shown.toStdString();
    }
    // The 37 is the gas set above: the number has to come through the translation, not just the
    // sentence.
    EXPECT_EQ(translated_tooltip("ﾎﾞﾝﾍﾞのｶﾞｽ残量は 37 です。"), "Gas left in the cylinder: 37.");
}
