#pragma once
// The settings of a run kept as the desktop keeps them, in files of a program folder of the test's.
#include <string>

#include "files/desktop_storage.h"
#include "records/settings.h"

struct DesktopHome {
    explicit DesktopHome(std::string program_dir) : storage(std::move(program_dir)), home(storage) {}
    DesktopHome(const DesktopHome&) = delete;
    DesktopStorage storage;
    SettingsHome home;
};
