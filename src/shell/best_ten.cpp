#include "shell/best_ten.h"

#include <pwd.h>
#include <unistd.h>

#include <QDate>
#include <QStringList>
#include <algorithm>

#include "shell/local_time.h"

namespace {
constexpr int32_t number_max = 999'999'999;  // more than any score the game can reach
constexpr size_t line_max = 256;
constexpr std::string_view missing = "\x01";  // what a read gives for a key the file lacks
constexpr std::string_view last_name_key = "NAME";

std::string key_of_place(size_t place) { return std::to_string(place + 1); }

std::optional<int32_t> count_in(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > number_max || text != QString::number(value)) return std::nullopt;
    return value;
}

// "SCORE BALLOONS FLY_MAX DATE NAME", the date "-" where there is none, the name to the end.
// Read as a hand may have edited it: tabs and runs of blanks part the fields as one blank does,
// and the name is cleaned rather than the game left out.
std::optional<BestGame> game_in(const QString& line) {
    const QStringList fields = line.simplified().split(' ');
    if (fields.size() < 4) return std::nullopt;
    const auto score = count_in(fields[0]), balloons = count_in(fields[1]), fly_max = count_in(fields[2]);
    if (!score || !balloons || !fly_max || *score == 0) return std::nullopt;
    const QString date = fields[3] == "-" ? QString() : fields[3];
    if (!date.isEmpty() && !is_table_date(date)) return std::nullopt;
    return BestGame{*score, *balloons, *fly_max, date, clean_name(fields.mid(4).join(' '))};
}

QString line_of(const BestGame& game) {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(game.score)
        .arg(game.balloons)
        .arg(game.fly_max)
        .arg(game.date.isEmpty() ? QStringLiteral("-") : game.date, game.name)
        .trimmed();
}
}  // namespace

bool makes_best_ten(const BestTen& table, int32_t score) {
    return score > 0 && (table.size() < best_ten_size || score > table.back().score);
}

size_t add_to_best_ten(BestTen& table, BestGame game) {
    const auto place = std::find_if(table.begin(), table.end(), [&](const BestGame& g) { return g.score < game.score; });
    const size_t index = size_t(place - table.begin());
    table.insert(place, std::move(game));
    if (table.size() > best_ten_size) table.resize(best_ten_size);
    return index;
}

QString today() { return QString::fromStdString(local_time("%Y-%m-%d")); }

bool is_table_date(const QString& text) { return QDate::fromString(text, "yyyy-MM-dd").isValid(); }

QString player_name() {
    if (const passwd* login = getpwuid(getuid())) {
        const QString real = QString::fromLocal8Bit(login->pw_gecos).section(',', 0, 0).trimmed();
        if (!clean_name(real).isEmpty()) return clean_name(real);
        return clean_name(QString::fromLocal8Bit(login->pw_name));
    }
    return clean_name(qEnvironmentVariable("USER"));
}

QString clean_name(const QString& typed) {
    // By whole characters, so that a character outside the first plane (an emoji, a rare kanji)
    // is one, never half of a pair. Control characters part words; format characters (the
    // direction overrides, the joiners) and halves of no pair are left out.
    std::u32string kept;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        char32_t c = typed[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(typed[i], typed[i + 1]);
            ++i;
        }
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || QChar::isSpace(c)) kept += U' ';
        else if (category != QChar::Other_Format && category != QChar::Other_Surrogate) kept += c;
    }
    const QList<uint> words = QString::fromUcs4(kept.data(), qsizetype(kept.size())).simplified().toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(words.data()), std::min<qsizetype>(words.size(), best_ten_name_max))
        .trimmed();
}

bool is_best_ten_key(std::string_view key) {
    if (key == last_name_key) return true;
    for (size_t place = 0; place < best_ten_size; ++place)
        if (key == key_of_place(place)) return true;
    return false;
}

QString read_last_name(const Lines& lines) {
    return clean_name(QString::fromStdString(read_profile_string(lines, best_ten_section, last_name_key, "", line_max)));
}

void write_last_name(Lines& lines, const QString& name) {
    if (!name.isEmpty()) write_profile_string(lines, best_ten_section, last_name_key, name.toStdString());
}

BestTen read_best_ten(const Lines& lines, const BestGame& record) {
    BestTen table;
    bool has_section = false;
    for (size_t place = 0; place < best_ten_size; ++place) {
        const std::string line = read_profile_string(lines, best_ten_section, key_of_place(place), missing, line_max);
        if (line == missing) continue;
        has_section = true;
        if (auto game = game_in(QString::fromStdString(line))) table.push_back(*game);
    }
    if (!has_section && record.score > 0) table.push_back(record);
    std::stable_sort(table.begin(), table.end(), [](const BestGame& a, const BestGame& b) { return a.score > b.score; });
    return table;
}

void write_best_ten(Lines& lines, const BestTen& table) {
    for (size_t place = 0; place < best_ten_size; ++place) {
        const std::string key = key_of_place(place);
        if (place < table.size())
            write_profile_string(lines, best_ten_section, key, line_of(table[place]).toStdString());
        else if (read_profile_string(lines, best_ten_section, key, missing, 2) != missing)
            write_profile_string(lines, best_ten_section, key, "");  // no line of an older table stays
    }
}
