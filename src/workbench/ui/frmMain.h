#pragma once

#include "workbench/ui/frmFlowchart.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class LibraryProcedures;

// The main window: menus, the toolbar of module doors and the area of the child windows.
class frmMain : public QMainWindow, public FlowchartHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QMdiArea* mdiArea() const { return m_area; }
    QAction* toolbarButton(const QString& key) const;
    QMenu* mnuCat() const { return m_mnuCat; }
    QMenu* mnuProd() const { return m_mnuProd; }

    // The design-flow window at left 0, top 0, 4320 × 7095 twips.
    frmFlowchart* showFlowchart();
    // Enables "volume" and "load_press" when a product is open and their module exists.
    void setModuleButtonsEnabled(bool productOpen) override;
    // "Tolvaster", or "Tolvaster - <product>".
    void setProductCaption(const QString& productName) override;
    // Shows a module window and gives it the focus; the forming-operation list goes to
    // left 50, top 50 twips.
    void showModule(const QString& name, bool placeAt50 = false) override;

    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildChildKeys();
    void restoreGeometryFromSettings();
    void saveGeometryToSettings();
    void toolbarClicked(const QString& key);
    void openManual();
    void startCalculator();
    void callLibrary(void (LibraryProcedures::*procedure)());

    QMdiArea* m_area = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_mnuCat = nullptr;
    QMenu* m_mnuProd = nullptr;
};
