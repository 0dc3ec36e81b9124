#pragma once

#include "platform/ui/FormBase.h"
#include "reference/core/ToolingTable.h"

#include <QList>
#include <array>

class QKeyEvent;
class QLabel;
class QScrollBar;

// The tooling-material table: nineteen kinds of cold-forming tool against tool steels, from
// normal forming to heavy forming with high wear, and sintered carbide. The pointer marks the
// filled material cell under it; a click on a steel shows its composition and heat treatment,
// a click on a carbide the carbide table. The table is a tab stop with a current cell: the
// arrow keys move it, Enter or Space opens what a click on it opens. Reads the tooling-material
// database, which stays open (read only) while the window is open.
class frmToolingMaterials : public FormBase {
    Q_OBJECT
public:
    // Opens the database and reads the table; on failure tells the user why and returns
    // nullptr, leaving every other window as it is.
    static frmToolingMaterials* create();
    ~frmToolingMaterials() override;

    // The cell of a column (1 to 9) and row (0 to 18), and its tag.
    QLabel* cell(int column, int row) const;
    QString cellTag(int column, int row) const;
    QWidget* picTarget() const { return m_picTarget; }
    QScrollBar* vscScroll() const { return m_vsc; }

    // The pointer moved over a cell, and a cell was clicked.
    void cellHovered(int column, int row);
    void cellClicked(int column, int row);

    // The cell that the keyboard moves and opens.
    toolingTable::CellPosition currentCell() const { return m_current; }

protected:
    explicit frmToolingMaterials(const QList<toolingTable::Record>& records);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildHeader();
    void buildCells(const QList<toolingTable::Record>& records);
    void placeScrollBars();
    void scrollTo(int value);
    bool tableKeyPressed(const QKeyEvent& key);
    void makeCurrent(toolingTable::CellPosition cell);

    QWidget* m_picTarget;
    QScrollBar* m_vsc;
    QScrollBar* m_hsc;
    std::array<std::array<QLabel*, toolingTable::kRows>, toolingTable::kColumns> m_cells{};
    std::array<toolingTable::Row, toolingTable::kRows> m_rows{};
    QLabel* m_pressed = nullptr;
    toolingTable::CellPosition m_current;
};

class WindowRegistry;
void registerToolingMaterialWindows(WindowRegistry& registry);
