#pragma once

#include <Qt>

class QWidget;

// The title bar of a top-level window that leaves the screen only by closing: a caption and a
// close box, no minimise or maximise button. A minimised dialog or floating window would take
// the main window with it, with nothing on the screen to bring either back.
namespace windowFrame {

inline constexpr Qt::WindowFlags kCloseBoxOnly =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Makes `window` a top-level window of `type` (Qt::Window, Qt::Dialog or Qt::Tool) with a close
// box only. The flags say so to every window manager; as some (openbox among them) draw
// minimise and maximise buttons whatever the flags say, except on helper windows, the window
// also asks an X11 window manager for the toolbar type. Call it before the window is shown,
// after anything that sets its parent.
void setCloseBoxOnly(QWidget* window, Qt::WindowType type);

// Whether `window` is a top-level window of `type` that asks for a close box only, by its
// flags and by its window type.
bool hasCloseBoxOnly(const QWidget* window, Qt::WindowType type);

} // namespace windowFrame
