#include "platform/ui/EnterKeepsSelectedText.h"

#include "platform/ui/AppWideFilter.h"
#include "platform/ui/KeyboardFocus.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// The box that reads the key: a combo box hands its keys to its line edit directly.
QLineEdit* boxOf(QObject* watched) {
    if (auto* combo = qobject_cast<QComboBox*>(watched))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(watched);
}

bool completesInline(const QLineEdit* box) {
    const QCompleter* completer = box->completer();
    return completer && completer->completionMode() == QCompleter::InlineCompletion;
}

// Selects the whole text again as it was, the cursor at the same end.
void reselect(QLineEdit* box, bool cursorAtStart) {
    const int length = static_cast<int>(box->text().size());
    if (cursorAtStart)
        box->setSelection(length, -length);
    else
        box->selectAll();
}

} // namespace

void EnterKeepsSelectedText::install() {
    installAppWideFilter<EnterKeepsSelectedText>(QLatin1String("EnterKeepsSelectedText"));
}

bool EnterKeepsSelectedText::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    if (!keyboardFocus::isPlainKey(*static_cast<QKeyEvent*>(event),
                                   {Qt::Key_Return, Qt::Key_Enter}))
        return false;
    QLineEdit* box = boxOf(watched);
    if (!box || !completesInline(box) || box->text().isEmpty() ||
        box->selectedText() != box->text())
        return false;
    // Without a selection the completer has nothing to accept. The selection comes back once
    // the key is handled, for a box that still has the focus and its text, so that typing still
    // replaces the text.
    const bool cursorAtStart = box->cursorPosition() == 0;
    const QString text = box->text();
    box->deselect();
    QTimer::singleShot(0, box, [box, text, cursorAtStart] {
        if (box->hasFocus() && box->text() == text && !box->hasSelectedText())
            reselect(box, cursorAtStart);
    });
    return false;
}
