#pragma once

#include "FormBase.h"
#include "ShapeRepository.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class VolumeGrid;

namespace volume {
class VolumeSheet;
struct TotalsResult;
} // namespace volume

// The volume calculator of the current product: one tab per station, the station's part
// rows, their section totals and the shape picker.
class frmVolume : public FormBase {
    Q_OBJECT
public:
    explicit frmVolume(QWidget* parent = nullptr);

    // Can the current product be opened here? Explains in a message box when it cannot.
    static bool productCanOpen();

    volume::VolumeSheet* sheet() const { return m_sheet; }
    int curStation() const { return m_curStation; }

    // Writes the station's changes; false (after an error box) when they could not be written,
    // the edits then stay in the sheet.
    bool Save();
    void selectStation(int station);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QWidget* sheetArea);
    void buildGrid(QWidget* sheetArea);
    void buildLower(QWidget* sheetArea);
    void loadStation(int station);
    void tabClicked(int index);
    void equalizingTotalsStep();
    void Update_Total();
    void Draw_Prod();
    void showTotals(const volume::TotalsResult& totals);
    void showShape(const QString& code);
    void selectShapeInList(const QString& code);
    void shapeInFocus(const QString& code, bool showCodeList);
    void pickFromList(QTreeWidgetItem* item);
    void ltShapesDoubleClicked();
    void calcMissing();

    volume::VolumeSheet* m_sheet;
    volume::ShapeRepository m_repository;
    QString m_product;
    int m_eqStation;
    int m_curStation;
    bool m_noticeShown = false;

    QTabBar* m_tsVol = nullptr;
    VolumeGrid* m_dgData = nullptr;
    QTreeWidget* m_lvTotal = nullptr;
    QTreeWidget* m_lvShapes = nullptr;
    QListWidget* m_ltShapes = nullptr;
    QLabel* m_imShape = nullptr;
    QLabel* m_lbVolTot = nullptr;
    QLabel* m_lbWtTot = nullptr;
    QLabel* m_lbCutoffTot = nullptr;
    QPushButton* m_cmdMiss = nullptr;
};
