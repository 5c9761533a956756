#pragma once
// The game's dialogs keep one size: a title bar with a close button, and nothing to maximise,
// whatever the window manager would offer a plain dialog.
#include <QDialog>
#include <QLayout>

inline void make_fixed_dialog(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
}
