#include "platform/ui/TextFromStart.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <memory>
#include <utility>

namespace textFromStart {

void show(QLineEdit* box) {
    const qsizetype length = box->text().size();
    if (length > 0 && box->selectedText().size() == length)
        box->setSelection(static_cast<int>(length), -static_cast<int>(length));
    else
        box->setCursorPosition(0);
}

namespace {

// Runs `step` on the box once the event being handled is done, so that what the box and its
// combo box do with that event (selecting, completing, setting the text) comes first.
void afterThisEvent(QLineEdit* box, void (*step)(QLineEdit*)) {
    QTimer::singleShot(0, box, [box, step] { step(box); });
}

void showWhenSelectedWhole(QLineEdit* box) {
    if (box->hasSelectedText() && box->selectedText() == box->text())
        show(box);
}

// A text the program set. In a box being typed in, a text selected in part is a completion of
// what was typed: the keys that follow go on after the typed part, so it is left as it is.
void showSetText(QLineEdit* box) {
    if (box->hasFocus() && box->hasSelectedText() && box->selectedText() != box->text())
        return;
    show(box);
}

void showUnselected(QLineEdit* box) {
    if (box->hasFocus())
        return;
    box->deselect();
    show(box);
}

} // namespace

void keep(QLineEdit* box) {
    // A text the program sets (not one typed) shows from its start, also in a box with the
    // focus; a typed text emits textEdited right before textChanged.
    auto typed = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [typed] { *typed = true; });
    QObject::connect(box, &QLineEdit::textChanged, box, [box, typed] {
        if (!std::exchange(*typed, false))
            afterThisEvent(box, showSetText);
    });
    QObject::connect(qApp, &QApplication::focusChanged, box, [box](QWidget* from, QWidget* to) {
        QWidget* owner = box->focusProxy() ? box->focusProxy() : box;
        if (to == owner || to == box)
            afterThisEvent(box, showWhenSelectedWhole);
        else if (from == owner || from == box)
            afterThisEvent(box, showUnselected);
    });
}

} // namespace textFromStart
