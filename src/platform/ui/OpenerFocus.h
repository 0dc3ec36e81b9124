#pragma once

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

// A control that gets the focus back once a dialog or a window it opened has gone: its window
// comes forward and becomes active (its MDI child frame too, for a form inside the main window),
// and the control takes the focus as giveTo gives it. A control that has gone in the meantime
// is left alone.
class Remembered {
public:
    // The control that has the focus now.
    Remembered();
    explicit Remembered(QWidget* control);

    QWidget* control() const { return m_control; }
    void giveBack() const;

private:
    QPointer<QWidget> m_control;
};

} // namespace openerFocus
