#include "FocusReturn.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

FocusReturn::FocusReturn() : m_control(QApplication::focusWidget()) {}

FocusReturn::FocusReturn(QWidget* control) : m_control(control) {}

void FocusReturn::giveBack() const {
    QWidget* control = m_control;
    if (!control)
        return;
    QWidget* window = control->window();
    window->raise();
    window->activateWindow();
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
            if (QMdiArea* area = frame->mdiArea())
                area->setActiveSubWindow(frame);
            break;
        }
    }
    control->setFocus(Qt::OtherFocusReason);
}
