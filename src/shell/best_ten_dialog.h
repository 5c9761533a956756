#pragma once
// The best-ten table on screen, and the question for the name of a game that made it.
#include <optional>
#include <vector>

#include "records/best_ten.h"

class QWidget;

// The name a new entry starts with: the login's real name, or its user name.
QString player_name();

// The name typed, or `suggested` when the player types none or closes the box.
QString ask_name(QWidget* main_window, const QString& suggested);

// Modal; the game stands still meanwhile. A place just taken is shown selected. A place whose
// game is kept has a Watch and a Save button; the place chosen, and what for, if any.
struct BestTenChoice {
    size_t place;
    enum class Action { watch, save } action;
};
std::optional<BestTenChoice> show_best_ten(QWidget* main_window, const BestTen& table, std::optional<size_t> new_place,
                                           const std::vector<bool>& kept);
