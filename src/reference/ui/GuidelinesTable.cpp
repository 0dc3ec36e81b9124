#include "reference/ui/GuidelinesTable.h"

#include "platform/core/Twips.h"
#include "platform/ui/Labels.h"
#include "reference/core/DesignGuidelines.h"
#include "reference/core/ReferencePages.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

using reference::designGuidelines;
using reference::DesignGuidelines;

namespace {

// A cell shows its text as written, centred vertically.
labels::Look cellLook(const QString& name, bool centred) {
    return {.name = name,
            .plainText = true,
            .alignment = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter};
}

} // namespace

GuidelinesTable::GuidelinesTable(QWidget* parent) : QWidget(parent) {
    const DesignGuidelines& table = designGuidelines();
    const double lineHeight = twips::fromPixels(fontMetrics().height());
    double left = 0;
    for (int c = 0; c < table.columns.size(); ++c) {
        const double width = table.columns[c];
        labels::add(this, reference::shownCaption(table.header[c]), left,
                    (table.headerHeight - 2 * lineHeight) / 2, width, 2 * lineHeight,
                    cellLook(QStringLiteral("lblHead%1").arg(c + 1), true));
        for (int row = 0; row < table.rows.size(); ++row) {
            const bool centred = reference::centredColumn(c);
            const double textLeft = centred ? left : left + table.padding;
            const double top =
                table.headerHeight + row * table.rowHeight + (table.rowHeight - lineHeight) / 2;
            QLabel* cell = labels::add(
                this, reference::shownCaption(table.rows[row][c]), textLeft, top,
                width - (textLeft - left) - 15, lineHeight,
                cellLook(QStringLiteral("lblCell%1%2").arg(row + 1).arg(c + 1), centred));
            if (row != table.raisedRow || c != table.raisedColumn)
                continue;
            // Each closing bracket carries a "½" raised above the line.
            const QFontMetricsF metrics(cell->font());
            const QVector<double> ends =
                reference::bracketEnds(cell->text(), [&metrics](const QString& s) {
                    return metrics.horizontalAdvance(s);
                });
            const int lift = int(std::lround(metrics.height() * reference::kRaisedLift));
            for (int i = 0; i < ends.size(); ++i) {
                auto* half = new QLabel(reference::kRaisedHalf, this);
                half->setObjectName(QStringLiteral("lblHalf%1").arg(i + 1));
                QFont larger = cell->font();
                larger.setPointSizeF(larger.pointSizeF() * reference::kRaisedScale);
                half->setFont(larger);
                half->setAttribute(Qt::WA_TranslucentBackground);
                const QFontMetrics halfMetrics(half->font());
                const QPoint at = cell->pos() + QPoint(int(std::lround(ends[i])), -lift);
                half->setGeometry(at.x(), at.y(),
                                  halfMetrics.horizontalAdvance(reference::kRaisedHalf) + 2,
                                  halfMetrics.height());
            }
        }
        left += width;
    }
}

void GuidelinesTable::paintEvent(QPaintEvent*) {
    const DesignGuidelines& table = designGuidelines();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int headerLine = twips::toPixels(table.headerHeight);
    painter.drawLine(0, headerLine, width() - 1, headerLine);
    double left = 0;
    for (int c = 0; c + 1 < table.columns.size(); ++c) {
        left += table.columns[c];
        const int x = twips::toPixels(left);
        painter.drawLine(x, 0, x, height() - 1);
    }
}
