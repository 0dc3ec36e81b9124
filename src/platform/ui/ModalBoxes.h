#pragma once

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// While a message box, an input box, a file dialog or a pop-up menu is open, its own event loop
// runs the timers and queued work of the windows behind it. A window closed then (a button's
// delayed click, a timer) would be taken down under the code that waits for the box to be
// answered, and under the key or mouse event that code is handling. Such a close waits: it is
// turned down for now and done once the last box has gone.
namespace modalBoxes {

// Every modal box and dialog of the program is run by this: a message, question, input, file or
// printer box, or a dialog of the program's own. While it is open, closes wait; when it goes,
// whichever key or button closed it, the window that was active when it opened has the focus
// again, on the control that had it (focusKeeper::giveBack). Returns the dialog's result.
int exec(QDialog& box);
// A pop-up menu at `at`, in global coordinates: closes wait while it is open. The window its
// item opens keeps the focus. Returns the item chosen, or nullptr.
QAction* exec(QMenu& menu, const QPoint& at);

bool anyOpen();

// Makes `window` wait with closing while a box is open. A form closes through its own
// closeWindow(), a frame through its form's. Every form waits (FormBase), and so does the frame
// around it, whose close asks its form first.
void closeWaitsForBoxes(QWidget* window);

} // namespace modalBoxes
