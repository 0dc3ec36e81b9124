#include "platform/ui/SheetScroller.h"

#include "platform/core/Twips.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

QRect pixelRect(const QRectF& t) {
    return twips::toPixels(t.x(), t.y(), t.width(), t.height());
}

} // namespace

SheetScroller::SheetScroller(QWidget* viewport, QWidget* sheet, const Options& options)
    : QObject(viewport), m_viewport(viewport), m_sheet(sheet),
      m_host(options.barHost ? options.barHost : viewport), m_options(options),
      m_hsc(new QScrollBar(Qt::Horizontal, m_host)), m_vsc(new QScrollBar(Qt::Vertical, m_host)) {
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
    if (options.wheel)
        viewport->installEventFilter(this);
}

bool SheetScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_viewport || event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint delta = wheel->angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? m_hsc : m_vsc;
    // A hidden bar (the other tab's) or one with nothing to scroll lets the wheel pass on.
    if (!bar->isVisibleTo(m_host) || bar->minimum() == bar->maximum())
        return false;
    QCoreApplication::sendEvent(bar, event);
    return true;
}

void SheetScroller::place() {
    if (!m_viewport || !m_host)
        return;
    const int extent = m_host->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_hsc);
    scroll::LayoutInput in{
        QSizeF(twips::fromPixels(m_host->width()), twips::fromPixels(m_host->height())),
        m_options.sheetTwips, twips::fromPixels(extent), twips::fromPixels(extent),
        m_options.extraStep};
    in.rules = m_options.rules;
    const auto layout = scroll::placeScrollBars(in);
    if (!layout)
        return;
    m_layout = layout;
    m_hsc->setGeometry(pixelRect(layout->horizontalBar));
    m_vsc->setGeometry(pixelRect(layout->verticalBar));
    setMaximum(m_hsc, layout->horizontalMax);
    setMaximum(m_vsc, layout->verticalMax);
    m_hsc->raise();
    m_vsc->raise();
}

void SheetScroller::setMaximum(QScrollBar* bar, int maximum) {
    // Without negativeRange a negative maximum (host larger than the sheet) leaves nothing to
    // scroll. With it the bar runs from 0 at its start down to the maximum at its end. Moving
    // a limit past the position moves the bar back, and the sheet with it.
    if (m_options.negativeRange && maximum < 0) {
        bar->setInvertedAppearance(true);
        bar->setRange(maximum, 0);
    } else {
        bar->setInvertedAppearance(false);
        bar->setRange(0, std::max(0, maximum));
    }
}
