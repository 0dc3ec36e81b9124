#pragma once

#include "platform/ui/KeyboardFocus.h"

#include <QPointer>
#include <QWidget>

class FormBase;
class QDialog;

// A dialog hands the focus back to the window and control that opened it.
namespace openerFocus {

// Gives `control` the focus in its window: the MDI frame around it becomes the active child and
// its top-level window the active window. The text of a text box or of an editable combo box is
// selected, so that typing replaces it.
void giveTo(QWidget* control);

// Takes the control of `opener` that has the focus now (or the one the opener would give it
// back to) as the control that opened `dialog`, and gives it the focus again when the dialog
// finishes while it is the active window. Call it before the opener is disabled for the dialog:
// disabling moves the focus on, possibly into another window.
void returnAfter(QDialog* dialog, FormBase* opener);

// The control that had the focus and the window that was active at one moment, given both
// back later: the window comes forward and becomes active (its MDI child frame too, for a form
// inside the main window), and the control takes the focus as giveTo gives it. A control that
// has gone in the meantime gives way to the nearest living control around it (a grid for the
// cell editor it held); with none left the window alone becomes active again, and with the
// window gone nothing happens.
class Remembered {
public:
    // The control that has the focus now, in the window that is active now. While a give-back
    // waits for the window system to make its window active again (no window is active yet),
    // the control and the window it gives back.
    Remembered();
    explicit Remembered(QWidget* control);

    // The control the focus goes back to, or nullptr.
    QWidget* control() const { return m_control.living(); }
    QWidget* window() const { return m_window; }
    void giveBack() const;

private:
    keyboardFocus::FocusPath m_control;
    QPointer<QWidget> m_window;
};

// The window a give-back has asked the window system to make active again, until it or another
// window of the program is active; nullptr when none is waiting. A box opened meanwhile (a second
// message right after the first) belongs to it.
QWidget* windowComingBack();

} // namespace openerFocus
