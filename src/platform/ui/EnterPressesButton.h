#pragma once

#include <QObject>

// Enter (or the keypad's Enter) on a focused push button or picture (tool) button presses it, in
// every window: the program's forms are plain widgets, where only a dialog's buttons would take
// the key, and a picture button takes only Space. A push button that takes Enter itself (a
// dialog's, a default one) is left to do so; keys with Ctrl, Alt or Shift pass on.
class EnterPressesButton : public QObject {
public:
    // Installs the rule once for the whole program (installKeyboardRules).
    static void install();
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
