#pragma once

#include <QObject>

// Enter (or the keypad's Enter) on a text box or editable combo box whose whole text is selected
// takes the text as it stands and goes on to the window (its default button, its OK), in every
// window. An inline completer would otherwise take the selection for a completion it offers: it
// replaces the text by its current completion (with nothing typed, the first entry of its list)
// and swallows the key. A completion of what the user typed is still accepted by Enter.
class EnterKeepsSelectedText : public QObject {
public:
    // Installs the rule once for the whole program.
    static void install();
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
