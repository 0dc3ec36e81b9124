#pragma once

#include <QObject>

// An Alt+letter (or digit, or sign) that no button, menu or window took as its shortcut does
// nothing, in every window. The X server sends such a key with its character, which a text box
// or a list would otherwise take as typed.
class AltKeysTypeNothing : public QObject {
public:
    // Installs the rule once for the whole program (installKeyboardRules).
    static void install();
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
