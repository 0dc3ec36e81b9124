#include "FocusReturn.h"

#include "OpenerFocus.h"

#include <QApplication>

FocusReturn::FocusReturn() : m_control(QApplication::focusWidget()) {}

FocusReturn::FocusReturn(QWidget* control) : m_control(control) {}

void FocusReturn::giveBack() const {
    QWidget* control = m_control;
    if (!control)
        return;
    control->window()->raise();
    openerFocus::giveTo(control);
}
