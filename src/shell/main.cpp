// Main: start-up in the game's order, then the frame loop until the window is unloaded.
#include <malloc.h>

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "files/desktop_storage.h"
#include "files/regular_file.h"
#include "files/settings_place.h"
#include "files/settings_saver.h"
#include "game/frame_loop.h"
#include "game/surfaces.h"
#include "records/session.h"
#include "shell/best_ten_dialog.h"
#include "shell/command_line.h"
#include "shell/desktop_platform.h"
#include "shell/end_signals.h"
#include "shell/gamepads.h"
#include "shell/instance_lock.h"
#include "shell/main_window.h"
#include "shell/sound_player.h"
#include "shell/translation.h"

namespace {
std::string program_dir() {
    std::string dir = QCoreApplication::applicationDirPath().toStdString();
    if (!dir.ends_with('/')) dir += '/';  // the root directory has its slash already
    return dir;
}

// Far more than the sheet takes in any usual picture format, even uncompressed.
constexpr size_t sheet_max_bytes = 4 << 20;

// The sheet as 0x00RRGGBB pixels; false when the file is missing, unreadable, too long or of
// another size. The size is checked before the picture is unpacked.
bool load_sheet_picture(const std::string& path, Surface& sheet) {
    const auto bytes = read_regular_file(path, sheet_max_bytes);
    if (!bytes) return false;
    QByteArray data = QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    if (reader.size() != QSize(sheet_width, sheet_height)) return false;
    QImage image = reader.read();
    if (image.size() != QSize(sheet_width, sheet_height)) return false;
    // Pixel by pixel, as the picture holds them (a sheet of sixteen colours in a byte each):
    // no copy of it at four bytes a pixel is made on the way.
    sheet = make_surface(sheet_width, sheet_height);
    for (int y = 0; y < sheet_height; ++y)
        for (int x = 0; x < sheet_width; ++x) sheet.set_pixel(x, y, image.pixel(x, y) & 0xFFFFFFu);
    return true;
}

// Without its pictures the game cannot run: say so, in a box too when there is a screen.
void report_unreadable_sheet(const std::string& path) {
    const QString message =
        QCoreApplication::translate("Main",
                                    "Korvane を起動できません: スプライトシート %1 が見つからないか、"
                                    "436 x 490 の画像ではありません。")
            .arg(QString::fromStdString(path));
    say(message);
    if (QGuiApplication::platformName() != "offscreen") QMessageBox::critical(nullptr, "Korvane", message);
}

std::string sheet_path(const std::string& app_dir) { return app_dir + "sprites.png"; }

// The sheet, the surfaces made from it and the sounds, loaded on a second core while the window
// is built. They are made in surfaces and a player of the loader's own, so nothing of the game's
// can be touched meanwhile; take() waits for the loading and hands them over.
class MediaLoad {
public:
    MediaLoad(const std::string& app_dir, bool colour_marks) : app_dir_(app_dir) {
        media_.colour_marks = colour_marks;
        loading_ = std::async(std::launch::async, [this] { return load(); });
    }
    MediaLoad(const MediaLoad&) = delete;
    MediaLoad& operator=(const MediaLoad&) = delete;
    ~MediaLoad() {
        if (loading_.valid()) loading_.wait();
    }

    // False when the sheet could not be read.
    bool take(GameWorld& w, SoundPlayer& sound) {
        if (!loading_.get()) return false;
        w.surfaces = std::move(media_);
        sound = std::move(sound_);
        return true;
    }

private:
    bool load() {
        if (!load_sheet_picture(sheet_path(app_dir_), media_.sheet_picture)) return false;
        create_surfaces(media_);
        sound_.open(app_dir_);
        return true;
    }

    const std::string app_dir_;
    GameSurfaces media_;
    SoundPlayer sound_;
    std::future<bool> loading_;
};

// Qt's X11 plugin ends the process with exit(1) when the display goes away, and the unload never
// runs: the settings and the record are written on the way out instead. Armed for as long as
// the window is up; a normal end has written them already.
class SaveOnExit {
public:
    SaveOnExit(GameWorld& w, Session& session) {
        world = &w;
        session_ending = &session;
        static const bool registered = std::atexit(save) == 0;
        (void)registered;
    }
    SaveOnExit(const SaveOnExit&) = delete;
    SaveOnExit& operator=(const SaveOnExit&) = delete;
    ~SaveOnExit() { world = nullptr; }

private:
    static void save() {
        if (world && world->quit_requested == 0) session_ending->end();
    }
    static inline GameWorld* world = nullptr;
    static inline Session* session_ending = nullptr;
};

// Another copy runs: its window comes forward, with the replay this launch was given, and this
// one ends.
int hand_over(const InstanceLock& lock, const CommandLine& command, char** argv) {
    int toolkit_argc = 1;
    const QCoreApplication app(toolkit_argc, argv);
    std::error_code error;
    const std::string replay =
        command.request == CommandLineRequest::replay ? std::filesystem::absolute(command.word, error).string() : "";
    if (!lock.call_holder(replay)) {
        install_translation(choose_language(QLocale::system().uiLanguages()));
        say(QCoreApplication::translate("Main", "Korvane: ロックを持つもう一つのコピーが応答しません。"));
    }
    return 0;
}

bool set_up_media(GameWorld& w, SoundPlayer& sound, MainWindow& main_window, MediaLoad& media,
                  const std::string& app_dir) {
    main_window.set_up_window();
    if (!media.take(w, sound)) {
        report_unreadable_sheet(sheet_path(app_dir));
        return false;
    }
    main_window.set_icon(w.surfaces.sheet_picture);
    malloc_trim(0);  // what the loading set aside and let go of goes back to the system
    w.surfaces.graphics_ready = true;
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = read_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (command.request != CommandLineRequest::play && command.request != CommandLineRequest::replay)
        return answer_command_line(command, argv[0]);
    // The game takes no options: not even the toolkit's own may change it.
    int toolkit_argc = 1;
    const InstanceLock lock;
    if (lock.state() == InstanceLock::State::taken) return hand_over(lock, command, argv);
    QApplication app(toolkit_argc, argv);
    QGuiApplication::setDesktopFileName("io.github.korvane.Korvane");  // ties the window to its launcher and icon
    install_translation(choose_language(QLocale::system().uiLanguages()));
    if (!lock.refusal().empty())
        say(QCoreApplication::translate("Main", "Korvane: 二重起動を防ぐロックを置けないまま起動します: %1")
                .arg(QString::fromStdString(lock.refusal())));

    GameWorld w;
    DesktopStorage storage{program_dir()};
    SettingsHome settings{storage};
    Preferences preferences;
    const bool first_start = !any_settings_file(storage.app_dir());
    read_settings(w.launch, w.panel, settings, &preferences);
    MediaLoad media(storage.app_dir(), preferences.colour_marks);
    SoundPlayer sound;
    SettingsSaver saver;
    Session session({w.launch, w.panel, w.tape}, settings, preferences, saver, player_name().toStdString());
    MainWindow main_window(w, session, sound, preferences);
    Gamepads gamepads(w.keys, [&main_window](Command c) { main_window.take_pad_command(c); });
    DesktopPlatform platform(main_window, sound, gamepads);
    w.platform = &platform;
    if (!set_up_media(w, sound, main_window, media, storage.app_dir())) return 1;
    sound.set_volume(preferences.volume);
    gamepads.open();
    enter_idle_at_start_up(w);
    main_window.show_as_chosen();
    if (first_start && command.request != CommandLineRequest::replay)
        main_window.show_first_start_tip();  // not over a friend's replay
    const SaveOnExit save_on_exit(w, session);
    const auto signal_watch = watch_signals(main_window);
    const auto launches = lock.answer_launches([&main_window](const std::string& replay) {
        main_window.come_forward();
        if (!replay.empty()) main_window.watch_file(replay);
    });
    if (command.request == CommandLineRequest::replay) main_window.watch_file(command.word);  // from the frame loop
    FrameLoop(w).run();
    return 0;
}
