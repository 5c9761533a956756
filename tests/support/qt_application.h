#pragma once
#include <QApplication>

#include "shell/translation.h"

// The one application of a test binary: made at the first call and never destroyed, since taking
// it down among the statics at exit would crash.
inline void start_application() {
    static int argc = 1;
    static char name[] = "korvane_shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    use_qt_translations();
}
