/*
 * Builds the How to Play help as rich text: the keys, the rules and the parts of the screen. Small
 * helpers wrap headings, paragraphs and table rows around texts passed through words::translate,
 * with the Japanese wording as the source. The start page takes the key names from the caller and
 * follows the player's bindings, while the rules are fixed text. The list of screen parts depends
 * on its order, which pairs it with the marks on the picture. Nothing is cached, so a call builds
 * its text anew.
 */
#include "records/how_to_play.h"

#include <initializer_list>

#include "records/words.h"

namespace {
// Text goes in unescaped here and in the helpers below, so a literal "<" or "&" in a wording would
// have to be written as an entity.
std::string heading(const std::string& text) { return "<h3>" + text + "</h3>"; }
// Passing markup through is relied on by the item paragraph of the rules, which begins with an
// image tag.
std::string paragraph(const std::string& text) { return "<p>" + text + "</p>"; }
// Gives one row of two cells and no table around it: how_to_play_start opens and closes the table.
// The hard blanks keep the key names apart from the action.
std::string key_row(const std::string& keys, const std::string& action) {
    return "<tr><td><b>" + keys + "</b>&nbsp;&nbsp;</td><td>" + action + "</td></tr>";
}

// Joins the names in the order the actions are listed, not in the order of the array: for key_v,
// key_b and key_n named V, B and N it gives "V, B, N". The actions index the array unchecked, so
// they must lie below action_count.
std::string names_of(const ActionKeyNames& keys, std::initializer_list<int> actions) {
    std::string names;
    // The separator goes in front of a name and only once there is text before it, so none is left
    // at the end.
    for (const int action : actions) names += (names.empty() ? "" : ", ") + keys[size_t(action)];
    return names;
}
}  // namespace

// The captions of the help share the context "HowToPlay" with the page texts, and are plain text
// without the markup of the pages.
std::string how_to_play_title() { return words::translate("HowToPlay", "遊び方"); }
std::string how_to_play_rules_tab() { return words::translate("HowToPlay", "ルール"); }
std::string how_to_play_screen_tab() { return words::translate("HowToPlay", "画面"); }
std::string how_to_play_close() { return words::translate("HowToPlay", "閉じる"); }

// Rows for actions in the key array show the player's own keys. F2, Ctrl+N, F1 and F11 are written
// out, and so would have to be changed here by hand if the front ends came to use others. The
// pause row shows both the bound key and pause_key, in that order.
std::string how_to_play_start(const ActionKeyNames& keys, const std::string& pause_key) {
    // Literals that stand next to each other join into one, so a paragraph reaches translate as a
    // single text and not line by line. Headings and paragraphs are added outside the call, which
    // keeps their tags out of the translated wordings.
    return heading(words::translate("HowToPlay", "始め方とやめ方")) +
           paragraph(words::translate("HowToPlay",
                                      "▶ のボタン、「ｹﾞｰﾑ → ｽﾀｰﾄ」、F2 キーまたは Ctrl+N でゲームが始まります。"
                                      "❚❚ のボタンで一時停止と再開、■ のボタンか「ｹﾞｰﾑ → ｹﾞｰﾑ中止」でゲームをやめます。"
                                      "ゲームをしていないときの ■ のボタンは Korvane を終了します。")) +
           heading(words::translate("HowToPlay", "目的")) +
           paragraph(words::translate("HowToPlay",
                                      "風船は下から一列ずつ上がってきます。ボンベのガスで風船をふくらませて空へ飛ばし、"
                                      "風船がフィールドからあふれないようにしましょう。")) +
           heading(words::translate("HowToPlay", "操作")) + "<table>" +
           key_row(names_of(keys, {key_left, key_right, key_up, key_down}),
                   words::translate("HowToPlay", "ボンベ（カーソル）を動かす")) +
           key_row(names_of(keys, {key_space}),
                   words::translate("HowToPlay", "カーソルの下の風船にガスを入れる（最大の風船は割れる）")) +
           key_row(names_of(keys, {key_enter}), words::translate("HowToPlay", "次の列をすぐに呼ぶ")) +
           key_row(names_of(keys, {key_v, key_b, key_n}), words::translate("HowToPlay", "アイテム 1, 2, 3 を使う")) +
           key_row(names_of(keys, {pause_action}) + ", " + pause_key, words::translate("HowToPlay", "ポーズと再開")) +
           key_row("F2, Ctrl+N", words::translate("HowToPlay", "ゲームを始める")) +
           key_row("F1, F11", words::translate("HowToPlay", "この説明、全画面表示")) + "</table>" +
           paragraph(
               words::translate("HowToPlay",
                                "キーは「ｵﾌﾟｼｮﾝ → ｷｰ設定」で選び直せます。色の見分けにくい方は「ｵﾌﾟｼｮﾝ → 色の印」で、"
                                "風船に色ごとの形の印を付けられます。"));
}

// Takes no key names: the replay keys it mentions, such as P, Space and Esc, are part of the
// wording and do not follow the bindings.
std::string how_to_play_rules() {
    // The numbers in these texts are typed in, not taken from constants. A change to
    // best_ten_size, for one, leaves the "ten games" here as it was, and the limit of three items
    // of a kind is likewise repeated in words. The item numbers 1, 2 and 3 mean the same as k in
    // start_item_use: freeze, colour fill, refill.
    return heading(words::translate("HowToPlay", "グループと連鎖")) +
           paragraph(words::translate(
               "HowToPlay",
               "ガスを入れるたびに風船は一段ずつ大きくなり、四段で最大になります。同じ色の最大の風船が"
               "四つ、テトリミノの形（辺でつながった四マス）に並ぶとグループになり、空へ飛んでいきます。"
               "すき間は上から詰まり、それで次のグループができれば連鎖です。")) +
           heading(words::translate("HowToPlay", "ガス")) +
           paragraph(words::translate(
               "HowToPlay",
               "一段ふくらませるごとにガスを 1 使い、最大の風船を割ると 3 減ります。列が上がるたびに 1、"
               "グループを飛ばすと多く戻ります。ガスが空のときは風船をふくらませられません。")) +
           heading(words::translate("HowToPlay", "アイテム")) +
           paragraph(
               std::string("<img src=\"item-balloon\"> ") +
               words::translate("HowToPlay",
                                "アイテム付きの風船は、ときどき白く光ります。ひとつの色の風船を 16 個飛ばすごとに、"
                                "その色の新しい風船がひとつアイテム付きで上がってきます。")) +
           paragraph(
               words::translate("HowToPlay",
                                "アイテム付きの風船を飛ばすと、そのアイテムが手に入ります（各三つまで）。"
                                "1: 飛んでいる風船をしばらく止める。2: カーソル位置の風船と同じ色の風船をすべて最大に"
                                "する。3: ボンベのガスを満タンにする。")) +
           heading(words::translate("HowToPlay", "ヒント")) +
           paragraph(words::translate("HowToPlay",
                                      "最大の風船を割ると、その上の風船が一段落ちてきます。じゃまな風船を割って、"
                                      "同じ色の風船をそろえましょう。")) +
           heading(words::translate("HowToPlay", "ゲームの終わり")) +
           paragraph(words::translate("HowToPlay",
                                      "風船がフィールドの一番上の列より上に押し出されるとゲームオーバーです。")) +
           heading(words::translate("HowToPlay", "得点と記録")) +
           paragraph(
               words::translate("HowToPlay",
                                "グループの得点は、風船の数、連鎖の長さ、そのとき空を飛んでいる風船の数で増えます。"
                                "持ちきれないアイテムは 5000 点のボーナスになります。最高得点は、飛ばした風船の総数と"
                                "一度に飛んでいた最大数とともに記録されます。")) +
           paragraph(words::translate("HowToPlay", "上位十ゲームは名前とともに「ｹﾞｰﾑ → ﾍﾞｽﾄ10」に残ります。")) +
           heading(words::translate("HowToPlay", "リプレイ")) +
           paragraph(
               words::translate("HowToPlay",
                                "ゲームはすべて記録されます。前回のゲームは「ｹﾞｰﾑ → 前回のｹﾞｰﾑを見る」で、ベスト10の"
                                "ゲームは表の「見る」ボタンで、もう一度見られます。P か Space で一時停止、+ と - で速さ"
                                "（1、2、4、8 倍）、Esc か ■ で終わります。リプレイは記録やベスト10を変えません。"
                                "ファイルは ~/.local/share/korvane/replays/ にあり、korvane --verify ファイル で"
                                "得点が本物か確かめられます。"));
}

// The order is a contract with screen_part_marks, which holds twelve points for these twelve
// parts. The fifth, the stopwatch balloon, belongs to the mark at {150, 250}, just above where
// screen_picture draws that balloon at {150, 270}. A part put in, taken out or moved here needs
// the same change there, or the numbers after it point at the wrong places.
std::vector<std::string> how_to_play_screen_parts() {
    // Unlike on the other pages, the bold tags and the colon sit inside the translated text, so a
    // translation has to carry its own.
    return {
        words::translate("HowToPlay", "<b>Score</b>: 今回のゲームの得点。"),
        words::translate(
            "HowToPlay",
            "<b>王冠のボタン</b>: 押すたびに、上の二列が最高記録（赤い数字）と今回のゲームとで切り替わります。"),
        words::translate(
            "HowToPlay",
            "<b>Balloon</b>: 一秒ごとに、飛ばした風船の総数と、一度に飛んでいた風船の最大数が交互に出ます。"),
        words::translate("HowToPlay",
                         "<b>数字の風船</b>: いま空を飛んでいる風船の数。最大数の記録を更新している間は赤い数字です。"),
        words::translate("HowToPlay",
                         "<b>ストップウォッチの風船</b>: 下から昇っていき、上まで来ると次の列が上がってきます。"),
        words::translate("HowToPlay", "<b>+ の数字</b>: 飛ばしたグループの得点。"),
        words::translate("HowToPlay", "<b>フィールド</b>: 7 列 10 段の風船と、ボンベの形のカーソル。"),
        words::translate("HowToPlay", "<b>アイテム</b>: 手に入れたアイテム 1, 2, 3。持っているものが明るくなります。"),
        words::translate("HowToPlay", "<b>ガスのゲージ</b>: ボンベに残っているガス。"),
        words::translate("HowToPlay", "<b>■</b>: ゲームをやめる。ゲームをしていないときは Korvane を終了。"),
        words::translate("HowToPlay", "<b>▶</b>: ゲームを始める。"),
        words::translate("HowToPlay", "<b>❚❚</b>: 一時停止と再開。")};
}

// The ordered list numbers its items from 1, so the part at index 4 shows as 5, the number that
// belongs to the mark at index 4. Nothing is numbered in the texts themselves.
std::string how_to_play_screen_list() {
    std::string list = "<ol>";
    // The vector is a temporary, but the range-for keeps it alive until the loop ends, so the
    // reference to a part stays valid.
    for (const std::string& part : how_to_play_screen_parts()) list += "<li>" + part + "</li>";
    return list + "</ol>";
}
