#include "platform/ui/ChildFrame.h"

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/WindowMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QSizeGrip>
#include <QWindowStateChangeEvent>

namespace {

constexpr Qt::WindowStates kRefusedStates =
    Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

Qt::WindowFlags frameFlags(bool fixed) {
    if (!fixed)
        return Qt::SubWindow;
    // MSWindowsFixedSizeDialogHint turns off the frame's own resizing by mouse and keyboard
    // and hides "Size" in its window menu.
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace

ChildFrame::ChildFrame(QWidget* form, const WindowOptions& options)
    : QMdiSubWindow(nullptr, frameFlags(options.fixedBorder)), m_fixed(options.fixedBorder) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(form);
    setWindowIcon(form->windowIcon());
    setWindowTitle(form->windowTitle());
    connect(form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    const windowMenu::Entries menuEntries = windowMenu::find(this);
    leaveCloseKeyToArea(menuEntries.close);
    if (!m_fixed)
        return;

    setOption(QMdiSubWindow::RubberBandResize, false);
    // A form without a fixed client area of its own keeps the one it has now.
    if (form->minimumSize() != form->maximumSize())
        form->setFixedSize(form->size());
    // The layout keeps the frame from growing past the form's size plus the border and title
    // bar, and follows when the style changes either; resizeEvent keeps it from shrinking.
    layout()->setSizeConstraint(QLayout::SetMaximumSize);
    for (QSizeGrip* grip : findChildren<QSizeGrip*>())
        delete grip;
    removeSizeActions(menuEntries);
}

void ChildFrame::leaveCloseKeyToArea(QAction* close) {
    // Ctrl+F4 belongs to the main window, which closes the active child with it, also one that
    // holds no focus; a second binding of the key here would make the key do nothing at all.
    if (close) {
        close->setShortcuts({});
        close->setText(close->text() + QStringLiteral("\tCtrl+F4"));
    }
}

void ChildFrame::removeSizeActions(const windowMenu::Entries& found) {
    // The window menu's entries are hidden by the flags; they also go from the menu and from
    // the frame's shortcuts, so nothing can reach them.
    QMenu* menu = systemMenu();
    if (!menu)
        return;
    QList<QAction*> entries = found.state;
    if (found.size)
        entries << found.size;
    for (QAction* a : entries) {
        menu->removeAction(a);
        removeAction(a);
    }
}

void ChildFrame::setFrameSize(const QSize& size) {
    if (!m_fixed) {
        resize(size);
        return;
    }
    const QMargins m = frameMargins();
    widget()->setFixedSize(std::max(0, size.width() - m.left() - m.right()),
                           std::max(0, size.height() - m.top() - m.bottom()));
    layout()->activate();
    resize(fixedFrameSize());
}

QSize ChildFrame::fixedFrameSize() const {
    return widget()->maximumSize().grownBy(frameMargins());
}

QSize ChildFrame::minimumSizeHint() const {
    // The MDI area makes the largest minimum of its windows its own minimum, and with it the
    // main window's: a fixed window would keep the main window from being made smaller.
    if (!m_fixed)
        return QMdiSubWindow::minimumSizeHint();
    const QMargins m = frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

void ChildFrame::keepFixedSize() {
    if (m_fixed && widget() && size() != fixedFrameSize())
        resize(fixedFrameSize());
}

QSize ChildFrame::sizeHint() const {
    return m_fixed && widget() ? fixedFrameSize() : QMdiSubWindow::sizeHint();
}

void ChildFrame::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    // Put back once the sub-window has finished what it was doing: a change of state hides the
    // frame, sets its geometry and shows it again, and a size set in between would be lost (or
    // be set without the event that shapes the frame's outline).
    if (m_fixed && size() != fixedFrameSize())
        QMetaObject::invokeMethod(this, &ChildFrame::keepFixedSize, Qt::QueuedConnection);
}

bool ChildFrame::event(QEvent* event) {
    if (!m_fixed || event->type() != QEvent::WindowStateChange)
        return QMdiSubWindow::event(event);
    if (static_cast<QWindowStateChangeEvent*>(event)->isOverride()) {
        // The sub-window sets a state this way when it has already changed its geometry
        // itself (showShaded): it is put back to normal once that is done.
        if (windowState() & kRefusedStates)
            QMetaObject::invokeMethod(this, &QWidget::showNormal, Qt::QueuedConnection);
        return QMdiSubWindow::event(event);
    }
    // A request to maximise or minimise is turned back here, before the sub-window changes
    // its geometry, and the turn-back itself is not passed on either, since for the
    // sub-window nothing has changed.
    if (m_undoingState)
        return true;
    if (windowState() & kRefusedStates) {
        m_undoingState = true;
        setWindowState(windowState() & ~kRefusedStates);
        m_undoingState = false;
        return true;
    }
    return QMdiSubWindow::event(event);
}

void ChildFrame::setVisible(bool visible) {
    // Taken before anything is shown: the form's first activation may already take the focus.
    if (visible && !m_shownOnce) {
        m_shownOnce = true;
        if (QMdiArea* area = mdiArea(); area && area->activeSubWindow() != this)
            m_opener = area->activeSubWindow();
    }
    QMdiSubWindow::setVisible(visible);
}

void ChildFrame::closeEvent(QCloseEvent* event) {
    // The form writes its work, and asks when it cannot, while it is still the window in view.
    if (auto* form = qobject_cast<FormBase*>(widget()); form && !form->mayClose()) {
        event->ignore();
        return;
    }
    QMdiArea* area = mdiArea();
    const QPointer<QMdiSubWindow> opener = m_opener;
    // The opener becomes active before this frame goes, so that its focus comes back to the
    // control that had it, and no other window is activated on the way. While a box is open the
    // form turns the close down until the box has gone (FormBase), and nothing moves meanwhile.
    const bool handBack = !modalBoxes::anyOpen() && area && area->activeSubWindow() == this &&
                          opener && opener->isVisible() && !opener->isMinimized();
    if (handBack) {
        area->setActiveSubWindow(opener);
        if (QWidget* back = focusKeeper::backIn(opener->widget()))
            back->setFocus(Qt::OtherFocusReason);
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) {
        if (handBack)
            area->setActiveSubWindow(this);
        return;
    }
    if (!area)
        return;
    for (QMdiSubWindow* window : area->subWindowList())
        if (auto* child = qobject_cast<ChildFrame*>(window); child && child->m_opener == this)
            child->m_opener = opener;
}
