#pragma once

#include <Qt>

class QDialog;
class QWidget;

// The title bar of every top-level window the program makes, its own and the standard dialogs
// alike: a window that leaves the screen only by closing has a caption and a close box, no
// minimise or maximise button. A minimised dialog or floating window would take the main window
// with it, or leave it blocked by a modal dialog that nothing on the screen brings back.
namespace topLevelWindow {

inline constexpr Qt::WindowFlags kCloseBoxOnly =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Makes `window` a top-level window of `type` (Qt::Window, Qt::Dialog or Qt::Tool) with a close
// box only. The flags say so to every window manager; as some (openbox among them) draw
// minimise and maximise buttons whatever the flags say, except on helper windows, the window
// also asks an X11 window manager for the toolbar type. Call it before the window is shown,
// after anything that sets its parent.
void setCloseBoxOnly(QWidget* window, Qt::WindowType type);

// A dialog the program opens, one of its own or a standard one (file, input, message box):
// a close box only, and a file dialog drawn by Qt rather than by the desktop, as a desktop's
// own dialog takes no flags from the program. Call it once the dialog has its parent and its
// widgets, before it is shown.
void prepareDialog(QDialog* dialog);

// Whether `window` is a top-level window of `type` that asks for a close box only, by its
// flags and by its window type.
bool hasCloseBoxOnly(const QWidget* window, Qt::WindowType type);

} // namespace topLevelWindow
