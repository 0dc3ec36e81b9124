#include "TotalsList.h"

#include "SectionTotals.h"

#include <QScrollBar>
#include <QTreeWidget>

void showTotalsList(QTreeWidget* list, const volume::TotalsResult& totals) {
    QList<QStringList> lines;
    lines.reserve(totals.lines.size() + 1);
    for (const volume::TotalsLine& line : totals.lines)
        lines.append({line.section, line.volume, line.weight, line.cutoff});
    if (totals.totals)
        lines.append({QStringLiteral("Total"), totals.totals->volume, totals.totals->weight,
                      totals.totals->cutoff});

    constexpr int kColumns = 4;
    for (int i = 0; i < lines.size(); ++i) {
        // Only the "Total" line is bold; an item that is new has no font of its own.
        const bool bold = totals.totals && i == lines.size() - 1;
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item) {
            item = new QTreeWidgetItem(list, lines[i]);
            for (int c = 1; c < kColumns; ++c)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        } else {
            for (int c = 0; c < kColumns; ++c)
                if (item->text(c) != lines[i][c])
                    item->setText(c, lines[i][c]);
        }
        if (item->data(0, Qt::FontRole).isValid() != bold) {
            QFont font;
            font.setBold(true);
            for (int c = 0; c < kColumns; ++c)
                item->setData(c, Qt::FontRole, bold ? QVariant(font) : QVariant());
        }
    }
    for (int i = list->topLevelItemCount() - 1; i >= lines.size(); --i)
        delete list->takeTopLevelItem(i);

    if (list->currentItem())
        list->setCurrentItem(nullptr);
    if (!list->selectedItems().isEmpty())
        list->clearSelection();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->minimum());
}
