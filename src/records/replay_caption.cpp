#include "records/replay_caption.h"

#include "records/best_ten.h"
#include "records/words.h"

std::string replay_caption(const ReplayFile& file, const WatchControls& controls) {
    // The name cleaned as the best ten cleans names; a date that is no date is not shown as one.
    std::string text = with_args(words::translate("MainWindow", "リプレイ: %1 さん %2"),
                                 {clean_name(file.name), is_table_date(file.date) ? file.date : std::string()});
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // The state on a line of its own, so that no word of it is broken.
    std::string state;
    if (controls.speed > 1) state += "×" + std::to_string(controls.speed);
    if (controls.paused) state += (state.empty() ? "" : "  ") + words::translate("MainWindow", "一時停止中");
    if (!state.empty()) text += "\n" + state;
    return text + "\n" + words::translate("MainWindow", "P: 一時停止 +/-: 速さ Esc: 終わる");
}
