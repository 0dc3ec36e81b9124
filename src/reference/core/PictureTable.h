#pragma once

#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

class QPainter;

// A reference picture laid out as a table: a title, a header row, rows of a name, a sketch and
// a column of values, and notes under the table. Pixels of a 96 dpi picture.
struct PictureRow {
    QStringList name;                                     // first line bold
    std::function<void(QPainter&, const QRectF&)> sketch; // draws into the middle cell
    QStringList values;                                   // one line each, wrapped if long
    double height = 150.0;
};

struct PictureTable {
    QSize size; // the whole picture
    QString title;
    std::array<double, 3> columns{}; // widths of name, sketch and values
    std::array<QString, 3> headers;
    QVector<PictureRow> rows;
    QStringList notes; // paragraphs under the table
};

// Where the parts of the table fall; the painter and the tests share it.
struct PictureTableLayout {
    QRectF title;
    QRectF header;
    QVector<QRectF> rows; // full width of each row
    QRectF notes;         // the notes' paragraphs, wrapped to the table's width
    double bottom = 0.0;  // lowest pixel drawn
};

PictureTableLayout layoutPictureTable(const PictureTable& table);
void paintPictureTable(QPainter& p, const PictureTable& table);
