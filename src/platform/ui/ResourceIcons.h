#pragma once

#include <QIcon>

// The program's SVG pictures as icons, shared by every window that shows them: each picture is
// parsed and rendered once for each size (and mode and state) it is shown at, and every later
// window, toolbar or title bar takes that rendering.
QIcon sharedIcon(const QString& path);

// The program icon (resource icon 101), for every window's title bar.
QIcon programIcon();
