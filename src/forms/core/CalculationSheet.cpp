#include "forms/core/CalculationSheet.h"

#include "platform/core/Numbers.h"
#include "printing/core/DrawingTarget.h"
#include "printing/core/Units.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace forms {
namespace {

using printing::DrawingTarget;
using printing::FontRef;
using namespace sheetLayout;

constexpr double kPx = printing::units::kTwipsPerPixel;

struct Fonts {
    FontRef title = printing::makeFont(QStringLiteral("Arial"), 14, true);
    FontRef head = printing::makeFont(QStringLiteral("Arial"), 10);
    FontRef heading = printing::makeFont(QStringLiteral("Arial"), 10, true);
    FontRef body = printing::makeFont(QStringLiteral("Arial"), 9);
};

// The columns of a table, in twips from the page's left edge. `right` ends the heading's rule;
// a unit with its remark ("mm or suit depth of hole") may run on to `unitEnd`.
struct Columns {
    double name, letter, valueLeft, valueRight, unit, right, unitEnd;
};

// Between a letter and the value column.
constexpr double kLetterGap = 60;

// Writes a text into the box from (left, top) to (right, top + one line), in twips.
void write(DrawingTarget& target, const FontRef& font, double left, double top, double right,
           const QString& text, int align = printing::DT_LEFT) {
    if (text.isEmpty())
        return;
    target.setFont(font);
    const int lineHeight = int(std::ceil(target.TextHeight(text) / kPx));
    const printing::TextRect rect{int(std::lround(left / kPx)), int(std::lround(top / kPx)),
                                  int(std::lround(right / kPx)),
                                  int(std::lround(top / kPx)) + lineHeight};
    target.DrawText(rect, text, align | printing::DT_NOPREFIX);
}

double rowHeight(DrawingTarget& target, const FontRef& font) {
    target.setFont(font);
    return target.TextHeight(QStringLiteral("Ag")) + 45;
}

// Draws a heading with a rule below it across the columns; returns the top of its first row.
double drawHeading(DrawingTarget& target, const Fonts& fonts, const QString& text, double left,
                   double right, double top) {
    write(target, fonts.heading, left, top, right, text);
    const double ruleY = top + rowHeight(target, fonts.heading);
    target.Line(left, ruleY, right, ruleY);
    return ruleY + 60;
}

// Draws the rows of a table below its heading; returns the top of the space below it.
double drawTable(DrawingTarget& target, const Fonts& fonts, const QString& heading,
                 const QVector<SheetRow>& rows, const Columns& c, double top, double bottom) {
    if (rows.isEmpty())
        return top;
    double y = drawHeading(target, fonts, heading, c.name, c.right, top);
    const double step = rowHeight(target, fonts.body);
    target.setFont(fonts.body);
    const numbers::TextWidth width = [&target](const QString& text) {
        return target.TextWidth(text);
    };
    for (const SheetRow& row : rows) {
        if (y + step > bottom)
            break;
        // A row of a name alone is a label leading into the rows below it: it spans the table.
        if (row.letter.trimmed().isEmpty() && row.value.isEmpty() && row.unit.isEmpty()) {
            write(target, fonts.body, c.name, y, c.right, row.name);
            y += step;
            continue;
        }
        write(target, fonts.body, c.name, y, c.letter, row.name);
        write(target, fonts.body, c.letter, y, c.valueLeft, row.letter.trimmed());
        // A value wider than its cell is rounded to the digits that fit, never cut.
        const double room = c.valueRight - c.valueLeft - 2 * kPx;
        write(target, fonts.body, c.valueLeft, y, c.valueRight,
              numbers::fittingText(row.value, room, width), printing::DT_RIGHT);
        write(target, fonts.body, c.unit, y, c.unitEnd, row.unit);
        y += step;
    }
    return y + kGap;
}

// The columns with the letter column widened to the longest letter of the rows ("H-C+D"); the
// names give way.
Columns withLetters(Columns c, const QVector<SheetRow>& rows, DrawingTarget& target,
                    const FontRef& font) {
    target.setFont(font);
    for (const SheetRow& row : rows)
        c.letter =
            std::min(c.letter, c.valueLeft - kLetterGap - target.TextWidth(row.letter.trimmed()));
    return c;
}

double drawLines(DrawingTarget& target, const Fonts& fonts, const QString& heading,
                 const QStringList& lines, double top, double bottom) {
    if (lines.isEmpty())
        return top;
    double y = drawHeading(target, fonts, heading, kMargin, kLeftColumnRight, top);
    const double step = rowHeight(target, fonts.body);
    for (const QString& line : lines) {
        if (y + step > bottom)
            break;
        write(target, fonts.body, kMargin, y, kLeftColumnRight, line);
        y += step;
    }
    return y + kGap;
}

// The numbers of a value's text: plain, with a sign, a point or an exponent; a dash between two
// numbers ("3.75-4.75") joins them and is no sign.
const QRegularExpression& numberPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w.])[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)"));
    return pattern;
}

// The digits of a number's text from its first that is not zero, signs and point left out.
int digitsFromFirstNonZero(QString digits) {
    digits.remove(QLatin1Char('.')).remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == QLatin1Char('0'))
        ++first;
    return int(digits.size() - first);
}

// The significant digits a number is written with, trailing zeros included: "12.50" 4,
// "0.0040" 2, "1.5E+29" 2, "1200" 4, "0" 1.
int writtenDigits(const QString& number) {
    return std::max(1, digitsFromFirstNonZero(number.section(QLatin1Char('e'), 0, 0,
                                                             QString::SectionCaseInsensitiveSeps)));
}

// The digits before the decimal point, leading zeros not counted: "12345.6789" 5, "0.5" 0.
int wholeDigits(const QString& number) {
    return digitsFromFirstNonZero(number.section(QLatin1Char('.'), 0, 0));
}

QString sheetNumber(const QString& computed, bool fixedFormat) {
    const bool exponent = computed.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    if (fixedFormat ? !exponent && wholeDigits(computed) <= kSheetDigits
                    : writtenDigits(computed) <= kSheetDigits)
        return computed;
    const std::optional<double> value = numbers::parse(computed);
    return value ? numbers::significant(*value, kSheetDigits) : computed;
}

} // namespace

QString sheetValue(const QString& computed, bool fixedFormat) {
    QString text;
    qsizetype at = 0;
    QRegularExpressionMatchIterator it = numberPattern().globalMatch(computed);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        text += computed.mid(at, m.capturedStart() - at);
        text += sheetNumber(m.captured(), fixedFormat);
        at = m.capturedEnd();
    }
    return text + computed.mid(at);
}

QString sheetDocumentName(const CalculationSheet& sheet) {
    return sheet.product.isEmpty() ? sheet.title
                                   : sheet.product + QStringLiteral(" - ") + sheet.title;
}

printing::PictureRef sheetDrawing(const QString& path) {
    if (path.isEmpty() || !QFile::exists(path))
        return nullptr;
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        return nullptr;
    // A drawing larger than the sheet's drawing box is scaled down to fit it, keeping its shape.
    QSizeF twips = QSizeF(renderer->defaultSize()) * kPx;
    const double larger = std::max(twips.width(), twips.height());
    if (larger > kDrawingSize)
        twips *= kDrawingSize / larger;
    return printing::makeVector(twips, [renderer, twips](QPainter& painter) {
        renderer->render(&painter, QRectF(QPointF(0, 0), twips));
    });
}

void drawCalculationSheet(const CalculationSheet& sheet, DrawingTarget& target) {
    const Fonts fonts;
    const double pageRight = target.ScaleWidth() - kMargin;
    const double bottom = target.ScaleHeight() - kMargin;

    // Head: the caption, then the product on the left and the date on the right.
    write(target, fonts.title, kMargin, kHeadTop, pageRight, sheet.title);
    const double headLine = kHeadTop + rowHeight(target, fonts.title) + 60;
    if (!sheet.product.isEmpty())
        write(target, fonts.head, kMargin, headLine, pageRight,
              QStringLiteral("Product: ") + sheet.product);
    write(target, fonts.head, kMargin, headLine, pageRight, QStringLiteral("Date: ") + sheet.date,
          printing::DT_RIGHT);
    const double ruleY = headLine + rowHeight(target, fonts.head) + 30;
    target.setDrawWidth(2);
    target.Line(kMargin, ruleY, pageRight, ruleY);
    target.setDrawWidth(1);

    // Left column: material, inputs, results, notes.
    const double drawingLeft = pageRight - kDrawingSize;
    // Inputs and results share their columns.
    const Columns leftTable =
        withLetters({kMargin, 5103, 5500, 7540, 7710, kLeftColumnRight, drawingLeft - kGap},
                    sheet.inputs + sheet.results, target, fonts.body);
    double y = std::max(kBodyTop, ruleY + 170);
    y = drawLines(target, fonts, QStringLiteral("Material"), sheet.materialLines, y, bottom);
    y = drawTable(target, fonts, QStringLiteral("Inputs"), sheet.inputs, leftTable, y, bottom);
    y = drawTable(target, fonts, QStringLiteral("Results"), sheet.results, leftTable, y, bottom);
    drawLines(target, fonts, QStringLiteral("Notes"), sheet.notes, y, bottom);

    // Right column: the drawing in a box, the constants below it.
    double right = std::max(kBodyTop, ruleY + 170);
    if (const printing::PictureRef picture = sheetDrawing(sheet.drawingPath)) {
        const double w = printing::units::himetricToTwips(picture->Width());
        const double h = printing::units::himetricToTwips(picture->Height());
        const double x = drawingLeft + (kDrawingSize - w) / 2;
        target.PaintPicture(picture, x, right);
        target.Line(x, right, x + w, right + h, true);
        right += h + 2 * kGap;
    }
    const Columns constantsTable{drawingLeft,     pageRight - 2100, pageRight - 2100,
                                 pageRight - 900, pageRight - 840,  pageRight,
                                 pageRight};
    drawTable(target, fonts, QStringLiteral("Constants used"), sheet.constants, constantsTable,
              right, bottom);
}

} // namespace forms
