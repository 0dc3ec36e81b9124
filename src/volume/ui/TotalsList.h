#pragma once

class QTreeWidget;

namespace volume {
struct TotalsResult;
}

// Shows the section totals in the list `lvTotal`: one line per section and the bold line
// "Total". The list ends as if it had been emptied and filled again (no current line, no
// selection, scrolled to the top), but only the lines whose texts changed are touched.
void showTotalsList(QTreeWidget* list, const volume::TotalsResult& totals);
