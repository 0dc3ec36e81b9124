#include "platform/ui/TextFromStart.h"

#include <QApplication>
#include <QLineEdit>

namespace textFromStart {

void show(QLineEdit* box) {
    const qsizetype length = box->text().size();
    if (length > 0 && box->selectedText().size() == length)
        box->setSelection(static_cast<int>(length), -static_cast<int>(length));
    else
        box->setCursorPosition(0);
}

void keep(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->hasFocus())
            show(box);
    });
    // Sent once the box has taken the focus event, which selects the text when it is entered
    // by Tab.
    QObject::connect(qApp, &QApplication::focusChanged, box, [box](QWidget* from, QWidget* to) {
        QWidget* owner = box->focusProxy() ? box->focusProxy() : box;
        if (to == owner || to == box) {
            if (box->hasSelectedText() && box->selectedText() == box->text())
                show(box);
        } else if (from == owner || from == box) {
            box->deselect();
            show(box);
        }
    });
}

} // namespace textFromStart
