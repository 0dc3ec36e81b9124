#pragma once

class QWidget;

// Brings the program's main window to the front when a second start asks for it: a minimised
// window is restored to the state it had (maximised stays maximised), raised and made active.
// A modal dialog that is open keeps the keyboard: it comes forward with the window.
void bringForward(QWidget* mainWindow);
