#pragma once

#include "platform/ui/OpenerFocus.h"

class QWidget;

// While a message box, an input box, a file dialog or a pop-up menu is open, its own event loop
// runs the timers and queued work of the windows behind it. A window closed then (a button's
// delayed click, a timer) would be taken down under the code that waits for the box to be
// answered, and under the key or mouse event that code is handling. Such a close waits: it is
// turned down for now and done once the last box has gone.
namespace modalBoxes {

// Marks a box as open for as long as it lives; put one beside each exec() of a box or menu.
class Open {
public:
    Open();
    ~Open();
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
};

// A message, question, input, file or printer box open: it counts as Open, and when it goes,
// whichever key or button closed it, the window that was active and the control that had the
// focus when it opened have both again (openerFocus::Remembered). Put one beside each exec() of
// a box; a pop-up menu takes an Open only, as the window its item opens keeps the focus.
class Box {
public:
    Box() = default;
    ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

private:
    openerFocus::Remembered m_back;
    Open m_open;
};

bool anyOpen();

// Makes `window` wait with closing while a box is open. A form closes through its own
// closeWindow(), a frame through its form's. Every form waits (FormBase), and so does the frame
// around it, whose close asks its form first.
void closeWaitsForBoxes(QWidget* window);

} // namespace modalBoxes
