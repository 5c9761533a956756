// How to Play: every page in both languages is whole or scrolls, and the dialog fits the screen.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <memory>

#include "qt_application.h"
#include "real_sheet.h"
#include "records/key_bindings.h"
#include "shell/how_to_play.h"

TEST(HowToPlay, EveryPageIsWholeOrScrollsInBothLanguages) {
    start_application();
    const Surface sheet = real_sheet();
    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/korvane_en.qm"));
    // The first pass runs without the translator, so the dialog shows its built-in texts; the
    // second installs it before the dialog is built.
    for (const bool in_english : {false, true}) {
        SCOPED_TRACE(in_english ? "English" : "Japanese");
        if (in_english) QCoreApplication::installTranslator(&english);
        const std::unique_ptr<QDialog> page(make_how_to_play(nullptr, default_bindings(), sheet));
        page->show();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(page->frameGeometry().height(), screen.height());
        auto* tabs = page->findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // A tab page that has not been shown may not be laid out yet, so each is brought to
            // the front before its heights are read.
            tabs->setCurrentIndex(tab);
            auto* area = qobject_cast<QAbstractScrollArea*>(tabs->widget(tab));
            ASSERT_TRUE(area) << "page " << tab << " does not scroll";
            auto* text = qobject_cast<QTextBrowser*>(area);
            auto* widget = qobject_cast<QScrollArea*>(area);
            // A text page is measured by its document, any other by the widget inside its scroll
            // area.
            const int content = text ? int(text->document()->size().height()) : widget->widget()->height();
            EXPECT_GT(content, 200) << tab;
            // What shows plus how far it scrolls must cover the content, give or take 2 pixels.
            // Content of 900 in a viewport of 400 needs a scroll maximum of at least 498.
            EXPECT_LE(content, area->viewport()->height() + area->verticalScrollBar()->maximum() + 2)
                << "page " << tab << " is cut";
        }
        QCoreApplication::removeTranslator(&english);
    }
}
