#include "NumericTextBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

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

QString NumericTextBox::passingCharacters(const QString& text, const QString& allowed) {
    QString passing;
    for (const QChar c : text)
        if (allowed.contains(c, Qt::CaseSensitive))
            passing += c;
    return passing;
}

void NumericTextBox::pasteFiltered(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString text = passingCharacters(QGuiApplication::clipboard()->text(mode), m_allowed);
    if (!text.isEmpty())
        insert(text);
}

void NumericTextBox::keyPressEvent(QKeyEvent* event) {
    // The clipboard keys carry control characters, which the rule below would drop.
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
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
    // The middle button pastes the selection, on systems that have one.
    if (event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        m_selectAfterClick = false;
        if (!isReadOnly()) {
            deselect();
            pasteFiltered(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAfterClick) {
        m_selectAfterClick = false;
        if (!hasSelectedText())
            SelectAllText(this);
    }
}

void NumericTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own "Paste", found by the text the line edit gives it.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteFiltered(); });
    }
    menu->popup(event->globalPos());
}

void NumericTextBox::dropEvent(QDropEvent* event) {
    const QString text = passingCharacters(event->mimeData()->text(), m_allowed);
    if (text.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData filtered;
    filtered.setText(text);
    QDropEvent passing(event->position(), event->possibleActions(), &filtered, event->buttons(),
                       event->modifiers());
    passing.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&passing);
    event->setDropAction(passing.dropAction());
    event->setAccepted(passing.isAccepted());
}
