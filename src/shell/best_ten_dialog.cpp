#include "shell/best_ten_dialog.h"
#include "shell/fixed_dialog.h"
#include "shell/window_place.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(BestTenDialog)

public:
    static QString title() { return tr("ベスト10"); }
    static QString made_it() { return tr("ベスト10入りです。名前を入力してください:"); }
    static QString ok() { return tr("OK"); }
    static QString cancel() { return tr("キャンセル"); }
    static QString close() { return tr("閉じる"); }
    static QString watch() { return tr("見る"); }
    static QString save() { return tr("保存…"); }
    static QStringList headings() { return {tr("名前"), tr("得点"), tr("風船"), tr("最多同時"), tr("日付")}; }
};

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}
// Beside the main window, or over its lower panel where the screen has no room beside it:
// never over the field, where GAME OVER stands.
void place_beside(QDialog& box, const QWidget& main_window) {
    box.adjustSize();
    const QRect window = main_window.frameGeometry(), area = main_window.screen()->availableGeometry();
    QRect placed(QPoint(), box.frameGeometry().size());
    placed.moveTopLeft(QPoint(window.right() + 8, window.center().y() - placed.height() / 2));
    if (!area.contains(placed)) placed.moveTopRight(QPoint(window.left() - 8, placed.top()));
    if (!area.contains(placed))
        placed.moveBottomLeft(QPoint(window.center().x() - placed.width() / 2, window.bottom()));
    box.move(within(placed, area).topLeft());
}
}  // namespace

QString player_name() {
    const auto cleaned = [](const QString& name) { return QString::fromStdString(clean_name(name.toStdString())); };
    if (const passwd* login = getpwuid(getuid())) {
        const QString real = cleaned(QString::fromLocal8Bit(login->pw_gecos).section(',', 0, 0));
        return real.isEmpty() ? cleaned(QString::fromLocal8Bit(login->pw_name)) : real;
    }
    return cleaned(qEnvironmentVariable("USER"));
}

QString ask_name(QWidget* main_window, const QString& suggested) {
    QInputDialog box(main_window);
    box.setWindowTitle(Texts::title());
    box.setLabelText(Texts::made_it());
    box.setTextValue(suggested);
    // No more characters than the table keeps, of any plane.
    if (auto* field = box.findChild<QLineEdit*>())
        QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
            const QList<uint> characters = text.toUcs4();
            if (characters.size() <= best_ten_name_max) return;
            field->setText(QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.data()), best_ten_name_max));
        });
    box.setOkButtonText(Texts::ok());
    box.setCancelButtonText(Texts::cancel());
    make_fixed_dialog(box);
    place_beside(box, *main_window);
    if (box.exec() != QDialog::Accepted) return suggested;
    const QString name = QString::fromStdString(clean_name(box.textValue().toStdString()));
    return name.isEmpty() ? suggested : name;
}

std::optional<BestTenChoice> show_best_ten(QWidget* main_window, const BestTen& table, std::optional<size_t> new_place,
                                           const std::vector<bool>& kept) {
    QDialog dialog(main_window);
    std::optional<BestTenChoice> chosen;
    dialog.setWindowTitle(Texts::title());
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QTableWidget(int(best_ten_size), int(Texts::headings().size()) + 2, &dialog);
    grid->setHorizontalHeaderLabels(Texts::headings() << QString() << QString());  // the last columns: Watch, Save
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    const QLocale locale;
    for (size_t place = 0; place < table.size(); ++place) {
        const BestGame& game = table[place];
        const int row = int(place);
        const auto right = Qt::AlignRight;
        grid->setItem(row, 0, cell(QString::fromStdString(game.name), Qt::AlignLeft));
        grid->setItem(row, 1, cell(locale.toString(game.score), right));
        grid->setItem(row, 2, cell(locale.toString(game.balloons), right));
        grid->setItem(row, 3, cell(locale.toString(game.fly_max), right));
        grid->setItem(row, 4, cell(QString::fromStdString(game.date), Qt::AlignHCenter));
        if (place >= kept.size() || !kept[place]) continue;
        int column = 5;
        for (const auto action : {BestTenChoice::Action::watch, BestTenChoice::Action::save}) {
            auto* button =
                new QPushButton(action == BestTenChoice::Action::watch ? Texts::watch() : Texts::save(), grid);
            QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, place, action] {
                chosen = BestTenChoice{place, action};
                dialog.accept();
            });
            grid->setCellWidget(row, column++, button);
        }
    }
    grid->resizeColumnsToContents();
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->setMinimumWidth(grid->horizontalHeader()->length() + grid->verticalHeader()->width() + 160);
    grid->setMinimumHeight(grid->verticalHeader()->length() + grid->horizontalHeader()->height() + 4);
    if (new_place) grid->selectRow(int(*new_place));
    layout->addWidget(grid);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* close = buttons->addButton(Texts::close(), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    make_fixed_dialog(dialog);
    dialog.exec();
    return chosen;
}
