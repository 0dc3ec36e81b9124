#include "reference/core/DesignSheet.h"

#include <QRegularExpression>
#include <QSet>

namespace reference::design {
namespace {

// The characters a line of notes holds beside the drawing on the sheet.
constexpr int kNoteWidth = 95;

// A unit text such as "mm   Height of front insert", "% Reduction in Area", "mm or suit depth of
// hole" or "( 25° max.)" as the sheet's name and unit: the unit keeps a remark that qualifies it
// ("mm or suit depth of hole"), a rest with a capital names the quantity ("Reduction in Area").
// A remark alone stands after the degree sign of an angle's letter ("Y°").
std::pair<QString, QString> splitUnit(const QString& unitText, const QString& letter) {
    const QString t = unitText.trimmed();
    if (t.startsWith(QLatin1Char('(')))
        return {{}, letter.endsWith(QStringLiteral("°")) ? QStringLiteral("° ") + t : t};
    const qsizetype blank = t.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (blank < 0)
        return {{}, t};
    const QString rest = t.mid(blank).trimmed();
    if (rest.front().isUpper())
        return {rest, t.left(blank)};
    return {{}, t.left(blank) + QLatin1Char(' ') + rest};
}

forms::SheetRow resultRow(const DesignRow& row, const QHash<QString, QString>& texts) {
    const QString first = texts.value(row.box);
    QString value = first;
    if (!row.secondBox.isEmpty()) {
        const QString second = texts.value(row.secondBox);
        const bool alternatives = row.joining.join(QLatin1Char(' ')).contains(QStringLiteral("or"));
        if (!first.isEmpty() || !second.isEmpty())
            value =
                first + (alternatives ? QStringLiteral(" or ") : QStringLiteral(" to ")) + second;
    }
    if (!row.prefix.isEmpty() && !value.isEmpty())
        value = row.prefix + QLatin1Char(' ') + value;
    // A range without a unit of its own ("mm to" and nothing after the second box) takes the
    // unit of its joining label.
    const QString unitText = row.unit.isEmpty() && !row.joining.isEmpty()
                                 ? row.joining.first().split(QLatin1Char(' ')).first()
                                 : row.unit;
    const QString letter = bareLetter(row);
    const auto [name, unit] = splitUnit(unitText, letter);
    return {name.isEmpty() ? row.sheetName : name, letter, value, unit};
}

} // namespace

QStringList wrapText(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

forms::CalculationSheet designSheet(const DesignPage& page,
                                    const QHash<QString, QString>& boxTexts) {
    forms::CalculationSheet sheet;
    sheet.title = page.title;
    sheet.drawingPath = page.drawingPath();
    // A label the page repeats in both frames is printed once, where it first stands.
    QSet<QString> printed;
    bool inResults = false;
    for (const DesignRow& row : page.rows) {
        inResults = inResults || row.kind == DesignRow::Kind::Result;
        if (row.kind == DesignRow::Kind::Note) {
            const QString text = row.text.trimmed();
            if (printed.contains(text))
                continue;
            printed.insert(text);
            // A label ending in a dash leads into the rows below it, so it stands among them.
            if (text.endsWith(QStringLiteral(" -"))) {
                (inResults ? sheet.results : sheet.inputs).append({text, {}, {}, {}});
                continue;
            }
        }
        switch (row.kind) {
        case DesignRow::Kind::Input:
            sheet.inputs.append(
                {bareDescription(row), bareLetter(row), boxTexts.value(row.box), row.unit});
            break;
        case DesignRow::Kind::Result:
            sheet.results.append(resultRow(row, boxTexts));
            break;
        case DesignRow::Kind::Note:
            sheet.notes += wrapText(row.text, kNoteWidth);
            break;
        }
    }
    return sheet;
}

} // namespace reference::design
