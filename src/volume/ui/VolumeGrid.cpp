#include "volume/ui/VolumeGrid.h"

#include "platform/core/Twips.h"
#include "platform/ui/OpenerFocus.h"
#include "volume/core/SheetRules.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/FittingNumberDelegate.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

using namespace volume;

namespace {

// Restores a flag on every way out of a scope.
class FlagGuard {
public:
    FlagGuard(bool& flag, bool value) : m_flag(flag), m_saved(flag) { m_flag = value; }
    ~FlagGuard() { m_flag = m_saved; }

private:
    bool& m_flag;
    bool m_saved;
};

// The number delegate rounds the sheet's raw values, not the text read back.
static_assert(VolumeSheet::kValueRole == FittingNumberDelegate::kValueRole);

} // namespace

VolumeGrid::VolumeGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("dgData"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(twips::toPixels(255) + 4);
    verticalHeader()->setFixedWidth(twips::toPixels(300));
    setTabKeyNavigation(true);
    auto* numbers = new FittingNumberDelegate(this);
    for (int c = Diameter1; c <= Volume; ++c)
        setItemDelegateForColumn(c, numbers);

    // As shortcuts they come before the MDI area's own use of Ctrl+Tab (changing windows).
    auto addLeaveKey = [this](const QKeySequence& key, bool forward) {
        auto* leave = new QAction(this);
        leave->setShortcut(key);
        leave->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(leave, &QAction::triggered, this, [this, forward] { leaveGrid(forward); });
        addAction(leave);
    };
    // Ctrl+Shift+Tab arrives as Backtab, which the shortcut map also offers as the unshifted
    // key with all its modifiers.
    addLeaveKey(QKeySequence(Qt::CTRL | Qt::Key_Tab), true);
    addLeaveKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false);
}

void VolumeGrid::leaveGrid(bool forward) {
    // An open edit ends as a click elsewhere ends it: its value is written, the cursor stays.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    QWidget::focusNextPrevChild(forward);
}

int VolumeGrid::userRow() const {
    return m_userCell.isValid() && currentIndex().isValid() ? currentIndex().row() : -1;
}

void VolumeGrid::focusInEvent(QFocusEvent* event) {
    FlagGuard guard(m_placingDefault, true);
    QTableView::focusInEvent(event);
}

void VolumeGrid::selectCurrentCell() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void VolumeGrid::takeFocusBack() {
    openerFocus::giveTo(this);
}

void VolumeGrid::goToCorrection(const QPersistentModelIndex& cell) {
    const auto go = [this, cell] {
        // Typing the correction may already have begun.
        if (!cell.isValid() || state() == EditingState)
            return;
        if (currentIndex() != cell)
            moveTo(cell.row(), cell.column(), false);
        selectCurrentCell();
        takeFocusBack();
    };
    go();
    // A click elsewhere ends the edit (by taking the focus) before it moves the cursor: the
    // cursor comes back once the click is done. The window system may also hand the
    // activation on only after the box has gone.
    QMetaObject::invokeMethod(this, go, Qt::QueuedConnection);
}

void VolumeGrid::setSheet(VolumeSheet* sheet) {
    m_sheet = sheet;
    setModel(sheet);
    connect(sheet, &VolumeSheet::correctionAsked, this, [this](int row, int column) {
        const QModelIndex cell = model()->index(row, column);
        // Asked while an edit ends, the cursor goes there once it has ended.
        if (m_editing.isValid())
            m_correction = cell;
        else
            goToCorrection(cell);
    });
    for (int c = 0; c < kColumnCount; ++c)
        setColumnWidth(c, twips::toPixels(VolumeSheet::columnWidthTwips(static_cast<Column>(c))));
}

void VolumeGrid::moveTo(int row, int column, bool track) {
    FlagGuard guard(m_trackCursor, track && m_trackCursor);
    row = std::clamp(row, 0, model()->rowCount() - 1);
    setCurrentIndex(model()->index(row, std::clamp(column, 0, kColumnCount - 1)));
}

void VolumeGrid::showFirstRows() {
    scrollToTop();
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

QString VolumeGrid::shownText(const QModelIndex& index) const {
    const auto* numbers = qobject_cast<FittingNumberDelegate*>(itemDelegateForIndex(index));
    if (!numbers)
        return index.data().toString();
    // The cell as the table paints it: its column and row less the grid line.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int gridLine = showGrid() ? 1 : 0;
    option.rect =
        QRect(0, 0, columnWidth(index.column()) - gridLine, rowHeight(index.row()) - gridLine);
    return numbers->shownText(option, index);
}

void VolumeGrid::placeCursorAsRead() {
    selectionModel()->clear();
}

void VolumeGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
    if (!topLeft.isValid() || topLeft.row() != bottomRight.row() || topLeft == bottomRight) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // The view repaints its whole viewport for a range of cells, but a single cell only where
    // it is shown (an open editor on it takes the new value either way).
    for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
        QTableView::dataChanged(topLeft.siblingAtColumn(c), topLeft.siblingAtColumn(c), roles);
}

bool VolumeGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!m_sheet || !index.isValid())
        return QTableView::edit(index, trigger, event);
    if (trigger == AnyKeyPressed || trigger == DoubleClicked || trigger == EditKeyPressed) {
        QChar key;
        if (trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            key = text.isEmpty() ? QChar() : text.front();
        }
        const ShapeRow* row = m_sheet->row(index.row());
        const std::optional<QString> code = row ? row->code : std::nullopt;
        const auto column = static_cast<Column>(index.column());
        const bool mayStart = trigger == EditKeyPressed ? rules::editKeyMayStart(column, code)
                                                        : rules::editMayStart(column, key, code);
        if (!mayStart)
            return false;
    }
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && state() == EditingState) {
        m_editing = index;
        m_userCell = index;
    }
    return opened;
}

void VolumeGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // A click elsewhere has moved the cursor before the edit ends: the edited cell is the one
    // the editor was opened on.
    const QModelIndex edited = m_editing.isValid() ? QModelIndex(m_editing) : currentIndex();
    m_editing = QPersistentModelIndex();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // A value to correct takes the cursor, wherever the edit was ended from.
    if (m_correction.isValid()) {
        goToCorrection(std::exchange(m_correction, QPersistentModelIndex()));
        return;
    }
    // The cursor moves on when the edit was ended from the keyboard; a click elsewhere wins.
    if (!m_sheet || hint == QAbstractItemDelegate::NoHint ||
        hint == QAbstractItemDelegate::RevertModelCache || !edited.isValid())
        return;
    const auto column = static_cast<Column>(edited.column());
    const ShapeRow* row = m_sheet->row(edited.row());
    if (!row)
        return;
    if (column == Code && row->code)
        Q_EMIT codeTyped(*row->code);
    const rules::Advance advance = rules::afterEdit(column, *row);
    if (advance.nextRow)
        moveTo(edited.row() + 1, Section, false);
    else if (advance.column >= 0)
        moveTo(edited.row(), advance.column, true);
}

void VolumeGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Ending the edit on the way out may have refused its value and taken the cursor back.
    if (currentIndex() != current)
        return;
    // A cursor placed while the user works in the grid is the user's row; one the view
    // places by itself on getting the focus is not.
    if (!m_placingDefault && current.isValid() && (hasFocus() || isAncestorOf(focusWidget())))
        m_userCell = current;
    if (m_trackCursor && !m_inEntryOrder && current.isValid())
        applyEntryOrder(current);
}

void VolumeGrid::applyEntryOrder(const QModelIndex& current) {
    if (!m_sheet || m_sheet->rows().isEmpty())
        return;
    FlagGuard guard(m_inEntryOrder, true);
    const ShapeRow* row = m_sheet->row(current.row());
    const rules::EntryOrder order = rules::entryOrder(current.column(), row);
    if (order.column >= 0 && order.column != current.column()) {
        m_cursorMovedByRule = true;
        setCurrentIndex(model()->index(current.row(), order.column));
    }
    if (order.shownCode || order.showCodeList)
        Q_EMIT shapeInFocus(order.shownCode.value_or(QString()), order.showCodeList);
}

void VolumeGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && m_sheet && state() != EditingState) {
        QList<int> rows;
        for (const QModelIndex& i : selectionModel()->selectedRows())
            rows << i.row();
        if (!rows.isEmpty()) {
            m_sheet->deleteRows(rows);
            return;
        }
    }
    FlagGuard moved(m_cursorMovedByRule, false);
    QTableView::keyPressEvent(event);
    if (m_cursorMovedByRule)
        selectCurrentCell();
    if (event->isAccepted() && currentIndex().isValid())
        m_userCell = currentIndex();
}

void VolumeGrid::mousePressEvent(QMouseEvent* event) {
    FlagGuard moved(m_cursorMovedByRule, false);
    QTableView::mousePressEvent(event);
    if (m_cursorMovedByRule)
        selectCurrentCell();
    // A click on the cell the cursor already stands on puts the user on its row too.
    if (indexAt(event->position().toPoint()).isValid() && currentIndex().isValid())
        m_userCell = currentIndex();
}
