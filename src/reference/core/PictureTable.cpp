#include "reference/core/PictureTable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kMargin = 10.0;
constexpr double kTitleHeight = 44.0;
constexpr double kHeaderHeight = 30.0;
constexpr double kPad = 6.0;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont tableFont(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont titleFont() {
    return tableFont(17, true);
}
QFont textFont() {
    return tableFont(13, false);
}
QFont boldFont() {
    return tableFont(13, true);
}

double tableWidth(const PictureTable& t) {
    return t.columns[0] + t.columns[1] + t.columns[2];
}

QString joinedNotes(const PictureTable& t) {
    return t.notes.join(QLatin1Char('\n'));
}

// Lines of a cell, each wrapped to the cell's width, the first one bold when asked.
void drawLines(QPainter& p, const QRectF& cell, const QStringList& lines, bool firstBold) {
    double y = cell.top() + kPad;
    const double width = cell.width() - 2 * kPad;
    for (int i = 0; i < lines.size(); ++i) {
        p.setFont(i == 0 && firstBold ? boldFont() : textFont());
        const QRectF box(cell.left() + kPad, y, width, cell.bottom() - y);
        QRectF used;
        p.drawText(box, kTextFlags, lines[i], &used);
        y += used.height() + 4.0;
    }
}

} // namespace

PictureTableLayout layoutPictureTable(const PictureTable& table) {
    PictureTableLayout out;
    const double width = tableWidth(table);
    out.title = QRectF(kMargin, kMargin, width, kTitleHeight);
    out.header = QRectF(kMargin, out.title.bottom(), width, kHeaderHeight);
    double y = out.header.bottom();
    for (const PictureRow& row : table.rows) {
        out.rows.append(QRectF(kMargin, y, width, row.height));
        y += row.height;
    }
    const QFontMetricsF fm(textFont());
    const QRectF wrapped =
        fm.boundingRect(QRectF(0, 0, width - 2 * kPad, 10000), kTextFlags, joinedNotes(table));
    out.notes = QRectF(kMargin + kPad, y + 12.0, width - 2 * kPad, wrapped.height());
    out.bottom = table.notes.isEmpty() ? y : out.notes.bottom();
    return out;
}

void paintPictureTable(QPainter& p, const PictureTable& table) {
    const PictureTableLayout layout = layoutPictureTable(table);
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(table.size)), Qt::white);
    p.setPen(Qt::black);

    p.setFont(titleFont());
    p.drawText(layout.title, Qt::AlignCenter, table.title);

    // Header: tinted band with the column captions.
    p.fillRect(layout.header, QColor(225, 225, 225));
    const double x1 = layout.header.left() + table.columns[0];
    const double x2 = x1 + table.columns[1];
    const double xs[] = {layout.header.left(), x1, x2};
    p.setFont(boldFont());
    for (int c = 0; c < 3; ++c)
        p.drawText(QRectF(xs[c], layout.header.top(), table.columns[c], layout.header.height()),
                   Qt::AlignCenter, table.headers[c]);

    for (int r = 0; r < table.rows.size(); ++r) {
        const QRectF row = layout.rows[r];
        const PictureRow& data = table.rows[r];
        drawLines(p, QRectF(xs[0], row.top(), table.columns[0], row.height()), data.name, true);
        drawLines(p, QRectF(xs[2], row.top(), table.columns[2], row.height()), data.values, false);
        if (data.sketch) {
            const QRectF cell(xs[1], row.top(), table.columns[1], row.height());
            p.save();
            p.setClipRect(cell.adjusted(1, 1, -1, -1));
            data.sketch(p, cell);
            p.restore();
        }
    }

    // Grid: frame, column rules, row rules.
    const QRectF grid(layout.header.topLeft(),
                      QPointF(layout.header.right(), layout.rows.isEmpty()
                                                         ? layout.header.bottom()
                                                         : layout.rows.last().bottom()));
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    for (const QRectF& row : layout.rows)
        p.drawLine(row.topLeft(), row.topRight());
    p.drawLine(QPointF(x1, grid.top()), QPointF(x1, grid.bottom()));
    p.drawLine(QPointF(x2, grid.top()), QPointF(x2, grid.bottom()));
    p.setPen(QPen(Qt::black, 2.0));
    p.drawRect(grid);

    if (!table.notes.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(textFont());
        p.drawText(layout.notes, kTextFlags, joinedNotes(table));
    }
    p.restore();
}
