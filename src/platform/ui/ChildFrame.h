#pragma once

#include "platform/ui/WindowOptions.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace windowMenu {
struct Entries;
}

// The frame of a window inside the main window's MDI area.
//
// A fixed-border form keeps its size: the frame is exactly the form's client area plus the
// border and title bar, and no path (dragging, the window menu, a title double-click, cascade
// or tile, a maximised neighbour, showMaximized/showMinimized from code) maximises, minimises
// or resizes it. Its size changes only through setFrameSize().
//
// A sizable form keeps its minimise and maximise buttons; its normal size starts as the form's
// laid-out size (its sizeHint) plus the frame, so that "Restore Down" from a window that was
// opened maximised gives that size.
//
// A frame that becomes active again from the keyboard (Ctrl+F6, the Window menu, another
// window closing) has the focus back on the control that had it when the frame was left
// (focusKeeper).
//
// A frame remembers the window that was active when it was first shown, its opener; when the
// active frame closes, its opener becomes active again (with the control that had the focus),
// and the windows it opened take its own opener instead.
class ChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    ChildFrame(QWidget* form, const WindowOptions& options);

    bool isFixedBorder() const { return m_fixed; }
    // Sets the outer size. For a fixed-border frame the form's client area becomes the size
    // less the frame, and stays so.
    void setFrameSize(const QSize& size);
    // The size of the border and title bar around the form.
    QMargins frameMargins() const { return contentsMargins(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QMdiSubWindow* opener() const { return m_opener; }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void removeSizeActions(const windowMenu::Entries& found);
    void leaveCloseKeyToArea(QAction* close);
    void keepFixedSize();
    // The form's fixed client area plus the border and title bar.
    QSize fixedFrameSize() const;

    bool m_fixed;
    bool m_undoingState = false;
    bool m_shownOnce = false;
    QPointer<QMdiSubWindow> m_opener;
};
