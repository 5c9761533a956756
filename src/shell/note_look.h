#pragma once
// The look of the notes over the window (the first-start tip, a notice): black on pale yellow in
// a thin black box, by palette and frame. A style sheet would bring in Qt's whole style sheet
// engine, a megabyte of the game's memory.
class QLabel;

void give_note_look(QLabel& label);
