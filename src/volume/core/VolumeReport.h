#pragma once

#include "printing/core/StdFont.h"
#include "printing/core/StdPicture.h"
#include "volume/core/ShapeRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace printing {
class DrawingTarget;
}

namespace volume {

// One column of a printed table: its header text and width in twips.
struct ReportColumn {
    QString caption;
    double widthTwips = 0;
};

// A row of the station's sheet with the texts its nine cells show in the grid.
struct ReportRow {
    ShapeRow row;
    QStringList shown;
};

// What the volume report prints, gathered from the volume calculator as the user sees it.
struct VolumeReportInput {
    QString productName;
    QString stations; // as stored, shown as text
    int equalizingStation = 0;
    float wireDia = 0;

    QList<ReportRow> rows;           // the station's rows, unsaved edits included
    QList<ReportColumn> gridColumns; // the nine grid columns as shown
    printing::FontRef gridFont;

    QList<ReportColumn> totalsColumns; // the four totals columns as shown
    QList<QStringList> totalsRows;     // the totals list's rows; the last one is "Total"
    printing::FontRef totalsFont;

    printing::PictureRef profile; // the station's drawing; none: nothing painted
};

// Page layout of the report, in twips.
namespace reportLayout {
inline constexpr double kMargin = 567; // left margin, and the gap beside the drawing
inline constexpr double kTitleTop = 1134;
inline constexpr double kTablesTop = 1701;
inline constexpr double kTableGap = 1134;    // between the sections and the totals table
inline constexpr double kBottomMargin = 567; // keeps rows off the paper's unprintable edge
inline constexpr double kTitleX[4] = {567, 3402, 6237, 9639};
inline constexpr double kTitleGap = 113; // keeps a title value 2 mm clear of the next label
} // namespace reportLayout

// The report's name, which "Print to PDF" offers as the file name: "<product> - Volume -
// Station 2", or "Volume - Station 2" without a product.
QString reportDocumentName(const QString& productName, int station);

// Draws the report: the title line, the sections table, the totals table below it and the
// drawing beside it. A table that does not fit continues on the page `addPage` gives. Every
// cell prints the text the screen shows, rounded further only where its printed cell is too
// narrow for it.
// Errors of the table (AppError) reach the caller.
void Print_Product(const VolumeReportInput& input, printing::DrawingTarget& firstPage,
                   const std::function<printing::DrawingTarget&()>& addPage);

} // namespace volume
