// Main: start-up in the game's order, then the frame loop until the window is unloaded.
#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>

#include "game/frame_loop.h"
#include "game/surfaces.h"
#include "shell/command_line.h"
#include "shell/desktop_platform.h"
#include "shell/end_signals.h"
#include "shell/gamepads.h"
#include "shell/instance_lock.h"
#include "shell/main_window.h"
#include "shell/regular_file.h"
#include "shell/settings.h"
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
    image = image.convertToFormat(QImage::Format_RGB32);
    sheet = make_surface(sheet_width, sheet_height);
    for (int y = 0; y < sheet_height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint32_t* row = sheet.pixels.data() + size_t(y) * sheet_width;
        for (int x = 0; x < sheet_width; ++x) row[x] = line[x] & 0xFFFFFFu;
    }
    sheet.stamp = new_stamp();  // one stamp for the whole picture, not one per pixel
    return true;
}

// Without its pictures the game cannot run: say so, in a box too when there is a screen.
void report_unreadable_sheet(const std::string& path) {
    const QString message =
        QCoreApplication::translate("Main", "Korvane を起動できません: スプライトシート %1 が見つからないか、"
                                            "436 x 490 の画像ではありません。")
            .arg(QString::fromStdString(path));
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    if (QGuiApplication::platformName() != "offscreen") QMessageBox::critical(nullptr, "Korvane", message);
}

std::string sheet_path(const GameWorld& w) { return w.app_dir + "sprites.png"; }

// The sheet, the surfaces made from it and the sounds; false when the sheet cannot be read.
// None of it touches the window, so it runs on a second core while the window is built.
bool load_media(GameWorld& w, SoundPlayer& sound) {
    if (!load_sheet_picture(sheet_path(w), w.sheet_picture)) return false;
    create_surfaces(w);
    sound.open(w.app_dir);
    return true;
}

// Qt's X11 plugin ends the process with exit(1) when the display goes away, and the unload never
// runs: the settings and the record are written on the way out instead. Armed for as long as
// the window is up; a normal end has written them already.
class SaveOnExit {
public:
    SaveOnExit(GameWorld& w, const Preferences& preferences) {
        world = &w;
        kept = &preferences;
        static const bool registered = std::atexit(save) == 0;
        (void)registered;
    }
    SaveOnExit(const SaveOnExit&) = delete;
    SaveOnExit& operator=(const SaveOnExit&) = delete;
    ~SaveOnExit() { world = nullptr; }

private:
    static void save() {
        if (world && world->quit_requested == 0) write_settings(*world, kept);
    }
    static inline GameWorld* world = nullptr;
    static inline const Preferences* kept = nullptr;
};

bool set_up_media(GameWorld& w, Form1& form1, std::future<bool>& media) {
    form1.set_up_window();
    if (!media.get()) {
        report_unreadable_sheet(sheet_path(w));
        return false;
    }
    form1.set_icon(w.sheet_picture);
    w.graphics_ready = -1;
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return answer_command_line(argc, argv);
    ignore_forward_requests();
    const InstanceLock lock;
    if (lock.state() == InstanceLock::State::taken) {
        lock.call_holder();  // another copy runs: its window comes forward, and this one ends
        return 0;
    }
    // The game takes no options: not even the toolkit's own may change it.
    int toolkit_argc = 1;
    QApplication app(toolkit_argc, argv);
    QGuiApplication::setDesktopFileName("io.github.korvane.Korvane");  // ties the window to its launcher and icon
    install_translation(choose_language(QLocale::system().uiLanguages()));

    GameWorld w;
    w.app_dir = program_dir();
    Preferences preferences;
    read_settings(w, &preferences);
    SoundPlayer sound;
    // Until set_up_media waits for it, the loading reads only the program directory and writes
    // only what it makes (the sheet, the surfaces with their colour key, the sounds) and
    // last_result: building the window touches none of these.
    std::future<bool> media = std::async(std::launch::async, load_media, std::ref(w), std::ref(sound));
    Form1 form1(w, sound, preferences);
    Gamepads gamepads(w);
    DesktopPlatform platform(form1, sound, gamepads);
    w.platform = &platform;
    if (!set_up_media(w, form1, media)) return 1;
    gamepads.open();
    enter_idle_at_start_up(w);
    form1.show_as_chosen();
    const SaveOnExit save_on_exit(w, preferences);
    const auto signal_watch = watch_signals(form1, [&form1] { form1.come_forward(); });
    frame_loop(w);
    return 0;
}
