#include "shell/key_bindings.h"

#include <QKeySequence>
#include <QMetaEnum>
#include <algorithm>
#include <map>

namespace {
// The keypad's Enter and the main Enter are one key to a player.
int same_key(int qt_key) { return qt_key == Qt::Key_Enter ? Qt::Key_Return : qt_key; }

bool kept_for_the_window(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Escape:   // ends the choosing of a key
        case Qt::Key_Tab:      // moves the focus
        case Qt::Key_Backtab:
        case Qt::Key_F1:       // How to Play
        case Qt::Key_F2:       // starts a game
        case Qt::Key_F11:      // full screen
        case Qt::Key_Pause:    // pauses besides the chosen key
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:      // opens the menus
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Menu:
        case Qt::Key_unknown:
        case 0: return true;
        default: return false;
    }
}

class Names {
    Q_DECLARE_TR_FUNCTIONS(KeyBindings)

public:
    static QString action(int action) {
        switch (action) {
            case key_left: return tr("左へ");
            case key_right: return tr("右へ");
            case key_up: return tr("上へ");
            case key_down: return tr("下へ");
            case key_space: return tr("ガスを入れる");
            case key_enter: return tr("次の列を呼ぶ");
            case key_v: return tr("アイテム 1");
            case key_b: return tr("アイテム 2");
            case key_n: return tr("アイテム 3");
            default: return tr("ポーズ");
        }
    }
    static QString cannot_use(const QString& key) { return tr("「%1」は使えません。").arg(key); }
    static QString taken(const QString& key, const QString& by) {
        return tr("「%1」はすでに「%2」に使われています。").arg(key, by);
    }
};
}  // namespace

KeyBindings default_bindings() {
    KeyBindings defaults{};
    defaults.keys[key_left] = Qt::Key_Left;
    defaults.keys[key_right] = Qt::Key_Right;
    defaults.keys[key_up] = Qt::Key_Up;
    defaults.keys[key_down] = Qt::Key_Down;
    defaults.keys[key_space] = Qt::Key_Space;
    defaults.keys[key_enter] = Qt::Key_Return;
    defaults.keys[key_v] = Qt::Key_V;
    defaults.keys[key_b] = Qt::Key_B;
    defaults.keys[key_n] = Qt::Key_N;
    defaults.keys[pause_action] = Qt::Key_P;
    return defaults;
}

std::optional<Key> bound_game_key(const KeyBindings& bindings, int qt_key) {
    const auto game_keys = bindings.keys.begin(), end = game_keys + key_count;
    const auto found = std::find(game_keys, end, same_key(qt_key));
    if (found == end) return std::nullopt;
    return Key(found - game_keys);
}

std::optional<QString> refusal(const KeyBindings& bindings, int action, int qt_key) {
    qt_key = same_key(qt_key);
    if (kept_for_the_window(qt_key)) return Names::cannot_use(key_name(qt_key));
    for (int other = 0; other < action_count; ++other)
        if (other != action && bindings.keys[size_t(other)] == qt_key)
            return Names::taken(key_name(qt_key), action_name(other));
    return std::nullopt;
}

std::optional<QString> bind(KeyBindings& bindings, int action, int qt_key) {
    if (auto refused = refusal(bindings, action, qt_key)) return refused;
    bindings.keys[size_t(action)] = same_key(qt_key);
    return std::nullopt;
}

QString action_name(int action) { return Names::action(action); }

QString key_name(int qt_key) {
    // As keyboards label it, the same in every list of keys.
    if (same_key(qt_key) == Qt::Key_Return) return "Enter";
    // Qt spells a dead key as the character of its code, which is no character of the key's:
    // "Dead Circumflex", after Qt's own name of it.
    const QString qt_name = QMetaEnum::fromType<Qt::Key>().valueToKey(qt_key);
    if (qt_name.startsWith("Key_Dead_")) return "Dead " + qt_name.mid(9).replace('_', ' ');
    return QKeySequence(qt_key).toString(QKeySequence::NativeText);
}

namespace {
QString portable_name(int qt_key) { return QKeySequence(qt_key).toString(QKeySequence::PortableText); }

// The key a name stands for, spelt as Qt spells it for one key alone. Looked up among Qt's own
// keys rather than read by QKeySequence::fromString, which needs the window system, and the
// last write of a run may come after the display is gone.
std::optional<int> key_of_portable_name(const QString& text) {
    static const std::map<QString, int> keys_by_name = [] {
        std::map<QString, int> names;
        const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
        for (int i = 0; i < keys.keyCount(); ++i) names.try_emplace(portable_name(keys.value(i)), same_key(keys.value(i)));
        return names;
    }();
    if (const auto found = keys_by_name.find(text); found != keys_by_name.end()) return found->second;
    // The key of a letter Qt has no name for (Cyrillic, Greek, ...) is the letter's capital.
    const QList<uint> letter = text.toUcs4();
    if (letter.size() != 1) return std::nullopt;
    const int qt_key = int(QChar::toUpper(char32_t(letter[0])));
    if (portable_name(qt_key) != text) return std::nullopt;
    return qt_key;
}

// Qt's key codes hold no modifier bits.
constexpr unsigned key_code_max = ~unsigned(Qt::KeyboardModifierMask);
}  // namespace

QString key_setting(int qt_key) {
    // Keys whose name Qt cannot read back (dead keys, Compose, some Latin-1 letters) by number.
    const QString name = portable_name(qt_key);
    const bool plain = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; });
    if (plain && key_of_portable_name(name) == same_key(qt_key)) return name;
    return "0x" + QString::number(unsigned(qt_key), 16).toUpper();
}

std::optional<int> key_from_setting(const QString& text) {
    if (text.startsWith("0x")) {
        bool ok = false;
        const unsigned code = text.mid(2).toUInt(&ok, 16);
        if (!ok || code == 0 || code > key_code_max) return std::nullopt;
        return same_key(int(code));
    }
    return key_of_portable_name(text);
}
