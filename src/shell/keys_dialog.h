#pragma once
// The keys dialog: a button per action shows its key; a click on it, then a key, binds that key.
#include <QDialog>
#include <array>
#include <optional>

#include "records/key_bindings.h"

class QLabel;
class QPushButton;

class KeysDialog : public QDialog {
    Q_OBJECT

public:
    KeysDialog(QWidget* parent, const KeyBindings& keys);
    const KeyBindings& keys() const { return keys_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int action);  // the next key pressed is for `action`; Escape keeps the old one
    void stop_choosing();
    void show_keys();

    KeyBindings keys_;
    std::array<QPushButton*, action_count> buttons_{};
    QLabel* message_;
    int choosing_ = -1;
};

// Returns the keys chosen when the player says OK, nothing otherwise; until then the game
// stands still.
std::optional<KeyBindings> choose_keys(QWidget* main_window, const KeyBindings& keys);
