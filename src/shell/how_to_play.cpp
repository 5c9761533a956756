#include "shell/how_to_play.h"
#include "shell/fixed_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "gfx/layout.h"
#include "records/how_to_play.h"
#include "records/how_to_play_pictures.h"
#include "shell/key_names.h"
#include "shell/play_area.h"

namespace {
constexpr int page_width = 500;

// The play area as a game shows it, with a number beside each part.
QPixmap numbered_screen_picture(const Surface& sheet) {
    const Surface screen = screen_picture(sheet);
    QImage picture = to_image(screen, {0, 0, screen.width(), screen.height()});
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (size_t i = 0; i < screen_part_marks.size(); ++i) {
        const QRect mark(screen_part_marks[i].x, screen_part_marks[i].y, screen_part_mark_size, screen_part_mark_size);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 255, 160));
        painter.drawEllipse(mark);
        painter.drawText(mark, Qt::AlignCenter, QString::number(i + 1));
    }
    return QPixmap::fromImage(picture);
}
}  // namespace

QString start_page(const KeyBindings& keys) {
    ActionKeyNames names;
    for (int action = 0; action < action_count; ++action)
        names[size_t(action)] = key_name(keys.keys[size_t(action)]).toStdString();
    return QString::fromStdString(how_to_play_start(names, key_name(Qt::Key_Pause).toStdString()));
}
QString rules_page() { return QString::fromStdString(how_to_play_rules()); }

QString screen_parts() { return QString::fromStdString(how_to_play_screen_list()); }

QDialog* make_how_to_play(QWidget* main_window, const KeyBindings& keys, const Surface& sheet) {
    auto* page = new QDialog(main_window);
    page->setWindowTitle(QString::fromStdString(how_to_play_title()));
    auto* tabs = new QTabWidget(page);
    // Every page as tall as the screen leaves room for beside the frame, the tabs and the Close
    // button, and no taller than the picture of the screen needs; a longer one scrolls (the
    // wheel, Page Down, Ctrl+End).
    const QScreen* screen = main_window ? main_window->screen() : QGuiApplication::primaryScreen();
    const int page_height = std::clamp(screen->availableGeometry().height() - 170, 200, play_height + 30);
    const auto fixed = [&](QAbstractScrollArea* area) {
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFixedSize(page_width + area->verticalScrollBar()->sizeHint().width(), page_height);
        return area;
    };
    const auto text_view = [&](const QString& text) {
        auto* view = new QTextBrowser;
        const Surface item_balloon = item_balloon_picture(sheet);
        view->document()->addResource(QTextDocument::ImageResource, QUrl("item-balloon"),
                                      to_image(item_balloon, {0, 0, item_balloon.width(), item_balloon.height()}));
        view->setHtml(text);
        view->viewport()->setAutoFillBackground(false);
        return fixed(view);
    };
    tabs->addTab(text_view(start_page(keys)), QString::fromStdString(how_to_play_title()));
    tabs->addTab(text_view(rules_page()), QString::fromStdString(how_to_play_rules_tab()));
    auto* parts_of_screen = new QWidget;
    auto* picture = new QLabel(parts_of_screen);
    picture->setPixmap(numbered_screen_picture(sheet));
    picture->setAlignment(Qt::AlignTop);
    auto* parts = new QLabel(screen_parts(), parts_of_screen);
    parts->setWordWrap(true);
    parts->setTextFormat(Qt::RichText);
    parts->setAlignment(Qt::AlignTop);
    auto* beside = new QHBoxLayout(parts_of_screen);
    beside->addWidget(picture, 0, Qt::AlignTop);
    beside->addWidget(parts, 1);
    auto* screen_page = new QScrollArea;
    screen_page->setWidget(parts_of_screen);
    screen_page->setWidgetResizable(true);
    tabs->addTab(fixed(screen_page), QString::fromStdString(how_to_play_screen_tab()));
    auto* close = new QPushButton(QString::fromStdString(how_to_play_close()), page);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, page, &QDialog::accept);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabs);
    layout->addWidget(close, 0, Qt::AlignRight);
    make_fixed_dialog(*page);
    return page;
}

void show_how_to_play(QWidget* main_window, const KeyBindings& keys, const Surface& sheet) {
    const std::unique_ptr<QDialog> page(make_how_to_play(main_window, keys, sheet));
    page->exec();
}
