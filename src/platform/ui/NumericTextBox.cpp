#include "NumericTextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

void SelectAllText(QLineEdit* box) {
    box->setSelection(0, static_cast<int>(box->text().size()));
}

NumericTextBox::NumericTextBox(QWidget* parent, const QString& allowed, bool selectOnFocus)
    : QLineEdit(parent), m_allowed(allowed), m_selectOnFocus(selectOnFocus) {}

bool NumericTextBox::keyPasses(const QString& keyText, const QString& allowed) {
    if (keyText.isEmpty())
        return true; // keys without a character: arrows, Home, End, Delete, Tab, ...
    if (keyText == QLatin1String("\b"))
        return true;
    if (keyText.size() != 1)
        return false;
    return allowed.contains(keyText.front(), Qt::CaseSensitive);
}

void NumericTextBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
        QLineEdit::keyPressEvent(event);
        return;
    default: break;
    }
    if (!keyPasses(event->text(), m_allowed)) {
        event->accept(); // dropped
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!m_selectOnFocus)
        return;
    SelectAllText(this);
    // A click places the cursor after the focus arrives; select again when it is released.
    m_selectAfterClick = event->reason() == Qt::MouseFocusReason;
}

void NumericTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAfterClick) {
        m_selectAfterClick = false;
        if (!hasSelectedText())
            SelectAllText(this);
    }
}
