#pragma once

#include <QList>
#include <Qt>

#include <initializer_list>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace keyboardFocus {

// One of `keys` pressed without Ctrl, Alt or Shift (a key of the keypad counts as any other).
bool isPlainKey(const QKeyEvent& event, std::initializer_list<Qt::Key> keys);

// The Menu key or Shift+F10 on `widget`, or on a control inside it that leaves the key alone,
// sends the focused control the keyboard context-menu event, which goes on to its parents: the
// menu opens at the middle of that control. The platform sends the same event ahead of a Menu
// key it delivers, and then the key goes to the menu that event opened. Either way the menu
// opens with its first item current, so that Enter chooses it.
void openContextMenuWithKeys(QWidget* widget);

// Whether Tab stops at the control once its window is shown (so it can be asked before).
bool isTabStop(const QWidget* control);
// The first control inside `window` that Tab stops at, or nullptr.
QWidget* firstTabStop(QWidget* window);
// The first control of an explicit tab chain that Tab stops at, or nullptr.
QWidget* firstTabStop(const QList<QWidget*>& chain);

// A group of options is one tab stop: Tab lands on the selected option, and the arrow keys
// move between the options.
void makeOneTabStop(const QList<QAbstractButton*>& options);

// Can the focus be given to this control now?
bool canTakeFocus(const QWidget* widget);

// The first item of a menu that the keyboard opens is current, so that Enter chooses it;
// installed once, by installKeyboardRules().
void installFirstItemCurrent();

} // namespace keyboardFocus
