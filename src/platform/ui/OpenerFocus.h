#pragma once

class FormBase;
class QDialog;
class QWidget;

// Giving a control the focus on purpose, and a dialog handing it back to its opener.
namespace openerFocus {

// Gives `control` the focus in its window: the MDI frame around it becomes the active child and
// its top-level window the active window. The text of a text box or of an editable combo box is
// selected, so that typing replaces it.
void giveTo(QWidget* control);

// When `dialog` finishes while it is the active window, its opener has the focus again, on the
// control it had (focusKeeper::giveBack). Call it before the opener is disabled for the dialog.
void returnAfter(QDialog* dialog, FormBase* opener);

} // namespace openerFocus
