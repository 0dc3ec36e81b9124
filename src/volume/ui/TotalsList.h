#pragma once

#include <QList>
#include <QStringList>

class QTreeWidget;

namespace volume {
struct TotalsResult;
}

// Shows the section totals in the list `lvTotal`: one line per section and the bold line
// "Total". The list ends as if it had been emptied and filled again (no current line, no
// selection, scrolled to the top), but only the lines whose texts changed are touched. The
// list's lines are this object's alone to fill and empty.
class TotalsList {
public:
    explicit TotalsList(QTreeWidget* list) : m_list(list) {}

    void show(const volume::TotalsResult& totals);
    void clear();

private:
    QTreeWidget* m_list;
    // The lines as last shown, and which of them is bold (-1: none): a line shown as it is to
    // be shown again is not read back from the list.
    QList<QStringList> m_shown;
    int m_boldLine = -1;
};
