#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <array>

// The tooling-material table: nineteen kinds of tool set against tool steels (columns 3 to 8,
// from normal forming to heavy forming with high wear) and sintered carbide (column 9). Cell
// texts and the grade ids behind them are built from the rows of tooling_main.
namespace toolingTable {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 19;

// Layout in twips, inside the table picture (origin at its top left corner).
inline constexpr double kPictureLeft = 120;
inline constexpr double kPictureWidth = 13800;
inline constexpr double kPictureHeight = 18000;
inline constexpr double kHiddenBarHeight = 270; // the hidden horizontal bar: a margin below
inline constexpr double kFirstRowTop = 1000;
inline constexpr double kRowPitch = 900;
inline constexpr double kCellHeight = 800;
inline constexpr std::array<double, kColumns> kCellLeft = {240,  2250, 3700,  5150, 6600,
                                                           7900, 9350, 10400, 12000};
inline constexpr std::array<double, kColumns> kCellWidth = {1800, 1250, 1250, 1250, 1100,
                                                            1250, 900,  900,  1650};

// The cells' font.
QFont cellFont();

// One row of tooling_main: its nine fields in display order; Null where the database holds
// Null. A record with fewer fields counts the missing ones as Null.
using Record = QVariantList;

struct Cell {
    QString text; // lines separated by "\n"
    QString tag;  // a steel's id "1" to "17", a carbide grade, or empty
};
using Row = std::array<Cell, kColumns>;

// The texts and tags of one row. Null counts as the empty text; missing words and "&" parts
// count as "".
Row buildRow(const Record& record);

// The id of a grade in a column (1 to 9); empty when the column does not know the grade.
QString gradeId(const QString& grade, int column);

// The first kRows rows of tooling_main in display order. Throws AppError.
QList<Record> readRecords(QSqlDatabase db);

// The vertical scroll bar of the window: along its right edge over the full inner height,
// sizes never below 0; its maximum in steps of 120 twips (halves to the even neighbour),
// never below 0. All lengths in twips.
struct ScrollInput {
    QSizeF inner;    // the window's inner size
    double barWidth; // the system's width of a vertical scroll bar
};
struct ScrollLayout {
    QRectF bar;
    int maximum = 0;
};
ScrollLayout scrollLayout(const ScrollInput& in);

// The scroll value (steps of 120 twips, 0 to maximum) that shows the whole of row `row` (and
// the gap below it, where the current cell's frame is drawn) in a
// window `innerHeight` twips tall, moving as little as it can from `value`; a row taller than
// the window shows its top, and the first row shows the header above it too.
int scrollValueShowing(int row, double innerHeight, int value, int maximum);

// The table's current cell, which the keyboard moves and opens: column 1 to kColumns, row 0 to
// kRows - 1. An arrow key moves it by one cell and stops at the edges.
struct CellPosition {
    int column = 3; // the first grade of normal forming
    int row = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};
enum class Step { Left, Right, Up, Down };
CellPosition moved(CellPosition from, Step step);

} // namespace toolingTable
