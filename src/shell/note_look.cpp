/*
 * Sets a label's frame, margin and palette; the pale yellow shows because the label is also told
 * to fill its own background.
 */
#include "shell/note_look.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

void give_note_look(QLabel& label) {
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setLineWidth(1);
    label.setMargin(4);
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    colours.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(colours);
    label.setAutoFillBackground(true);
}
