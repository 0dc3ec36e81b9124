#pragma once

#include "platform/core/UnsavedChanges.h"
#include "platform/ui/FormBase.h"
#include "volume/core/ProfileDrawing.h"
#include "volume/core/ShapeRepository.h"
#include "volume/ui/TotalsList.h"

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class NumberLabel;
class ProfilePicture;
class SheetScroller;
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

    // The profile the picture `pbProduct` shows (nullopt while it is clear), in twips, for
    // painting it elsewhere with volume::paint().
    const std::optional<volume::ProfileDrawing>& profileDrawing() const;

    // Draws the station's report into the print preview and shows it ("&Print").
    void Print_Product();

    // Draws the station's profile again, as "Refresh" does.
    void refresh();
    // Writes what the profile picture shows to "<product>.bmp" in the data folder.
    void savePicture();

protected:
    bool queryClose() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QWidget* sheetArea);
    void buildGrid(QWidget* sheetArea);
    void buildLower(QWidget* sheetArea);
    void loadStation(int station);
    // Writes the station's changes; the failure when they could not be written (nothing said
    // yet).
    std::optional<WriteFailure> writeStation();
    // The station's changes, as a sentence names them.
    QString changesSubject() const;
    // Asks, after a failed save, whether the window may close and drop the station's edits.
    bool discardUnsaved(const WriteFailure& failure);
    void tabClicked(int index);
    void equalizingTotalsStep();
    void Update_Total();
    void Draw_Prod();
    void clearProfile();
    void showTotals(const volume::TotalsResult& totals);
    void showShape(const QString& code);
    void selectShapeInList(const QString& code);
    void shapeInFocus(const QString& code, bool showCodeList);
    void pickFromList(QTreeWidgetItem* item);
    // Puts the code list's line into the current cell; true when the sheet took it.
    bool ltShapesDoubleClicked();
    // Enter in the code list: the code goes into the cell, and the cursor moves on as after
    // a pick from the shape list.
    void chooseFromCodeList();
    // After a code was put into the row: from the Code column the cursor moves on to
    // Diameter 1, and the grid has the focus.
    void moveOnAfterPick(int row, int column);
    void calcMissing();

    volume::VolumeSheet* m_sheet;
    volume::ShapeRepository m_repository;
    QString m_product;
    int m_eqStation;
    int m_curStation;
    std::optional<double> m_density;
    UnsavedChanges m_unsaved;
    bool m_noticeShown = false;
    // The drawing problem last shown, so that the next redraws do not show it again.
    QString m_drawProblemShown;

    QTabBar* m_tsVol = nullptr;
    VolumeGrid* m_dgData = nullptr;
    QTreeWidget* m_lvTotal = nullptr;
    std::optional<TotalsList> m_totals;
    QTreeWidget* m_lvShapes = nullptr;
    QListWidget* m_ltShapes = nullptr;
    QLabel* m_imShape = nullptr;
    NumberLabel* m_lbVolTot = nullptr;
    NumberLabel* m_lbWtTot = nullptr;
    NumberLabel* m_lbCutoffTot = nullptr;
    QPushButton* m_cmdMiss = nullptr;
    ProfilePicture* m_pbProduct = nullptr;
    QTableWidget* m_fgTotal = nullptr;
    SheetScroller* m_scroller = nullptr;
};
