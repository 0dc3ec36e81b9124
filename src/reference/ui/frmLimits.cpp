#include "reference/ui/frmLimits.h"

#include "platform/core/Twips.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/SheetScroller.h"
#include "reference/core/AccuracyPicture.h"
#include "reference/core/DeformationPicture.h"
#include "reference/core/LimitsLayout.h"
#include "reference/ui/PaintedPicture.h"

#include <QIcon>
#include <QScrollBar>
#include <QTabBar>

namespace {

using limitsLayout::Tab;

struct TabEntry {
    Tab tab;
    const char* caption;
    const char* viewport;
    const char* picture;
    const char* horizontalBar;
    const char* verticalBar;
    PaintedPicture::Painter painter;
};

const TabEntry kTabs[] = {
    {Tab::Accuracy, "Accuracy Of Cold Products", "Picture2", "picTarget", "hscScroll", "vscScroll",
     accuracyPicture::paint},
    {Tab::Deformation, "Limits Of Deformations In Cold Forging Process", "Picture1", "picTarget1",
     "sbpHori", "sbpVerti", deformationPicture::paint},
};

QRect pixels(const QRectF& t) {
    return twips::toPixels(t.x(), t.y(), t.width(), t.height());
}

} // namespace

frmLimits::frmLimits() {
    setWindowTitle(QStringLiteral("Limts & Accuracy Of Cold Forging"));
    setWindowIcon(programIcon());
    setLaidOutSizeTwips(limitsLayout::kClientTwips.width(), limitsLayout::kClientTwips.height());

    // The tab control starts at its design size and grows with the window; the strip of two tabs
    // shares its width.
    m_tabControl = new QWidget(this);
    m_tabControl->setObjectName(QStringLiteral("SSTab1"));
    m_tabControl->setGeometry(pixels(limitsLayout::kTabControlTwips));
    m_designTabControl = m_tabControl->size();
    m_tabs = new QTabBar(m_tabControl);
    m_tabs->setObjectName(QStringLiteral("SSTab1Tabs"));
    QFont captions = m_tabs->font();
    captions.setPointSizeF(9.75);
    m_tabs->setFont(captions);
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(true);
    m_tabs->setGeometry(
        pixels(QRectF(0, 0, limitsLayout::kTabControlTwips.width(), limitsLayout::kTabStripTwips)));

    for (const TabEntry& entry : kTabs) {
        const int index = int(entry.tab);
        const limitsLayout::TabGeometry g = limitsLayout::geometry(entry.tab);
        m_tabs->addTab(QString::fromLatin1(entry.caption));

        auto* viewport = new QWidget(m_tabControl);
        viewport->setObjectName(QString::fromLatin1(entry.viewport));
        viewport->setGeometry(pixels(g.viewport));
        auto* picture = new PaintedPicture(entry.painter, viewport);
        picture->setObjectName(QString::fromLatin1(entry.picture));
        picture->setGeometry(pixels(g.picture));
        m_viewports[index] = viewport;

        // The bars lie along the window's own edges, over the tab control.
        const scroll::LayoutInput in = limitsLayout::scrollInput(entry.tab, {}, 0, 0);
        SheetScroller::Options options{in.sheet, false, 5};
        options.barHost = this;
        options.rules = in.rules;
        options.negativeRange = !in.rules.absoluteMaxima;
        options.wheel = true;
        auto* scroller = new SheetScroller(viewport, picture, options);
        scroller->horizontalBar()->setObjectName(QString::fromLatin1(entry.horizontalBar));
        scroller->verticalBar()->setObjectName(QString::fromLatin1(entry.verticalBar));
        m_scrollers[index] = scroller;
    }

    connect(m_tabs, &QTabBar::currentChanged, this, &frmLimits::showTab);
    m_tabs->setCurrentIndex(int(Tab::Deformation));
    showTab(m_tabs->currentIndex());
}

void frmLimits::showTab(int tab) {
    for (int i = 0; i < int(m_scrollers.size()); ++i) {
        const bool front = i == tab;
        m_viewports[i]->setVisible(front);
        m_scrollers[i]->horizontalBar()->setVisible(front);
        m_scrollers[i]->verticalBar()->setVisible(front);
    }
}

// The scroll maxima count the whole inner area below the tab strip as visible, so the viewports
// reach the window's right and bottom edges (the bars lie over them); at their design size the
// end of a picture could not be scrolled into view in a window larger than the design.
void frmLimits::fitViewports() {
    const QSize inner = size();
    m_tabControl->setGeometry(QRect(QPoint(0, 0), inner.expandedTo(m_designTabControl)));
    m_tabs->resize(std::max(inner.width(), m_designTabControl.width()), m_tabs->height());
    for (QWidget* viewport : m_viewports) {
        const QPoint at = viewport->pos();
        viewport->resize(std::max(0, m_tabControl->width() - at.x()),
                         std::max(0, m_tabControl->height() - at.y()));
    }
}

void frmLimits::PlaceScrollBars() {
    for (SheetScroller* scroller : m_scrollers)
        scroller->place();
}

void frmLimits::resizeEvent(QResizeEvent* event) {
    FormBase::resizeEvent(event);
    fitViewports();
    PlaceScrollBars();
}

void frmLimits::showEvent(QShowEvent* event) {
    FormBase::showEvent(event);
    fitViewports();
    PlaceScrollBars();
}
