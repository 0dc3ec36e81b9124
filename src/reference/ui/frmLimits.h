#pragma once

#include "platform/ui/FormBase.h"

#include <array>

class QTabBar;
class SheetScroller;

// Two large reference pictures on the tabs of a tab control: the accuracy that cold forging
// reaches, and the limits of deformation of each operation. Each picture scrolls inside its
// viewport behind a pair of bars along the window's right and bottom edges.
class frmLimits : public FormBase {
    Q_OBJECT
public:
    frmLimits();

    QTabBar* tabs() const { return m_tabs; }
    SheetScroller* scroller(int tab) const { return m_scrollers[tab]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceScrollBars();
    void fitViewports();
    void showTab(int tab);

    QWidget* m_tabControl = nullptr;
    QSize m_designTabControl;
    QTabBar* m_tabs = nullptr;
    std::array<QWidget*, 2> m_viewports{};
    std::array<SheetScroller*, 2> m_scrollers{};
};
