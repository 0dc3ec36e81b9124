#pragma once

class QWidget;

// Brings the program's main window to the front when a second start asks for it: a minimised
// window is restored to the state it had (maximised stays maximised), raised and made active.
// A dialog that is open in front of it keeps the keyboard (a modal one, or one of the main
// window's own that is not modal): it comes forward with the window and is made active.
void bringForward(QWidget* mainWindow);
