#pragma once

#include <QPointer>
#include <QWidget>

// Gives the focus back to a control once a dialog or a window it opened has gone: its window
// comes forward and becomes active (its MDI child frame too, for a form inside the main
// window), and the control takes the focus. A control that has gone in the meantime is left
// alone.
class FocusReturn {
public:
    // The control that has the focus now.
    FocusReturn();
    explicit FocusReturn(QWidget* control);

    QWidget* control() const { return m_control; }
    void giveBack() const;

private:
    QPointer<QWidget> m_control;
};
