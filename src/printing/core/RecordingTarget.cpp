#include "printing/core/RecordingTarget.h"

#include "printing/core/PainterTarget.h"

namespace printing {

RecordingTarget::RecordingTarget(QSizeF pageTwips, std::shared_ptr<TextMetrics> metrics)
    : DrawingTarget(std::move(metrics)), m_page(pageTwips) {}

void RecordingTarget::replay(DrawingTarget& onto) const {
    for (const DrawOp& op : m_ops)
        onto.paint(op);
}

void RecordingTarget::replay(QPainter& painter) const {
    PainterTarget target(painter, metricsSource());
    replay(target);
}

} // namespace printing
