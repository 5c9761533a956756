#pragma once
// The rules of a session of the player's game, for every front end alike: a game that ends
// (game over or Stop) goes into the record, the best ten and the replays; the settings are
// written as they change and once more when the run ends (Exit, a signal, a display that dies).
// Told by the game's own events and once a frame; the front end only shows and stores.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/platform.h"
#include "core/world.h"
#include "game/replay_file.h"
#include "records/settings.h"

// Writes the settings, perhaps away from the frame: the desktop's on a thread of its own.
class SettingsWriter {
public:
    virtual ~SettingsWriter() = default;
    virtual void save(SettingsSnapshot snapshot) = 0;
    virtual std::optional<SettingsSaved> take() = 0;  // what the last finished write came to, once
    virtual void finish() = 0;                        // returns when no write waits or runs
};

// Writes at once, on the caller's thread.
class WriteAtOnce : public SettingsWriter {
public:
    void save(SettingsSnapshot snapshot) override { done_ = save_settings(snapshot); }
    std::optional<SettingsSaved> take() override { return std::exchange(done_, std::nullopt); }
    void finish() override {}

private:
    std::optional<SettingsSaved> done_;
};

// What of the player's game a session reads: the score and the record, the sound switch, and
// the tape its record comes off.
struct PlayersGame {
    LaunchState& launch;
    const PanelState& panel;
    GameTape& tape;
};

class Session {
public:
    // `login_name`: the name a first best-ten game goes in under, before the player gives one.
    Session(PlayersGame game, SettingsHome& home, Preferences& preferences, SettingsWriter& writer,
            std::string login_name);

    // The player's game switched its menus: a game that ended is kept at once.
    void menus_changed(MenuChange change);
    // Once a frame, with the front end's clock: the writes that are due. What of the records no
    // place keeps, when it is a loss not said before.
    std::optional<SettingsParts> frame_done(uint32_t now_ms);
    // The place the game that just ended took in the best ten, once: ask the player's name.
    std::optional<size_t> take_new_place() { return std::exchange(new_place_, std::nullopt); }
    void name_given(size_t place, const std::string& name);  // none keeps the one it went in under
    // The run ends however it ends: a game still under way counts as it stands.
    void end();

    bool game_in_play() const { return in_play_; }
    bool last_game_kept() const { return last_game_kept_; }       // a file of it is there to watch
    bool record_unread() const { return !home_.unread.empty(); }  // the settings file was too long to read
    Storage& storage() { return *home_.storage; }

private:
    void game_ended();
    void save_now();
    size_t put_in_best_ten(BestTen& table) const;
    void keep_replays(std::optional<size_t> place);

    LaunchState& launch_;
    const PanelState& panel_;
    GameTape& tape_;
    SettingsHome& home_;
    Preferences& preferences_;
    SettingsWriter& writer_;
    std::string login_name_;
    bool in_play_ = false;
    std::optional<size_t> new_place_;
    bool saved_se_;  // as last written
    int32_t saved_record_;
    int32_t saved_score_ = 0;
    Preferences saved_preferences_;
    uint32_t now_ms_ = 0;               // the clock at the last frame
    std::optional<uint32_t> saved_ms_;  // and at the last write
    SettingsParts loss_said_;
    std::optional<ReplayFile> last_game_;  // kept again under the name the player then gives
    bool last_game_kept_ = false;
    std::set<std::string> links_said_;  // replays' places found to be symbolic links
};
