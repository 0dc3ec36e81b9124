#pragma once

#include "ScrollLayout.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <optional>

class QScrollBar;
class QWidget;

// Two scroll bars, `hscScroll` and `vscScroll`, laid over a viewport widget, that move a
// fixed-size sheet (a child of the viewport) by 120 twips per position. The bars follow the
// thumb while it is dragged. place() lays them out again from the viewport's current size.
class SheetScroller : public QObject {
public:
    struct Options {
        QSizeF sheetTwips;
        bool extraStep = false; // one more position on each bar (print preview)
        int pageStep = 1;       // positions moved by a click beside the thumb
    };

    SheetScroller(QWidget* viewport, QWidget* sheet, const Options& options);

    void setSheetSize(QSizeF sheetTwips) { m_options.sheetTwips = sheetTwips; }
    // Lays the bars out; when the viewport is thinner than a bar nothing changes.
    void place();

    QScrollBar* horizontalBar() const { return m_hsc; }
    QScrollBar* verticalBar() const { return m_vsc; }
    // The computed layout of the last successful place(), maxima as computed (maybe negative).
    const std::optional<scroll::Layout>& lastLayout() const { return m_layout; }

private:
    QPointer<QWidget> m_viewport;
    QPointer<QWidget> m_sheet;
    Options m_options;
    QScrollBar* m_hsc;
    QScrollBar* m_vsc;
    std::optional<scroll::Layout> m_layout;
};
