#include "shell/about_box.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Only its OK button or the window's close button closes the box; Escape does not.
class Form2 : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Escape) QDialog::keyPressEvent(event);
    }
};

constexpr int version_major = 1, version_minor = 0, version_revision = 1;

// The box is laid out in twips; 15 twips make one pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

QLabel* centred_label(const QString& text, QRect place, QWidget* form) {
    auto* label = new QLabel(text, form);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}  // namespace

std::string version_label(int major, int minor, int revision) {
    return "Korvane v" + std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

void show_about_box(QWidget* main_window) {
    Form2 form2(main_window);
    form2.setWindowTitle("ﾊﾞｰｼﾞｮﾝ情報");
    form2.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form2.setWindowIcon(main_window->windowIcon());
    form2.setFixedSize(twips(0, 0, 3240, 1980).size());
    const QRect main = main_window->frameGeometry();
    form2.move(main.left() + (main.width() - form2.width()) / 2, main.top() + (main.height() - form2.height()) / 2);

    auto* image1 = new QLabel(&form2);
    image1->setGeometry(twips(240, 120, 480, 480));
    image1->setPixmap(main_window->windowIcon().pixmap(image1->size()));
    centred_label(QString::fromStdString(version_label(version_major, version_minor, version_revision)),
                  twips(720, 240, 2295, 255), &form2);
    centred_label("© 2026 The Korvane team", twips(120, 720, 2895, 255), &form2);
    auto* command1 = new QPushButton("OK", &form2);
    command1->setGeometry(twips(1080, 1080, 975, 375));
    command1->setDefault(true);
    QObject::connect(command1, &QPushButton::clicked, &form2, &QDialog::accept);

    form2.exec();
}
