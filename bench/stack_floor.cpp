// What the libraries alone cost, with no game: a window with the game's menu bar and a play
// area of the game's size, shown the way the game shows its frames, and the game's own sound
// player with no sounds to play: its device opened and put to rest after three silent seconds.
// Every fourth tick of 25 ms it shows new sky rows, as the idle game does when its clouds move
// (10 shows a second of 191 rows on average, counted in the game); for two seconds after a key
// it shows 124 rows every second tick, as the game does on average in play (19 shows a second).
// bench/desktop_cpu.sh measures it beside the game, so a figure of the game can be read
// against what Qt and SDL take by themselves on the same machine in the same run.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "shell/sound_player.h"

namespace {

constexpr int area_width = 265, area_height = 490;
constexpr int sky_top = 71, sky_rows = 191;
constexpr int field_top = 71, field_rows = 124;
constexpr int ticks_per_second = 40;

class PlayArea : public QWidget {
public:
    PlayArea() : picture_(area_width, area_height, QImage::Format_RGB32) {
        setFixedSize(area_width, area_height);
        setAttribute(Qt::WA_OpaquePaintEvent);
        picture_.fill(Qt::cyan);
    }
    // A dot moves along the rows, so every show has pixels the last one had not.
    void show_new_rows(int top, int rows, int tick) {
        picture_.setPixel(tick % area_width, top + rows / 2, qRgb(tick % 256, 255, 255));
        repaint(0, top, area_width, rows);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), picture_, event->rect());
    }

private:
    QImage picture_;
};

// Counts the ticks; a key starts two seconds of play.
class Window : public QMainWindow {
public:
    int tick = 0, playing_until = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { playing_until = tick + 2 * ticks_per_second; }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    QMenu* game = window.menuBar()->addMenu("ｹﾞｰﾑ(&G)");
    for (const char* caption : {"ｽﾀｰﾄ(&S)", "ﾎﾟｰｽﾞ(&P)", "ｹﾞｰﾑ中止(&Q)", "Korvane の終了(&X)"})
        game->addAction(caption);
    QMenu* option = window.menuBar()->addMenu("ｵﾌﾟｼｮﾝ(&O)");
    for (const char* caption : {"効果音(&S)", "他のｳｨﾝﾄﾞｳに移ったらﾎﾟｰｽﾞ(&I)"}) option->addAction(caption);
    QMenu* size = option->addMenu("ｳｨﾝﾄﾞｳｻｲｽﾞ(&W)");
    for (const char* caption : {"×1(&1)", "×2(&2)", "×3(&3)", "×4(&4)", "全画面表示(&F)"}) size->addAction(caption);
    for (const char* caption : {"遊び方(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A)"}) option->addAction(caption);
    auto* area = new PlayArea;
    window.setCentralWidget(area);

    // The benchmark's folder has no WAVE folder: every sound is silent, the device opens all the same.
    SoundPlayer sound;
    sound.open(QCoreApplication::applicationDirPath().toStdString() + "/");
    QElapsedTimer clock;
    clock.start();
    window.show();

    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        sound.rest_when_silent(uint32_t(clock.elapsed()));  // as the game's frame does
        const int tick = ++window.tick;
        if (tick < window.playing_until) {
            if (tick % 2 == 0) area->show_new_rows(field_top, field_rows, tick);
        } else if (tick % 4 == 0) {
            area->show_new_rows(sky_top, sky_rows, tick);
        }
    });
    ticks.start(1000 / ticks_per_second);
    return app.exec();
}
