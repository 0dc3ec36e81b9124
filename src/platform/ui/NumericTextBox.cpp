#include "platform/ui/NumericTextBox.h"

#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <algorithm>

void SelectAllText(QLineEdit* box) {
    box->setSelection(0, static_cast<int>(box->text().size()));
}

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A pasted text as the message quotes it: on one line, and not longer than a message line.
QString quoted(const QString& pasted) {
    constexpr int kLongest = 40;
    QString text = pasted.simplified();
    if (text.size() > kLongest)
        text = text.left(kLongest - 3) + QStringLiteral("...");
    return text;
}

} // namespace

NumericTextBox::NumericTextBox(QWidget* parent, const QString& allowed, bool selectOnFocus)
    : QLineEdit(parent), m_allowed(allowed), m_selectOnFocus(selectOnFocus) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The program filled the box after the focus came: the next key still replaces all.
        if (m_untouchedSinceFocus && hasFocus())
            SelectAllText(this);
    });
}

bool NumericTextBox::keyPasses(const QString& keyText, const QString& allowed) {
    if (keyText.isEmpty())
        return true; // keys without a character: arrows, Home, End, Delete, Tab, ...
    if (keyText == QLatin1String("\b"))
        return true;
    if (keyText.size() != 1)
        return false;
    return allowed.contains(keyText.front(), Qt::CaseSensitive);
}

namespace {

bool onlyAllowed(const QString& text, const QString& allowed) {
    return std::all_of(text.begin(), text.end(),
                       [&allowed](QChar c) { return allowed.contains(c, Qt::CaseSensitive); });
}

} // namespace

bool NumericTextBox::holdsPlainNumber(const QString& text, const QString& allowed) {
    const std::optional<double> value = numbers::parse(text, numbers::Grammar::Plain);
    return onlyAllowed(text, allowed) && value && numbers::singleIfFits(*value);
}

bool NumericTextBox::holdsTooLargeNumber(const QString& text, const QString& allowed) {
    return onlyAllowed(text, allowed) && numbers::beyondSingle(text, numbers::Grammar::Plain);
}

QString NumericTextBox::tooLargeMessage(const QString& entered) {
    return numbers::tooLargeMessage(QLatin1Char('"') + quoted(entered) + QLatin1Char('"'));
}

QString NumericTextBox::refusalMessage(const QString& entered, const QString& allowed,
                                       Entry entry) {
    QString takes;
    if (allowed.contains(QLatin1Char('.')))
        takes = QStringLiteral("a plain number: digits with at most one decimal point, such as "
                               "12.5");
    else if (std::all_of(allowed.begin(), allowed.end(), isDigit) && allowed.size() == 10)
        takes = QStringLiteral("a whole number: digits only, such as 12");
    else
        takes = QStringLiteral("a number of the digits %1 only").arg(allowed);
    // A typed key is quoted as it is, a blank included.
    const bool typed = entry == Entry::Typed;
    return QStringLiteral("\"%1\" cannot be %2 here. This box takes %3.")
        .arg(typed ? entered : quoted(entered),
             typed ? QStringLiteral("typed") : QStringLiteral("pasted"), takes);
}

QString NumericTextBox::textWith(const QString& inserted) const {
    QString whole = text();
    if (hasSelectedText())
        return whole.replace(selectionStart(), selectedText().size(), inserted);
    return whole.insert(cursorPosition(), inserted);
}

bool NumericTextBox::refusedAsTooLarge(const QString& whole) const {
    if (!holdsTooLargeNumber(whole, m_allowed))
        return false;
    msg::show(tooLargeMessage(whole), {}, msg::Icon::Exclamation);
    return true;
}

bool NumericTextBox::insertWhole(const QString& text) {
    m_untouchedSinceFocus = false;
    if (isReadOnly())
        return false;
    // Blanks and line ends around a copied number are not part of it.
    const QString number = text.trimmed();
    if (number.isEmpty() || refusedAsTooLarge(textWith(number)))
        return false;
    if (!holdsPlainNumber(textWith(number), m_allowed)) {
        msg::show(refusalMessage(text, m_allowed), {}, msg::Icon::Exclamation);
        return false;
    }
    insert(number);
    return true;
}

bool NumericTextBox::pasteWhole(QClipboard::Mode mode) {
    return insertWhole(QGuiApplication::clipboard()->text(mode));
}

void NumericTextBox::keyPressEvent(QKeyEvent* event) {
    m_untouchedSinceFocus = false;
    // The clipboard keys carry control characters, which the rule below would drop.
    if (event->matches(QKeySequence::Paste)) {
        pasteWhole();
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
    default:
        break;
    }
    const QString keyText = event->text();
    // One event that carries several characters is text, not a key.
    if (keyText.size() > 1 && !keyText.front().isNull() && keyText.front().isPrint()) {
        insertWhole(keyText);
        event->accept();
        return;
    }
    if (!keyPasses(keyText, m_allowed)) {
        refuseKey(keyText, event->modifiers());
        event->accept();
        return;
    }
    if (!keyText.isEmpty() && refusedAsTooLarge(textWith(keyText))) {
        event->accept(); // dropped
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericTextBox::refuseKey(const QString& keyText, Qt::KeyboardModifiers modifiers) {
    const bool combination = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (isReadOnly() || m_keyRefusalTold || combination || keyText.size() != 1 ||
        !keyText.front().isPrint())
        return;
    m_keyRefusalTold = true;
    msg::show(refusalMessage(keyText, m_allowed, Entry::Typed), {}, msg::Icon::Exclamation);
}

void NumericTextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty() ||
        (commit.size() == 1 && keyPasses(commit, m_allowed) && event->replacementLength() == 0 &&
         !refusedAsTooLarge(textWith(commit)))) {
        if (!commit.isEmpty())
            m_untouchedSinceFocus = false;
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition goes on without the committed text, which is judged like a key or a paste.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    if (commit.size() > 1)
        insertWhole(commit);
    else if (!keyPasses(commit, m_allowed))
        refuseKey(commit);
    event->accept();
}

void NumericTextBox::selectWholeText() {
    SelectAllText(this);
    m_untouchedSinceFocus = true;
}

void NumericTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!m_selectOnFocus)
        return;
    // Whatever brought the focus (a key, a click, a window opening or coming back, a closed
    // message, a popup), the next key typed replaces the whole text.
    selectWholeText();
    // A click places the cursor after the focus arrives; select again when it is released.
    m_selectAfterClick = event->reason() == Qt::MouseFocusReason;
}

void NumericTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu over the window, or another window, does not take the user out
    // of the box; a move to another control does.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_keyRefusalTold = false;
}

void NumericTextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection, on systems that have one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        m_selectAfterClick = false;
        if (!isReadOnly()) {
            deselect();
            pasteWhole(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAfterClick) {
        m_selectAfterClick = false;
        if (!hasSelectedText())
            SelectAllText(this);
        return;
    }
    // A click into a box that had the focus places the cursor: the user has started on it.
    m_untouchedSinceFocus = false;
}

void NumericTextBox::contextMenuEvent(QContextMenuEvent* event) {
    m_untouchedSinceFocus = false;
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own "Paste", found by the text the line edit gives it.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteWhole(); });
    }
    menu->popup(event->globalPos());
}

void NumericTextBox::dropEvent(QDropEvent* event) {
    m_untouchedSinceFocus = false;
    const QString dropped = event->mimeData()->text();
    const QString number = dropped.trimmed();
    // A drop goes in at the point under the pointer, the selection left as it is.
    QString whole = text();
    whole.insert(cursorPositionAt(event->position().toPoint()), number);
    if (isReadOnly() || number.isEmpty() || !holdsPlainNumber(whole, m_allowed)) {
        // Nothing is taken, so a dragged text stays where it came from.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        if (!isReadOnly() && !number.isEmpty()) {
            // Told once the drag has ended, not inside it.
            const QString text = holdsTooLargeNumber(whole, m_allowed)
                                     ? tooLargeMessage(whole)
                                     : refusalMessage(dropped, m_allowed);
            QTimer::singleShot(0, this, [text] { msg::show(text, {}, msg::Icon::Exclamation); });
        }
        return;
    }
    QMimeData trimmed;
    trimmed.setText(number);
    QDropEvent passing(event->position(), event->possibleActions(), &trimmed, event->buttons(),
                       event->modifiers());
    passing.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&passing);
    event->setDropAction(passing.dropAction());
    event->setAccepted(passing.isAccepted());
}
