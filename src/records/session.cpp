#include "records/session.h"

#include <algorithm>

#include "game/replay.h"
#include "records/replay_store.h"
#include "records/version.h"
#include "records/words.h"

Session::Session(PlayersGame game, SettingsHome& home, Preferences& preferences, SettingsWriter& writer,
                 std::string login_name)
    : launch_(game.launch),
      panel_(game.panel),
      tape_(game.tape),
      home_(home),
      preferences_(preferences),
      writer_(writer),
      login_name_(std::move(login_name)),
      saved_se_(panel_.menu_sound_checked),
      saved_record_(launch_.best_score),
      saved_preferences_(preferences) {
    const std::string last = last_game_replay_path(storage());
    last_game_kept_ = !last.empty() && storage().read_start(last, 0).has_value();
}

void Session::menus_changed(MenuChange change) {
    if (change == MenuChange::game_started) in_play_ = true;
    if (change != MenuChange::game_ended) return;
    in_play_ = false;
    game_ended();
}

// The game goes into the table under the name given last (the login's the first time), and is
// saved before the player is asked for another, so that it is kept whatever becomes of the
// question.
void Session::game_ended() {
    std::optional<size_t> place;
    if (makes_best_ten(preferences_.best_ten, launch_.score)) {
        const BestTen before = preferences_.best_ten;
        place = put_in_best_ten(preferences_.best_ten);
        drop_replays_of_games_gone(storage(), before, preferences_.best_ten);
        new_place_ = place;
    }
    if (auto record = take_finished_record(tape_)) {
        const std::string& name = place                            ? preferences_.best_ten[*place].name
                                  : preferences_.last_name.empty() ? login_name_
                                                                   : preferences_.last_name;
        const std::string date = place ? preferences_.best_ten[*place].date : today();
        last_game_ = ReplayFile{game_version(), date, name, std::move(*record)};
        keep_replays(place);
    }
    save_now();
}

// The settings are never only in memory for long: a game's end and the sound switch are written
// at once, a record still climbing and the window's choices within two seconds. A display or
// compositor that dies, or a session killed outright, then costs nothing.
std::optional<SettingsParts> Session::frame_done(uint32_t now_ms) {
    constexpr uint32_t ms_between_saves = 2000;
    now_ms_ = now_ms;
    if (!saved_ms_) saved_ms_ = now_ms;  // the run's settings as read count as written at its first frame
    std::optional<SettingsParts> loss;
    if (const auto saved = writer_.take()) {
        take_saved(home_, *saved);
        SettingsParts lost = saved->unkept;
        std::erase(lost, SettingsPart::choices);  // the window's choices are said on the terminal only
        if (!lost.empty() && lost != loss_said_) loss = loss_said_ = lost;
    }
    const bool table_game_climbs =
        in_play_ && launch_.score != saved_score_ && makes_best_ten(preferences_.best_ten, launch_.score);
    const bool soon = launch_.best_score != saved_record_ || preferences_ != saved_preferences_ || table_game_climbs;
    if (panel_.menu_sound_checked != saved_se_ || (soon && now_ms - *saved_ms_ >= ms_between_saves)) save_now();
    return loss;
}

void Session::save_now() {
    saved_se_ = panel_.menu_sound_checked;
    saved_record_ = launch_.best_score;
    saved_score_ = launch_.score;
    saved_preferences_ = preferences_;
    saved_ms_ = now_ms_;
    // A game under way that makes the table is in the file's table as it stands, so that even
    // an end that runs no code of the game's (a compositor gone, a kill) keeps it there.
    Preferences kept = preferences_;
    if (in_play_ && makes_best_ten(kept.best_ten, launch_.score)) put_in_best_ten(kept.best_ten);
    writer_.save(snapshot_for_writing(launch_, panel_, home_, &kept));
}

void Session::name_given(size_t place, const std::string& name) {
    if (name.empty()) return;  // the name the game went in under stays
    preferences_.best_ten[place].name = name;
    preferences_.last_name = name;
    save_now();
    if (last_game_) {
        last_game_->name = name;
        keep_replays(place);
    }
}

void Session::end() {
    if (in_play_ && makes_best_ten(preferences_.best_ten, launch_.score)) put_in_best_ten(preferences_.best_ten);
    writer_.finish();
    writer_.take();
    write_settings(launch_, panel_, home_, &preferences_);
}

size_t Session::put_in_best_ten(BestTen& table) const {
    const std::string& name = preferences_.last_name.empty() ? login_name_ : preferences_.last_name;
    return add_to_best_ten(table, BestGame{launch_.score, launch_.balloons_flown[0], launch_.fly_max, today(), name});
}

// The game that ended is kept as the last game, and as its place's game when it made the table.
void Session::keep_replays(std::optional<size_t> place) {
    std::vector<std::string> paths{last_game_replay_path(storage())};
    if (place) paths.push_back(best_game_replay_path(storage(), preferences_.best_ten[*place]));
    for (const std::string& path : paths) {
        const std::string why = keep_replay(storage(), path, *last_game_);
        if (path == paths.front()) last_game_kept_ = why.empty();
        if (why.empty()) continue;
        // A link in a replay's place is said once; it stays a link.
        if (why == symbolic_link_refusal && !links_said_.insert(path).second) continue;
        say(with_args(words::translate("Session", "Korvane: ゲームのリプレイを保存できません: %1"),
                      {path + " (" + why + ")"}));
    }
}
