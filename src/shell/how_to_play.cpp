#include "shell/how_to_play.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int page_width = 500;  // wide enough that the page fits a 768-pixel screen unscrolled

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
    static QString close() { return tr("閉じる"); }
    static QString page();
};

QString HowToPlay::page() {
    return heading(tr("目的")) +
           paragraph(tr("風船は下から一列ずつ上がってきます。ボンベのガスで風船をふくらませて空へ飛ばし、"
                        "風船がフィールドからあふれないようにしましょう。")) +
           heading(tr("操作")) + "<table>" + key_row(tr("矢印キー"), tr("ボンベ（カーソル）を動かす")) +
           key_row(tr("スペース"), tr("カーソルの下の風船にガスを入れる（最大の風船は割れる）")) +
           key_row("Enter", tr("次の列をすぐに呼ぶ")) + key_row("V, B, N", tr("アイテム 1, 2, 3 を使う")) +
           key_row("P, Pause", tr("ポーズと再開")) + key_row("F1, F11", tr("この説明、全画面表示")) +
           "</table>" +
           paragraph(tr("キーは「ｵﾌﾟｼｮﾝ → ｷｰ設定」で選び直せます。色の見分けにくい方は「ｵﾌﾟｼｮﾝ → 色の印」で、"
                        "風船に色ごとの形の印を付けられます。")) +
           heading(tr("グループと連鎖")) +
           paragraph(tr("ガスを入れるたびに風船は一段ずつ大きくなり、四段で最大になります。同じ色の最大の風船が"
                        "四つ、テトリミノの形（辺でつながった四マス）に並ぶとグループになり、空へ飛んでいきます。"
                        "すき間は上から詰まり、それで次のグループができれば連鎖です。")) +
           heading(tr("ガス")) +
           paragraph(tr("一段ふくらませるごとにガスを 1 使い、最大の風船を割ると 3 減ります。列が上がるたびに 1、"
                        "グループを飛ばすと多く戻ります。ガスが空のときは風船をふくらませられません。")) +
           heading(tr("アイテム")) +
           paragraph(tr("アイテム付きの風船を飛ばすと、そのアイテムが手に入ります（各三つまで）。"
                        "V: 飛んでいる風船をしばらく止める。B: カーソル位置の風船と同じ色の風船をすべて最大に"
                        "する。N: ボンベのガスを満タンにする。")) +
           heading(tr("ゲームの終わり")) +
           paragraph(tr("風船がフィールドの一番上の列より上に押し出されるとゲームオーバーです。")) +
           heading(tr("得点と記録")) +
           paragraph(tr("グループの得点は、風船の数、連鎖の長さ、そのとき空を飛んでいる風船の数で増えます。"
                        "持ちきれないアイテムは 5000 点のボーナスになります。最高得点は、飛ばした風船の総数と"
                        "一度に飛んでいた最大数とともに記録され、王冠のボタンで今回の得点と切り替えて見られます。")) +
           paragraph(tr("上位十ゲームは名前とともに「ｹﾞｰﾑ → ﾍﾞｽﾄ10」に残ります。"));
}
}  // namespace

void show_how_to_play(QWidget* main_window) {
    QDialog page(main_window);
    page.setWindowTitle(HowToPlay::title());
    page.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* text = new QLabel(HowToPlay::page(), &page);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setFixedWidth(page_width);
    auto* close = new QPushButton(HowToPlay::close(), &page);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &page, &QDialog::accept);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    page.exec();
}
