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
#include "shell/key_names.h"

namespace {
constexpr int page_width = 500;

QString heading(const QString& text) { return "<h3>" + text + "</h3>"; }
QString paragraph(const QString& text) { return "<p>" + text + "</p>"; }
QString key_row(const QString& keys, const QString& action) {
    return "<tr><td><b>" + keys + "</b>&nbsp;&nbsp;</td><td>" + action + "</td></tr>";
}

// The page's texts, each translated on its own.
class HowToPlay {
    Q_DECLARE_TR_FUNCTIONS(HowToPlay)

public:
    static QString title() { return tr("遊び方"); }
    static QString rules_tab() { return tr("ルール"); }
    static QString screen_tab() { return tr("画面"); }
    static QString close() { return tr("閉じる"); }
    static QString start(const KeyBindings& keys);
    static QString rules();
    static QStringList parts();
};

QString names_of(const KeyBindings& keys, std::initializer_list<int> actions) {
    QStringList names;
    for (const int action : actions) names << key_name(keys.keys[size_t(action)]);
    return names.join(", ");
}

QString HowToPlay::start(const KeyBindings& keys) {
    return heading(tr("始め方とやめ方")) +
           paragraph(tr("▶ のボタン、「ｹﾞｰﾑ → ｽﾀｰﾄ」、F2 キーまたは Ctrl+N でゲームが始まります。"
                        "❚❚ のボタンで一時停止と再開、■ のボタンか「ｹﾞｰﾑ → ｹﾞｰﾑ中止」でゲームをやめます。"
                        "ゲームをしていないときの ■ のボタンは Korvane を終了します。")) +
           heading(tr("目的")) +
           paragraph(tr("風船は下から一列ずつ上がってきます。ボンベのガスで風船をふくらませて空へ飛ばし、"
                        "風船がフィールドからあふれないようにしましょう。")) +
           heading(tr("操作")) + "<table>" +
           key_row(names_of(keys, {key_left, key_right, key_up, key_down}), tr("ボンベ（カーソル）を動かす")) +
           key_row(names_of(keys, {key_space}), tr("カーソルの下の風船にガスを入れる（最大の風船は割れる）")) +
           key_row(names_of(keys, {key_enter}), tr("次の列をすぐに呼ぶ")) +
           key_row(names_of(keys, {key_v, key_b, key_n}), tr("アイテム 1, 2, 3 を使う")) +
           key_row(names_of(keys, {pause_action}) + ", " + key_name(Qt::Key_Pause), tr("ポーズと再開")) +
           key_row("F2, Ctrl+N", tr("ゲームを始める")) + key_row("F1, F11", tr("この説明、全画面表示")) + "</table>" +
           paragraph(tr("キーは「ｵﾌﾟｼｮﾝ → ｷｰ設定」で選び直せます。色の見分けにくい方は「ｵﾌﾟｼｮﾝ → 色の印」で、"
                        "風船に色ごとの形の印を付けられます。"));
}

QString HowToPlay::rules() {
    return heading(tr("グループと連鎖")) +
           paragraph(tr("ガスを入れるたびに風船は一段ずつ大きくなり、四段で最大になります。同じ色の最大の風船が"
                        "四つ、テトリミノの形（辺でつながった四マス）に並ぶとグループになり、空へ飛んでいきます。"
                        "すき間は上から詰まり、それで次のグループができれば連鎖です。")) +
           heading(tr("ガス")) +
           paragraph(tr("一段ふくらませるごとにガスを 1 使い、最大の風船を割ると 3 減ります。列が上がるたびに 1、"
                        "グループを飛ばすと多く戻ります。ガスが空のときは風船をふくらませられません。")) +
           heading(tr("アイテム")) +
           paragraph("<img src=\"item-balloon\"> " +
                     tr("アイテム付きの風船は、ときどき白く光ります。ひとつの色の風船を 16 個飛ばすごとに、"
                        "その色の新しい風船がひとつアイテム付きで上がってきます。")) +
           paragraph(tr("アイテム付きの風船を飛ばすと、そのアイテムが手に入ります（各三つまで）。"
                        "1: 飛んでいる風船をしばらく止める。2: カーソル位置の風船と同じ色の風船をすべて最大に"
                        "する。3: ボンベのガスを満タンにする。")) +
           heading(tr("ヒント")) +
           paragraph(tr("最大の風船を割ると、その上の風船が一段落ちてきます。じゃまな風船を割って、"
                        "同じ色の風船をそろえましょう。")) +
           heading(tr("ゲームの終わり")) +
           paragraph(tr("風船がフィールドの一番上の列より上に押し出されるとゲームオーバーです。")) +
           heading(tr("得点と記録")) +
           paragraph(tr("グループの得点は、風船の数、連鎖の長さ、そのとき空を飛んでいる風船の数で増えます。"
                        "持ちきれないアイテムは 5000 点のボーナスになります。最高得点は、飛ばした風船の総数と"
                        "一度に飛んでいた最大数とともに記録されます。")) +
           paragraph(tr("上位十ゲームは名前とともに「ｹﾞｰﾑ → ﾍﾞｽﾄ10」に残ります。")) + heading(tr("リプレイ")) +
           paragraph(tr("ゲームはすべて記録されます。前回のゲームは「ｹﾞｰﾑ → 前回のｹﾞｰﾑを見る」で、ベスト10の"
                        "ゲームは表の「見る」ボタンで、もう一度見られます。P か Space で一時停止、+ と - で速さ"
                        "（1、2、4、8 倍）、Esc か ■ で終わります。リプレイは記録やベスト10を変えません。"
                        "ファイルは ~/.local/share/korvane/replays/ にあり、korvane --verify ファイル で"
                        "得点が本物か確かめられます。"));
}

// The parts of the screen, in the order of their numbers on the picture.
QStringList HowToPlay::parts() {
    return {tr("<b>Score</b>: 今回のゲームの得点。"),
            tr("<b>王冠のボタン</b>: 押すたびに、上の二列が最高記録（赤い数字）と今回のゲームとで切り替わります。"),
            tr("<b>Balloon</b>: 一秒ごとに、飛ばした風船の総数と、一度に飛んでいた風船の最大数が交互に出ます。"),
            tr("<b>数字の風船</b>: いま空を飛んでいる風船の数。最大数の記録を更新している間は赤い数字です。"),
            tr("<b>ストップウォッチの風船</b>: 下から昇っていき、上まで来ると次の列が上がってきます。"),
            tr("<b>+ の数字</b>: 飛ばしたグループの得点。"),
            tr("<b>フィールド</b>: 7 列 10 段の風船と、ボンベの形のカーソル。"),
            tr("<b>アイテム</b>: 手に入れたアイテム 1, 2, 3。持っているものが明るくなります。"),
            tr("<b>ガスのゲージ</b>: ボンベに残っているガス。"),
            tr("<b>■</b>: ゲームをやめる。ゲームをしていないときは Korvane を終了。"),
            tr("<b>▶</b>: ゲームを始める。"),
            tr("<b>❚❚</b>: 一時停止と再開。")};
}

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

QString start_page(const KeyBindings& keys) { return HowToPlay::start(keys); }
QString rules_page() { return HowToPlay::rules(); }

QString screen_parts() {
    QString list = "<ol>";
    for (const QString& part : HowToPlay::parts()) list += "<li>" + part + "</li>";
    return list + "</ol>";
}

QDialog* make_how_to_play(QWidget* main_window, const KeyBindings& keys, const QImage& sheet) {
    auto* page = new QDialog(main_window);
    page->setWindowTitle(HowToPlay::title());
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
    tabs->addTab(text_view(start_page(keys)), HowToPlay::title());
    tabs->addTab(text_view(rules_page()), HowToPlay::rules_tab());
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
    tabs->addTab(fixed(screen_page), HowToPlay::screen_tab());
    auto* close = new QPushButton(HowToPlay::close(), page);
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
