#pragma once
// What a main window needs beside the world: the records of a program folder of the test's, and a
// session that writes them at once.
#include <string>

#include "desktop_home.h"
#include "records/session.h"
#include "shell/sound_player.h"

struct WindowSession {
    WindowSession(GameWorld& w, std::string program_dir, Preferences& preferences)
        : files(std::move(program_dir)),
          session({w.launch, w.panel, w.tape}, files.home, preferences, writer, "Player") {}
    DesktopHome files;
    WriteAtOnce writer;
    Session session;
    SoundPlayer sound;
};
