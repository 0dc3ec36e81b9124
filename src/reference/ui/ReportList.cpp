#include "ReportList.h"

#include "Twips.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// Gives every row the list's fixed height.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(twips::toPixels(ReportList::kRowTwips));
        return size;
    }
};

} // namespace

ReportList::ReportList(const QString& name, const QString& tag, const QList<double>& columnTwips,
                       QWidget* parent)
    : QTreeWidget(parent), m_tag(tag) {
    setObjectName(name);
    setColumnCount(int(columnTwips.size()));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setItemDelegate(new FixedRowDelegate(this));
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1);
    for (int i = 0; i < columnTwips.size(); ++i)
        setColumnWidth(i, twips::toPixels(columnTwips.at(i)));
}

void ReportList::setRows(const materialViews::ListRows& rows) {
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows) {
        auto* item = new QTreeWidgetItem(cells.mid(0, columnCount()));
        // A text wider than its column is cut at the column's edge; its tip shows it whole.
        for (int c = 0; c < item->columnCount(); ++c)
            if (!item->text(c).trimmed().isEmpty())
                item->setToolTip(c, item->text(c).trimmed());
        items << item;
    }
    addTopLevelItems(items);
}

materialViews::ListRows ReportList::rows() const {
    materialViews::ListRows result;
    for (int r = 0; r < topLevelItemCount(); ++r) {
        QStringList cells;
        const QTreeWidgetItem* item = topLevelItem(r);
        for (int c = 0; c < columnCount(); ++c)
            cells << item->text(c);
        result << cells;
    }
    return result;
}
