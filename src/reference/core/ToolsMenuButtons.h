#pragma once

#include <QString>
#include <span>

namespace reference {

// One button of the tools menu: its control name, place and width in twips, caption (access
// keys and trailing blanks as shown) and the registered name of the window it shows (empty:
// the button closes the menu).
struct ToolsMenuButton {
    const char* control;
    double left, top, width;
    const char* caption;
    const char* target;

    QString controlName() const { return QString::fromLatin1(control); }
    QString captionText() const { return QString::fromLatin1(caption); }
    QString targetName() const { return QString::fromLatin1(target); }
};

// The menu's client area and its buttons' height, in twips.
inline constexpr double kToolsMenuWidth = 10695;
inline constexpr double kToolsMenuHeight = 6720;
inline constexpr double kToolsMenuButtonHeight = 495;

// The buttons in their tab order: the left column top to bottom, the right column top to
// bottom, then the two centred below.
std::span<const ToolsMenuButton> toolsMenuButtons();

} // namespace reference
