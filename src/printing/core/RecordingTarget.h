#pragma once

#include "printing/core/DrawingTarget.h"

#include <QList>
#include <functional>

class QPainter;

namespace printing {

// A drawing target that keeps what is drawn on it, resolved (see DrawOp), so that it can be
// looked at and replayed onto any other target: a page image for the screen, a printer or a
// PDF at the device's own resolution. Its page size is fixed at creation (A4 landscape unless
// given); its text sizes come from the given metrics, Qt's at 96 dpi unless given.
class RecordingTarget : public DrawingTarget {
public:
    explicit RecordingTarget(QSizeF pageTwips = a4LandscapeTwips(),
                             std::shared_ptr<TextMetrics> metrics = TextMetrics::standard());

    const QList<DrawOp>& ops() const { return m_ops; }
    void clear() { m_ops.clear(); }

    // Draws every recorded operation onto `onto`, in order. Its state (font, position, scale)
    // is neither used nor changed.
    void replay(DrawingTarget& onto) const;
    // Replays onto a painter that is active on any device (through a PainterTarget).
    void replay(QPainter& painter) const;

protected:
    QSizeF pageSizeTwips() const override { return m_page; }
    void paintLine(const LineOp& op) override { record(op); }
    void paintBox(const BoxOp& op) override { record(op); }
    void paintText(const TextOp& op) override { record(op); }
    void paintPrint(const PrintOp& op) override { record(op); }
    void paintPicture(const PictureOp& op) override { record(op); }

public:
    // Called after each recorded operation (a preview repaints then).
    std::function<void()> onRecorded;

private:
    void record(DrawOp op) {
        m_ops.append(std::move(op));
        if (onRecorded)
            onRecorded();
    }

    QSizeF m_page;
    QList<DrawOp> m_ops;
};

} // namespace printing
