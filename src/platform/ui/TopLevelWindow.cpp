#include "platform/ui/TopLevelWindow.h"

#include <QDialog>
#include <QFileDialog>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace topLevelWindow {

namespace {

// Qt's X11 platform reads this property of a window when it makes the native window, and asks
// for the window types it names before the one the flags give (0x8: _NET_WM_WINDOW_TYPE_TOOLBAR).
constexpr char kX11WindowTypes[] = "_q_xcb_wm_window_type";
constexpr int kX11Toolbar = 0x8;

} // namespace

void setCloseBoxOnly(QWidget* window, Qt::WindowType type) {
    window->setWindowFlags(type | kCloseBoxOnly);
    window->winId();
    QWindow* handle = window->windowHandle();
    handle->setProperty(kX11WindowTypes, kX11Toolbar);
    // The native window is made again, with the property, when the window is shown.
    handle->destroy();
}

void prepareDialog(QDialog* dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(dialog))
        files->setOption(QFileDialog::DontUseNativeDialog);
    setCloseBoxOnly(dialog, Qt::Dialog);
}

bool hasCloseBoxOnly(const QWidget* window, Qt::WindowType type) {
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowFlags buttons =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint;
    const QWindow* handle = window->windowHandle();
    return window->isWindow() && (flags & Qt::WindowType_Mask) == type &&
           (flags & kCloseBoxOnly) == kCloseBoxOnly && !(flags & buttons) && handle &&
           handle->property(kX11WindowTypes).toInt() == kX11Toolbar;
}

} // namespace topLevelWindow
