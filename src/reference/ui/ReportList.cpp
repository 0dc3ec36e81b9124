#include "reference/ui/ReportList.h"

#include "platform/core/Numbers.h"
#include "platform/core/Twips.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// The room a cell's text loses to the item's margins, in pixels.
constexpr double kCellPadding = 6;
// The cell's text as the view's rows give it, before fitting.
constexpr int kStoredText = Qt::UserRole + 1;

// Gives every row the list's fixed height, and header rows no focus frame.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    explicit FixedRowDelegate(ReportList* list) : QStyledItemDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(twips::toPixels(ReportList::kRowTwips));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() < m_list->headerRows())
            option->state &= ~QStyle::State_HasFocus;
    }

private:
    ReportList* m_list;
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
        if (items.size() < m_headerRows)
            item->setFlags(Qt::ItemIsEnabled);
        // A text wider than its column first gives up leading blanks; a number or range that
        // still does not fit is rounded to the digits that fit. Its tip shows the stored text.
        const QFontMetrics metrics(font());
        const auto width = [&metrics](const QString& t) {
            return double(metrics.horizontalAdvance(t));
        };
        for (int c = 0; c < item->columnCount(); ++c) {
            const QString stored = item->text(c);
            item->setData(c, kStoredText, stored);
            if (stored.trimmed().isEmpty())
                continue;
            item->setToolTip(c, stored.trimmed());
            const double room = columnWidth(c) - kCellPadding;
            QString shown = stored;
            while (width(shown) > room && shown.startsWith(QLatin1Char(' ')))
                shown.remove(0, 1);
            item->setText(c, numbers::fittingText(shown, room, width));
        }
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
            cells << item->data(c, kStoredText).toString();
        result << cells;
    }
    return result;
}
