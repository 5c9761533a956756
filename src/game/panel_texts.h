#pragma once
// The panel's tooltips, in the game's own Japanese. They are marked for the translators, and
// the window shows them in the player's language (shell/translation.h).
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

constexpr std::string_view tip_quit = QT_TRANSLATE_NOOP("Panel", "Korvane の終了");
constexpr std::string_view tip_stop = QT_TRANSLATE_NOOP("Panel", "ﾌﾟﾚｲ中のｹﾞｰﾑを中止");
constexpr std::string_view tip_start = QT_TRANSLATE_NOOP("Panel", "ｹﾞｰﾑｽﾀｰﾄ");
constexpr std::string_view tip_playing = QT_TRANSLATE_NOOP("Panel", "ﾌﾟﾚｲ中");
constexpr std::string_view tip_pause_unavailable = QT_TRANSLATE_NOOP("Panel", "ｹﾞｰﾑを中断（無効）");
constexpr std::string_view tip_pause = QT_TRANSLATE_NOOP("Panel", "ｹﾞｰﾑを中断");
constexpr std::string_view tip_resume = QT_TRANSLATE_NOOP("Panel", "ｹﾞｰﾑを再開");
constexpr std::string_view tip_score_now = QT_TRANSLATE_NOOP("Panel", "今回のｽｺｱ");
constexpr std::string_view tip_score_best = QT_TRANSLATE_NOOP("Panel", "ﾊｲｽｺｱ");
constexpr std::string_view tip_balloons_now =
    QT_TRANSLATE_NOOP("Panel", "今回のｽｺｱ[飛ばした風船のﾄｰﾀﾙ／１画面中に飛んだ最大数]");
constexpr std::string_view tip_balloons_best =
    QT_TRANSLATE_NOOP("Panel", "ﾊｲｽｺｱ[飛ばした風船のﾄｰﾀﾙ／１画面中に飛んだ最大数]");
constexpr std::string_view tip_switch_to_best = QT_TRANSLATE_NOOP("Panel", "ｽｺｱ表示をﾊｲｽｺｱに切替え");
constexpr std::string_view tip_switch_to_now = QT_TRANSLATE_NOOP("Panel", "ｽｺｱ表示を今回のｽｺｱに切替え");
constexpr std::string_view tip_freeze = QT_TRANSLATE_NOOP("Panel", "飛んでいる風船を一定時間止めます。");
constexpr std::string_view tip_fill = QT_TRANSLATE_NOOP("Panel", "ｶｰｿﾙ位置の風船と同色の風船をすべて最大にします。");
constexpr std::string_view tip_refill = QT_TRANSLATE_NOOP("Panel", "ﾎﾞﾝﾍﾞのｶﾞｽを満ﾀﾝにします。");
constexpr std::string_view tip_gas_shown = QT_TRANSLATE_NOOP("Panel", "ﾎﾞﾝﾍﾞのｶﾞｽ残量を表示します。");
// The gas left stands between these two; they are translated as a pair around the number.
constexpr std::string_view tip_gas_before = QT_TRANSLATE_NOOP("Panel", "ﾎﾞﾝﾍﾞのｶﾞｽ残量は ");
constexpr std::string_view tip_gas_after = QT_TRANSLATE_NOOP("Panel", " です。");
