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
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

#include "gfx/layout.h"
#include "gfx/sheet.h"
#include "records/how_to_play.h"
#include "shell/key_names.h"

namespace {
constexpr int page_width = 500;
// An item balloon as the field shows it, and as it flashes white now and then.
QImage item_balloon_picture(const QImage& sheet) {
    const auto cut = [&](Rect r) { return sheet.copy(r.left, r.top, r.width(), r.height()); };
    QImage picture(66, 33, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 255));  // the sky
    QPainter painter(&picture);
    for (const auto& [from, x] : {std::pair{sheet::cell_sprite(3 + 10 * 2), 0}, std::pair{sheet::silhouette(3), 33}}) {
        QPixmap part = QPixmap::fromImage(cut(from));
        part.setMask(part.createMaskFromColor(Qt::black));  // black is the sheet's transparent colour
        painter.drawPixmap(x, 0, part);
    }
    return picture;
}

// Where each part's number stands on the picture, in play-area pixels.
constexpr QPoint callouts[] = {{88, 8},   {8, 37},  {146, 38},  {128, 32}, {150, 250}, {74, 222},
                               {26, 320}, {8, 400}, {200, 407}, {8, 452},  {78, 452},  {200, 452}};

// The play area as a game shows it: the panel of the sheet, the sky with a stopwatch balloon and
// a group's points, and the badge of the balloons in flight; a number beside each part.
QPixmap screen_picture(const QImage& sheet) {
    QImage picture = sheet.copy(0, 0, play_width, play_height).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    const auto sprite = [&](QRect from, QPoint to) {  // black is the sheet's transparent colour
        QPixmap part = QPixmap::fromImage(sheet.copy(from));
        part.setMask(part.createMaskFromColor(Qt::black));
        painter.drawPixmap(to, part);
    };
    painter.fillRect(QRect(17, 71, 231, 330), QColor(0, 255, 255));
    for (int row = 0; row < 2; ++row)  // the two lowest rows of the field: balloons of every colour and size
        for (int column = 0; column < 7; ++column)
            sprite(QRect(265 + 33 * ((column + row * 2) % 4), 33 * ((column * 3 + row) % 5), 33, 33),
                   QPoint(cell_on_play_area({column + 1, row + 1}).x, cell_on_play_area({column + 1, row + 1}).y));
    sprite(QRect(198, 231, 33, 33), QPoint(150, 270));  // the stopwatch balloon
    sprite(QRect(177, 71, 16, 21), QPoint(100, 226));   // "+400"
    for (int k = 1; k <= 3; ++k) sprite(QRect(17 + 16 * (k == 1 ? 4 : 0), 71, 16, 21), QPoint(100 + 16 * k, 226));
    sprite(QRect(298, 165, 33, 33), QPoint(101, 35));  // the badge with a 5
    sprite(QRect(17 + 9 * 5, 187, 9, 12), QPoint(114, 42));
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (size_t i = 0; i < std::size(callouts); ++i) {
        const QRect mark(callouts[i], QSize(16, 16));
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

QString screen_parts() {
    std::string list = "<ol>";
    for (const std::string& part : how_to_play_screen_parts()) list += "<li>" + part + "</li>";
    return QString::fromStdString(list + "</ol>");
}

QDialog* make_how_to_play(QWidget* main_window, const KeyBindings& keys, const QImage& sheet) {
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
        view->document()->addResource(QTextDocument::ImageResource, QUrl("item-balloon"), item_balloon_picture(sheet));
        view->setHtml(text);
        view->viewport()->setAutoFillBackground(false);
        return fixed(view);
    };
    tabs->addTab(text_view(start_page(keys)), QString::fromStdString(how_to_play_title()));
    tabs->addTab(text_view(rules_page()), QString::fromStdString(how_to_play_rules_tab()));
    auto* parts_of_screen = new QWidget;
    auto* picture = new QLabel(parts_of_screen);
    picture->setPixmap(screen_picture(sheet));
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

void show_how_to_play(QWidget* main_window, const KeyBindings& keys, const QImage& sheet) {
    const std::unique_ptr<QDialog> page(make_how_to_play(main_window, keys, sheet));
    page->exec();
}
