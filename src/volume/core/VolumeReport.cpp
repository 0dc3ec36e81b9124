#include "volume/core/VolumeReport.h"

#include "platform/core/Numbers.h"
#include "printing/core/DrawingTarget.h"
#include "printing/core/clsTablePrint.h"

#include <algorithm>

namespace volume {
namespace {

using printing::clsTablePrint;
using printing::DrawingTarget;
using printing::FontRef;

constexpr int kLeft = 0;
constexpr int kRight = 2;

using numbers::TextWidth;

// Measures texts in a font on the target, and gives the target its own font back afterwards.
class Measure {
public:
    Measure(DrawingTarget& target, const FontRef& font) : m_target(target), m_saved(target.Font()) {
        if (font) {
            target.setFont(font);
            width = [this](const QString& text) { return m_target.TextWidth(text); };
        }
    }
    ~Measure() {
        if (m_saved)
            m_target.setFont(m_saved);
    }
    TextWidth width;

private:
    DrawingTarget& m_target;
    FontRef m_saved;
};

// A continued table goes on at the top of a fresh page, level with the tables of page one.
clsTablePrint::NewPageHandler continueOnNextPage(const std::function<DrawingTarget&()>& addPage) {
    return [addPage](DrawingTarget*& objOutput, bool& topMarginAlreadySet, bool&, long) {
        objOutput = &addPage();
        objOutput->setCurrentY(reportLayout::kTablesTop);
        topMarginAlreadySet = true;
    };
}

void drawSectionsTable(const VolumeReportInput& input, DrawingTarget*& target,
                       const std::function<DrawingTarget&()>& addPage) {
    QList<ReportRow> rows = input.rows;
    std::stable_sort(rows.begin(), rows.end(), [](const ReportRow& a, const ReportRow& b) {
        return sectionAndPartBefore(a.row, b.row);
    });
    clsTablePrint table;
    table.setCellXOffset(30);
    table.setCellYOffset(15);
    table.setHeaderRows(1);
    table.setCols(kColumnCount);
    table.setRows(int(rows.size()));
    table.setHasFooter(false);
    table.setFontMatrix(-1, -1, input.gridFont);
    FontRef headerFont = printing::copyFont(input.gridFont);
    if (headerFont)
        headerFont->setBold(true);
    table.setHeaderFont(-1, -1, headerFont);
    table.setHeaderLineThickness(2);
    for (int c = 0; c < kColumnCount; ++c)
        table.setColAlignment(c, c <= Code ? kLeft : kRight);
    table.setMarginTop(reportLayout::kTablesTop);
    table.setMarginBottom(reportLayout::kBottomMargin);
    table.setMarginLeft(reportLayout::kMargin);
    table.PrintHeaderOnEveryPage = true;
    for (int c = 0; c < kColumnCount && c < input.gridColumns.size(); ++c) {
        table.setHeaderText(0, c, input.gridColumns[c].caption);
        table.setColWidth(c, input.gridColumns[c].widthTwips);
    }
    {
        const Measure measure(*target, input.gridFont);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < kColumnCount; ++c) {
                const QString shown = rows[r].shown.value(c);
                // A number too wide for its printed cell is rounded to the digits that fit
                // instead of being clipped, which would cut off its sign and leading digits.
                // The cell's inner width, less a pixel for rounding to whole pixels.
                const double room = table.ColWidth(c) - 2 * table.CellXOffset() - 15;
                table.setTextMatrix(
                    r, c, c < Diameter1 ? shown : numbers::fittingText(shown, room, measure.width));
            }
    }

    table.addNewPageListener(continueOnNextPage(addPage));
    target->setCurrentY(reportLayout::kTablesTop);
    table.DrawTable(target, 0, 1);
}

void drawTotalsTable(const VolumeReportInput& input, DrawingTarget*& target,
                     const std::function<DrawingTarget&()>& addPage) {
    constexpr int kTotalsColumns = 4;
    clsTablePrint table;
    table.setHasFooter(true);
    table.setCellXOffset(30);
    table.setCellYOffset(15);
    table.setHeaderRows(1);
    table.setMarginLeft(reportLayout::kMargin);
    table.setMarginBottom(reportLayout::kBottomMargin);
    table.setCols(kTotalsColumns);
    table.setRows(int(input.totalsRows.size()) - 1);
    table.setFontMatrix(-1, -1, input.totalsFont);
    FontRef boldFont = printing::copyFont(input.totalsFont);
    if (boldFont)
        boldFont->setBold(true);
    table.setHeaderFont(-1, -1, boldFont);
    table.setFooterFont(-1, boldFont);
    table.setHeaderLineThickness(2);
    table.setFooterLineThickness(2);
    // Continued on a further page, the totals keep their column headings as the sections do.
    table.PrintHeaderOnEveryPage = true;
    for (int c = 0; c < kTotalsColumns; ++c)
        table.setColAlignment(c, c == 0 ? kLeft : kRight);
    for (int c = 0; c < kTotalsColumns && c < input.totalsColumns.size(); ++c) {
        table.setHeaderText(0, c, input.totalsColumns[c].caption);
        table.setColWidth(c, input.totalsColumns[c].widthTwips);
    }
    table.setColWidth(kTotalsColumns - 1, table.ColWidth(kTotalsColumns - 1) + 50);

    auto room = [&table](int c) { return table.ColWidth(c) - 2 * table.CellXOffset() - 15; };
    {
        const Measure body(*target, input.totalsFont);
        for (int r = 0; r < table.Rows(); ++r)
            for (int c = 0; c < kTotalsColumns; ++c)
                table.setTextMatrix(
                    r, c, numbers::fittingText(input.totalsRows[r].value(c), room(c), body.width));
    }
    const Measure footer(*target, boldFont);
    const QStringList& total = input.totalsRows.last();
    for (int c = 0; c < kTotalsColumns; ++c)
        table.setFooterText(c, numbers::fittingText(total.value(c), room(c), footer.width));

    table.addNewPageListener(continueOnNextPage(addPage));
    table.DrawTable(target, 0, 1);
}

// The part of `text` from `from` that fits `width`, ending at a blank where one falls inside
// it, at the last character that fits where none does (a single word wider than the column).
// Returns the length taken, blanks after it included; at least one character.
qsizetype lineLength(const QString& text, qsizetype from, double width, const TextWidth& widthOf) {
    qsizetype fits = 1;
    while (from + fits < text.size() && widthOf(text.mid(from, fits + 1)) <= width)
        ++fits;
    if (from + fits < text.size()) {
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), from + fits);
        if (blank > from)
            fits = blank - from;
    }
    while (from + fits < text.size() && text.at(from + fits) == QLatin1Char(' '))
        ++fits;
    return fits;
}

// A value broken into lines of its column: at blanks, or inside a word wider than the column.
// Where more than `maxLines` lines would be needed, the last one is shortened to end in an
// ellipsis.
QStringList columnLines(const QString& text, double width, int maxLines, const TextWidth& widthOf) {
    const QString value = text.trimmed();
    QStringList lines;
    qsizetype from = 0, lastFrom = 0;
    while (from < value.size() && lines.size() < maxLines) {
        const qsizetype length = lineLength(value, from, width, widthOf);
        lines << value.mid(from, length).trimmed();
        lastFrom = from;
        from += length;
    }
    if (from < value.size()) {
        // What is left does not fit: the last line takes as much of it as fits beside the
        // ellipsis.
        const QString ellipsis(QChar(0x2026));
        QString last = value.mid(lastFrom);
        while (!last.isEmpty() && widthOf(last + ellipsis) > width)
            last.chop(1);
        lines.last() = last.trimmed() + ellipsis;
    }
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// Each label is followed at once by its value in bold. The label's width is measured in the
// weight the font has at that moment: bold from the previous value, after the first item.
// A value keeps to its column, up to the next label, wrapping onto the lines left above the
// tables.
void drawTitleLine(const VolumeReportInput& input, DrawingTarget& page) {
    const FontRef font = printing::makeFont(QStringLiteral("Arial"), 11);
    page.setFont(font);
    const QString labels[4] = {QStringLiteral("Name: "), QStringLiteral("No. Of Stations: "),
                               QStringLiteral("Equalizing Stations: "),
                               QStringLiteral("Bar/Wire Diameter: ")};
    const QString values[4] = {input.productName, input.stations,
                               QString::number(input.equalizingStation),
                               numbers::generalSingle(input.wireDia)};
    const TextWidth widthOf = [&page](const QString& text) { return page.TextWidth(text); };
    for (int i = 0; i < 4; ++i) {
        const double x = reportLayout::kTitleX[i];
        const double width = page.TextWidth(labels[i]);
        page.setCurrentX(x);
        page.setCurrentY(reportLayout::kTitleTop);
        font->setBold(false);
        page.Print(labels[i]);
        font->setBold(true);
        const double left = x + width;
        const double right = i + 1 < 4 ? reportLayout::kTitleX[i + 1] - reportLayout::kTitleGap
                                       : page.ScaleWidth() - reportLayout::kMargin;
        const double lineHeight = page.TextHeight(QStringLiteral("X"));
        const int maxLines =
            std::max(1, int((reportLayout::kTablesTop - reportLayout::kTitleTop) / lineHeight));
        double y = reportLayout::kTitleTop;
        for (const QString& line : columnLines(values[i], right - left, maxLines, widthOf)) {
            page.setCurrentX(left);
            page.setCurrentY(y);
            page.Print(line);
            y += lineHeight;
        }
    }
}

} // namespace

void Print_Product(const VolumeReportInput& input, DrawingTarget& firstPage,
                   const std::function<DrawingTarget&()>& addPage) {
    DrawingTarget* target = &firstPage;
    drawSectionsTable(input, target, addPage);
    const double tableRight = target->CurrentX();
    target->setCurrentY(target->CurrentY() + reportLayout::kTableGap);

    // With no totals at all (a station never filled) there is no totals table to print.
    if (!input.totalsRows.isEmpty())
        drawTotalsTable(input, target, addPage);

    if (input.profile)
        firstPage.PaintPicture(input.profile, tableRight + reportLayout::kMargin,
                               reportLayout::kTablesTop);
    drawTitleLine(input, firstPage);
}

QString reportDocumentName(const QString& productName, int station) {
    const QString name = QStringLiteral("Volume - Station %1").arg(station);
    return productName.isEmpty() ? name : productName + QStringLiteral(" - ") + name;
}

} // namespace volume
