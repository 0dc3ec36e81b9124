#pragma once

#include <QTest>
#include <QWidget>

// Gives `control` the focus, as Tab would, and presses `key` there, as a person at the keyboard
// does. False when the control does not take the focus (the key is then not pressed).
[[nodiscard]] inline bool pressOnFocused(QWidget* control, Qt::Key key,
                                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    control->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([control] { return control->hasFocus(); }))
        return false;
    QTest::keyClick(control, key, modifiers);
    return true;
}
