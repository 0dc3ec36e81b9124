#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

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

// A control that had the focus, with the widgets around it up to its window. When the control
// has gone meanwhile, or can take the focus no more (a cell editor closed and deleted), the
// nearest living widget around it that can stands for it (the grid the editor was in); a form
// on the way gives its own choice (FormBase::focusToGiveBack).
class FocusPath {
public:
    FocusPath() = default;
    explicit FocusPath(QWidget* control);

    // The control that takes the focus in place of the one remembered, or nullptr; the search
    // stops short of `outside` and of a window.
    QWidget* living(const QWidget* outside = nullptr) const;
    bool isEmpty() const { return m_path.isEmpty(); }

private:
    QList<QPointer<QWidget>> m_path; // the control first, then each widget around it
};

} // namespace keyboardFocus

// Remembers which control inside a window had the focus last, so that the window can give it
// back when it becomes active again.
class FocusMemory : public QObject {
    Q_OBJECT

public:
    // The window's memory, made when first asked for: a form and the frame around it share one.
    static FocusMemory* of(QWidget* window);

    // The control that had the focus last, or the nearest living control around it, while it is
    // still inside the window.
    QWidget* last() const;
    // The control that had the focus last, with the widgets around it.
    const keyboardFocus::FocusPath& path() const { return m_last; }

private:
    explicit FocusMemory(QWidget* window);

    QPointer<QWidget> m_window;
    keyboardFocus::FocusPath m_last;
};
