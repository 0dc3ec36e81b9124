#pragma once

#include <QTableView>

namespace volume {
class VolumeSheet;
}

// The grid of a station's part rows. It lets an edit start only with a key the column
// accepts, moves the cursor on after an edit, and keeps Section, Part and Code filled from
// left to right.
//
// Tab and Shift+Tab move between cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the
// window's next or previous control.
class VolumeGrid : public QTableView {
    Q_OBJECT
public:
    explicit VolumeGrid(QWidget* parent = nullptr);

    void setSheet(volume::VolumeSheet* sheet);
    volume::VolumeSheet* sheet() const { return m_sheet; }

    // While false the entry-order rule rests (the window's own cursor moves).
    bool trackCursor() const { return m_trackCursor; }
    void moveTo(int row, int column, bool track);
    // Scrolls back to the first rows and columns, as a freshly shown station starts.
    void showFirstRows();
    // The text the cell shows, as the grid paints it (a number rounded to fit its column).
    QString shownText(const QModelIndex& index) const;
    // The rows stand as read again (after a save that kept them in place): no cell is current
    // or selected until the user moves, as after a fresh read; only the cells left repaint.
    void placeCursorAsRead();
    // The row the user has put the cursor on (by key, click or edit) since the station was
    // read; -1 while the cursor only stands where reading the rows left it.
    int userRow() const;
    // The rows were read again: the cursor stands where reading left it until the user moves it.
    void forgetUserRow() { m_userCell = QPersistentModelIndex(); }

Q_SIGNALS:
    // The row under the cursor has this shape code (empty: none); the code list is shown
    // while a code is being chosen.
    void shapeInFocus(const QString& code, bool showCodeList);
    void codeTyped(const QString& code);

protected:
    // A change within one row repaints only its cells, not the whole grid.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString&) override {}

private:
    void applyEntryOrder(const QModelIndex& current);
    void leaveGrid(bool forward);
    // The entry-order rule may have moved the cursor away from the cell the view selected:
    // the highlight goes with the cursor, to the cell that takes the typing.
    void selectCurrentCell();
    // The message box that refused a value may have left the focus elsewhere, even in another
    // window: the grid's window becomes the active one again and the grid takes the focus.
    void takeFocusBack();
    // After a message that asked for the value of `cell` to be corrected: the cursor is on the
    // cell, the cell alone highlighted (typing replaces its value), and the grid has the focus.
    void goToCorrection(const QPersistentModelIndex& cell);

    volume::VolumeSheet* m_sheet = nullptr;
    // The cell whose editor is open, and the cell whose value a message asked, while that
    // edit ended, to be corrected.
    QPersistentModelIndex m_editing;
    QPersistentModelIndex m_correction;
    bool m_trackCursor = true;
    bool m_inEntryOrder = false;
    bool m_cursorMovedByRule = false;
    // The view placing the cursor by itself (on getting the focus), not the user.
    bool m_placingDefault = false;
    QPersistentModelIndex m_userCell;
};
