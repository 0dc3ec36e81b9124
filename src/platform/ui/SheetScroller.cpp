#include "SheetScroller.h"

#include "Twips.h"

#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

QRect pixelRect(const QRectF& t) { return twips::toPixels(t.x(), t.y(), t.width(), t.height()); }

} // namespace

SheetScroller::SheetScroller(QWidget* viewport, QWidget* sheet, const Options& options)
    : QObject(viewport), m_viewport(viewport), m_sheet(sheet), m_options(options),
      m_hsc(new QScrollBar(Qt::Horizontal, viewport)), m_vsc(new QScrollBar(Qt::Vertical, viewport)) {
    m_hsc->setObjectName(QStringLiteral("hscScroll"));
    m_vsc->setObjectName(QStringLiteral("vscScroll"));
    for (QScrollBar* bar : {m_hsc, m_vsc}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(std::max(1, options.pageStep));
        bar->setTracking(true);
        bar->raise();
    }
    connect(m_hsc, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_sheet)
            m_sheet->move(twips::toPixels(scroll::sheetOffset(value)), m_sheet->y());
    });
    connect(m_vsc, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_sheet)
            m_sheet->move(m_sheet->x(), twips::toPixels(scroll::sheetOffset(value)));
    });
}

void SheetScroller::place() {
    if (!m_viewport)
        return;
    const int extent = m_viewport->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_hsc);
    const scroll::LayoutInput in{
        QSizeF(twips::fromPixels(m_viewport->width()), twips::fromPixels(m_viewport->height())),
        m_options.sheetTwips, twips::fromPixels(extent), twips::fromPixels(extent),
        m_options.extraStep};
    const auto layout = scroll::placeScrollBars(in);
    if (!layout)
        return;
    m_layout = layout;
    m_hsc->setGeometry(pixelRect(layout->horizontalBar));
    m_vsc->setGeometry(pixelRect(layout->verticalBar));
    // A negative maximum (viewport larger than the sheet) leaves nothing to scroll. Lowering
    // a maximum below the position moves the bar back, and the sheet with it.
    m_hsc->setMaximum(std::max<int>(0, layout->horizontalMax));
    m_vsc->setMaximum(std::max<int>(0, layout->verticalMax));
    m_hsc->raise();
    m_vsc->raise();
}
