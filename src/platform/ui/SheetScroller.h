#pragma once

#include "platform/core/ScrollLayout.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <optional>

class QScrollBar;
class QWidget;

// Two scroll bars, `hscScroll` and `vscScroll`, laid over a viewport widget, that move a
// fixed-size sheet (a child of the viewport) by 120 twips per position. The bars follow the
// thumb while it is dragged. place() lays them out again from the host's current size.
class SheetScroller : public QObject {
public:
    struct Options {
        QSizeF sheetTwips;
        bool extraStep = false; // one more position on each bar (print preview)
        int pageStep = 1;       // positions moved by a click beside the thumb
        // The widget whose inner edges the bars line; by default the viewport itself.
        QWidget* barHost = nullptr;
        // A strip above the vertical bar, zero-sized bars for too small a host, bars that only
        // run upwards (see scroll::LayoutRules).
        scroll::LayoutRules rules{};
        // A negative maximum makes the bar run from 0 down to it, the sheet moving right (or
        // down) as the thumb moves; otherwise such a bar has nothing to scroll.
        bool negativeRange = false;
        // The mouse wheel over the viewport moves the bars: up and down the vertical one,
        // sideways (a tilted wheel or a touchpad) the horizontal one.
        bool wheel = false;
    };

    SheetScroller(QWidget* viewport, QWidget* sheet, const Options& options);

    void setSheetSize(QSizeF sheetTwips) { m_options.sheetTwips = sheetTwips; }
    // Lays the bars out; when the viewport is thinner than a bar nothing changes.
    void place();

    QScrollBar* horizontalBar() const { return m_hsc; }
    QScrollBar* verticalBar() const { return m_vsc; }
    // The computed layout of the last successful place(), maxima as computed (maybe negative).
    const std::optional<scroll::Layout>& lastLayout() const { return m_layout; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setMaximum(QScrollBar* bar, int maximum);

    QPointer<QWidget> m_viewport;
    QPointer<QWidget> m_sheet;
    QPointer<QWidget> m_host;
    Options m_options;
    QScrollBar* m_hsc;
    QScrollBar* m_vsc;
    std::optional<scroll::Layout> m_layout;
};
