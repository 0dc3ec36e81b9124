#pragma once

class QWidget;

// Where the keyboard focus goes back to. One keeper for the whole program follows the focus and
// remembers, for each window (a top-level window, and each form inside the main window's MDI
// area), the control that had it last. A control hidden while it has the focus (a cell editor
// closing) hands it on by itself: that is no choice of the user's, and the memory keeps the
// control it had.
//
// Qt gives the focus back by itself when a window becomes active again. Where that fails, the
// keeper corrects it: a window whose focused control cannot take the focus any more (gone,
// hidden or disabled meanwhile), and an MDI form made active again from the keyboard (Ctrl+F6,
// the Window menu, another window closing), whose area would place the focus by its own rules,
// give it to the control remembered, or to the nearest living widget around it that can take it
// (the grid for the cell editor it held). A click that activates a window places the focus
// itself. The keeper moves the focus only: it never raises or activates a window.
namespace focusKeeper {

// Starts the keeper; done once, by installKeyboardRules().
void install();

// The control that had the focus last inside `window` (a top-level window or an MDI form), or
// the nearest living widget around it that can take the focus; nullptr when there is none.
QWidget* lastIn(const QWidget* window);

// The control `window` gives the focus back to: the one lastIn() names, or the one a form
// chooses (FormBase::focusToGiveBack); nullptr when none can take it.
QWidget* backIn(QWidget* window);

// The top-level window of the program that had the focus last and is still shown, or nullptr.
// While a window waits for the window system to make it active again (right after a box has
// gone), no window is active: a box opened meanwhile belongs to this one.
QWidget* lastWindow();

// Gives `window` the focus back: its control takes it as openerFocus::giveTo gives it (the
// window and the MDI frame around the control becoming active, the text of a text box
// selected); a window with no such control is made active again. Nothing happens to a window
// that is gone or hidden.
void giveBack(QWidget* window);

} // namespace focusKeeper
