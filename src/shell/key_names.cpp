#include "shell/key_names.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMetaEnum>

namespace {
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

static_assert(key_code::left == Qt::Key_Left && key_code::return_key == Qt::Key_Return &&
              key_code::enter == Qt::Key_Enter && key_code::pause == Qt::Key_Pause &&
              key_code::alt_gr == Qt::Key_AltGr && key_code::unknown == Qt::Key_unknown &&
              key_code::max == ~unsigned(Qt::KeyboardModifierMask));
}  // namespace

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

QString refusal_text(const KeyRefusal& refusal) {
    if (!refusal.taken_by) return Names::cannot_use(key_name(refusal.key));
    return Names::taken(key_name(refusal.key), action_name(*refusal.taken_by));
}
