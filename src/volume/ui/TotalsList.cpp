#include "volume/ui/TotalsList.h"

#include "volume/core/SectionTotals.h"

#include <QScrollBar>
#include <QTreeWidget>

void TotalsList::show(const volume::TotalsResult& totals) {
    QList<QStringList> lines;
    lines.reserve(totals.lines.size() + 1);
    for (const volume::TotalsLine& line : totals.lines)
        lines.append({line.section, line.volume, line.weight, line.cutoff});
    if (totals.totals)
        lines.append({QStringLiteral("Total"), totals.totals->volume, totals.totals->weight,
                      totals.totals->cutoff});
    const int boldLine = totals.totals ? int(lines.size()) - 1 : -1;

    constexpr int kColumns = 4;
    for (int i = 0; i < lines.size(); ++i) {
        // Only the "Total" line is bold; an item that is new has no font of its own.
        const bool bold = i == boldLine;
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item && i < m_shown.size() && m_shown[i] == lines[i] && (i == m_boldLine) == bold)
            continue;
        if (!item) {
            item = new QTreeWidgetItem(m_list, lines[i]);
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
    for (int i = m_list->topLevelItemCount() - 1; i >= lines.size(); --i)
        delete m_list->takeTopLevelItem(i);
    m_shown = std::move(lines);
    m_boldLine = boldLine;

    if (m_list->currentItem())
        m_list->setCurrentItem(nullptr);
    if (!m_list->selectedItems().isEmpty())
        m_list->clearSelection();
    m_list->verticalScrollBar()->setValue(m_list->verticalScrollBar()->minimum());
}

void TotalsList::clear() {
    m_list->clear();
    m_shown.clear();
    m_boldLine = -1;
}
