#include "reference/core/ToolingTable.h"

#include "platform/core/Database.h"
#include "platform/core/ScrollLayout.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace toolingTable {

namespace {

// Part n of a text split at sep, "" when there are fewer parts.
QString part(const QStringList& parts, int n) {
    return n < parts.size() ? parts.at(n) : QString();
}

QString joinFirst(const QStringList& parts, int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << part(parts, i);
    return lines.join(QLatin1Char('\n'));
}

QString fieldText(const Record& record, int field) {
    if (field >= record.size() || record.at(field).isNull())
        return {};
    return record.at(field).toString();
}

const QHash<QString, QString>& grades() {
    static const QHash<QString, QString> table = {
        {QStringLiteral("T4"), QStringLiteral("1")},
        {QStringLiteral("4340"), QStringLiteral("2")},
        {QStringLiteral("H13"), QStringLiteral("3")},
        {QStringLiteral("S5"), QStringLiteral("4")},
        {QStringLiteral("D2"), QStringLiteral("5")},
        {QStringLiteral("A2"), QStringLiteral("6")},
        {QStringLiteral("M2"), QStringLiteral("7")},
        {QStringLiteral("M4"), QStringLiteral("8")},
        {QStringLiteral("T1"), QStringLiteral("9")},
        {QStringLiteral("T5"), QStringLiteral("10")},
        {QStringLiteral("T42"), QStringLiteral("11")},
        {QStringLiteral("T15"), QStringLiteral("12")},
        {QStringLiteral("L6"), QStringLiteral("13")},
        {QStringLiteral("52100"), QStringLiteral("14")},
        {QStringLiteral("O1"), QStringLiteral("15")},
        {QStringLiteral("M35"), QStringLiteral("16")},
        {QStringLiteral("1045"), QStringLiteral("17")},
    };
    return table;
}

Cell toolType(const QString& field) {
    const QStringList parts = field.split(QLatin1Char('|'));
    return {parts.size() == 2 ? parts.join(QLatin1Char('\n')) : field, {}};
}

// w1 / w2 / w3 w4 run together, a blank, w5 / w6, a blank, w7; words after the seventh unseen.
Cell hardness(const QString& field) {
    const QStringList w = field.split(QLatin1Char(' '));
    return {part(w, 0) + QLatin1Char('\n') + part(w, 1) + QLatin1Char('\n') + part(w, 2) +
                part(w, 3) + QLatin1Char(' ') + part(w, 4) + QLatin1Char('\n') + part(w, 5) +
                QLatin1Char(' ') + part(w, 6),
            {}};
}

Cell steel(const QString& field, int column) {
    const QStringList parts = field.split(QLatin1Char('&'));
    const int lines = (column == 3 && parts.size() == 5) ? 5 : 4;
    return {joinFirst(parts, lines), gradeId(parts.first(), column)};
}

Cell carbide(const QString& field) {
    const QStringList parts = field.split(QLatin1Char('&'));
    const QString id = gradeId(field.split(QLatin1Char(' ')).first(), 9);
    return {joinFirst(parts, 2), id.isEmpty() ? parts.first() : id};
}

} // namespace

QFont cellFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(6.75);
    return font;
}

QString gradeId(const QString& grade, int column) {
    if (column < 3 || column > 9)
        return {};
    if ((column == 4 || column == 5) && grade == QLatin1String("M2(INSERT)"))
        return QStringLiteral("7");
    if (column == 5 && grade == QLatin1String("O1,O7"))
        return QStringLiteral("15");
    return grades().value(grade);
}

Row buildRow(const Record& record) {
    Row row;
    row[0] = toolType(fieldText(record, 0));
    row[1] = hardness(fieldText(record, 1));
    row[2] = steel(fieldText(record, 2), 3);
    for (int column = 4; column <= 8; ++column) {
        const QString field = fieldText(record, column - 1);
        if (!field.isEmpty())
            row[column - 1] = steel(field, column);
    }
    const QString field = fieldText(record, 8);
    if (!field.isEmpty())
        row[8] = carbide(field);
    return row;
}

QList<Record> readRecords(QSqlDatabase db) {
    database::Statement q = database::exec(
        db,
        QStringLiteral("SELECT tool_type, hardness, grade_1, grade_2, grade_3, grade_4, "
                       "grade_5, grade_6, carbide FROM tooling_main ORDER BY seq LIMIT ?"),
        {kRows});
    QList<Record> records;
    while (q.next()) {
        Record record;
        for (int i = 0; i < kColumns; ++i)
            record << q.value(i);
        records << record;
    }
    return records;
}

ScrollLayout scrollLayout(const ScrollInput& in) {
    scroll::LayoutInput layoutIn{in.inner, QSizeF(kPictureWidth, kPictureHeight), in.barWidth,
                                 kHiddenBarHeight};
    layoutIn.rules.clampSizes = true;
    const scroll::Layout layout = *scroll::placeScrollBars(layoutIn);
    ScrollLayout out;
    out.bar = layout.verticalBar;
    out.bar.setLeft(std::max(0.0, out.bar.left()));
    out.bar.setWidth(std::max(0.0, std::min(in.barWidth, in.inner.width())));
    out.maximum = std::max(0, int(layout.verticalMax));
    return out;
}

int scrollValueShowing(int row, double innerHeight, int value, int maximum) {
    constexpr double kStep = 120;
    const double cellTop = kFirstRowTop + kRowPitch * row;
    const double bottom = cellTop + kRowPitch;   // with the gap below, where its frame shows
    const double top = row == 0 ? 0.0 : cellTop; // the first row brings the header with it
    if (bottom > value * kStep + innerHeight)
        value = int(std::ceil((bottom - innerHeight) / kStep));
    if (top < value * kStep)
        value = int(std::floor(top / kStep));
    return std::clamp(value, 0, std::max(0, maximum));
}

CellPosition moved(CellPosition from, Step step) {
    switch (step) {
    case Step::Left:
        from.column = std::max(1, from.column - 1);
        break;
    case Step::Right:
        from.column = std::min(kColumns, from.column + 1);
        break;
    case Step::Up:
        from.row = std::max(0, from.row - 1);
        break;
    case Step::Down:
        from.row = std::min(kRows - 1, from.row + 1);
        break;
    }
    return from;
}

} // namespace toolingTable
