#include "shell/keys_dialog.h"
#include "shell/fixed_dialog.h"

#include <QApplication>
#include <QColor>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/key_names.h"

KeysDialog::KeysDialog(QWidget* parent, const KeyBindings& keys)
    : QDialog(parent), keys_(keys), message_(new QLabel(this)) {
    setWindowTitle(tr("キー設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("ボタンを押してから、割り当てるキーを押してください。"), this));
    auto* form = new QFormLayout;
    for (int action = 0; action < action_count; ++action) {
        auto* button = new QPushButton(this);
        button->setAutoDefault(false);  // Enter is OK, or a key to bind
        button->setMinimumWidth(160);
        connect(button, &QPushButton::clicked, this, [this, action] { choose(action); });
        form->addRow(QString::fromStdString(action_name(action)), button);
        buttons_[size_t(action)] = button;
    }
    layout->addLayout(form);
    message_->setWordWrap(true);
    QPalette red_words = message_->palette();
    red_words.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    message_->setPalette(red_words);
    message_->setMinimumHeight(2 * message_->fontMetrics().height());
    layout->addWidget(message_);

    auto* box = new QDialogButtonBox(this);
    QPushButton* defaults = box->addButton(tr("既定値(&D)"), QDialogButtonBox::ResetRole);
    QPushButton* ok = box->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    box->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(defaults, &QPushButton::clicked, this, [this] {
        stop_choosing();
        keys_ = default_bindings();
        message_->clear();
        show_keys();
    });
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    make_fixed_dialog(*this);
    connect(this, &QDialog::finished, this, [this] { stop_choosing(); });
    show_keys();
    buttons_[0]->setFocus();  // Space chooses, Tab moves on, Enter is OK
}

void KeysDialog::choose(int action) {
    stop_choosing();
    choosing_ = action;
    message_->clear();
    buttons_[size_t(action)]->setText(tr("キーを押してください…"));
    // Every key is the answer, also those that would move the focus or press a button.
    qApp->installEventFilter(this);
}

void KeysDialog::stop_choosing() {
    if (choosing_ < 0) return;
    qApp->removeEventFilter(this);
    choosing_ = -1;
    show_keys();
}

bool KeysDialog::eventFilter(QObject* watched, QEvent* event) {
    if (choosing_ < 0) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // no shortcut takes the key meanwhile
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->isAutoRepeat()) return true;
    if (press->key() != Qt::Key_Escape) {
        const auto refused = bind(keys_, choosing_, press->key());
        message_->setText(refused ? refusal_text(*refused) : QString());
        if (refused) return true;  // it listens on for another key
    }
    stop_choosing();
    return true;
}

void KeysDialog::show_keys() {
    for (int action = 0; action < action_count; ++action)
        if (action != choosing_) buttons_[size_t(action)]->setText(key_name(keys_.keys[size_t(action)]));
}

std::optional<KeyBindings> choose_keys(QWidget* main_window, const KeyBindings& keys) {
    KeysDialog dialog(main_window, keys);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.keys();
}
