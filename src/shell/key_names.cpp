#include "shell/key_names.h"

#include <QKeySequence>
#include <QMetaEnum>

static_assert(key_code::left == Qt::Key_Left && key_code::return_key == Qt::Key_Return &&
              key_code::enter == Qt::Key_Enter && key_code::pause == Qt::Key_Pause &&
              key_code::alt_gr == Qt::Key_AltGr && key_code::unknown == Qt::Key_unknown &&
              key_code::max == ~unsigned(Qt::KeyboardModifierMask));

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
    return QString::fromStdString(refusal_text(refusal, key_name(refusal.key).toStdString()));
}
