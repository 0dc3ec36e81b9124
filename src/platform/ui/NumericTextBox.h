#pragma once

#include <QClipboard>
#include <QLineEdit>

// Selects the whole text of a box, so that the next key typed replaces it.
void SelectAllText(QLineEdit* box);

// A line edit for a number. Typed keys are filtered: characters outside its allowed set are
// dropped (Backspace always passes; other control characters are dropped). A dropped character
// is told, in the words a refused paste gets, the first time in each visit to the box (until the
// focus goes to another control), so that "1,5" never turns into 15 without a word. Text that
// arrives as more than one key (pasted by keys, the menu or the middle button, dropped, or
// committed by an input method) is judged as a whole instead: it goes in only when the box then
// holds a plain number of its set, and is otherwise refused with a message, the box unchanged, so
// that no paste ever turns into another number ("12,5" is not 125). A key or a text that would make
// the box hold a number beyond what a single-precision value holds is refused with words that say
// it is too large. Select all, copy and cut work by their usual keys and from the context menu.
//
// When selectOnFocus is set, the box selects its whole text whenever it gets the focus, for any
// reason, and keeps it selected while the program replaces its text before the user has done
// anything in it (a form filling its boxes after giving one the focus).
class NumericTextBox : public QLineEdit {
    Q_OBJECT
public:
    static inline const QString kDefaultSet = QStringLiteral("1234567890.");

    explicit NumericTextBox(QWidget* parent = nullptr, const QString& allowed = kDefaultSet,
                            bool selectOnFocus = true);

    const QString& allowedCharacters() const { return m_allowed; }
    void setAllowedCharacters(const QString& allowed) { m_allowed = allowed; }

    // The key rule on its own: does a key with this text get through?
    static bool keyPasses(const QString& keyText, const QString& allowed);
    // Whether a box with this allowed set takes the text as its whole content: only characters
    // of the set, at least one digit and at most one point.
    static bool holdsPlainNumber(const QString& text, const QString& allowed);
    // Whether a box with this allowed set would hold a number of its set, but too large a one.
    static bool holdsTooLargeNumber(const QString& text, const QString& allowed);
    // How a refused text came: pasted (or dropped), or typed as a key.
    enum class Entry { Pasted, Typed };
    // What a refused paste or key is told, in words that fit the allowed set.
    static QString refusalMessage(const QString& entered, const QString& allowed,
                                  Entry entry = Entry::Pasted);
    // What a box told of a number too large for it, `entered` being what was typed or pasted.
    static QString tooLargeMessage(const QString& entered);

    // Puts the clipboard's text in place of the selection, judged as a whole; returns false
    // when it was refused (and told).
    bool pasteWhole(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The text the box would hold with `inserted` in place of the selection, or at the cursor.
    QString textWith(const QString& inserted) const;
    // Inserts text that came as more than a key, when the whole then is a plain number.
    bool insertWhole(const QString& text);
    // Refuses, with its message, a whole text whose number is too large for the box.
    bool refusedAsTooLarge(const QString& whole) const;
    void selectWholeText();
    // Drops a typed character outside the set, telling why once per visit to the box; a
    // character that came with Ctrl, Alt or Meta held was a key combination and is not told.
    void refuseKey(const QString& keyText, Qt::KeyboardModifiers modifiers = {});

    QString m_allowed;
    bool m_selectOnFocus;
    bool m_selectAfterClick = false;
    // The focus came and the user has not yet touched the box: a text the program sets now is
    // selected as a whole too.
    bool m_untouchedSinceFocus = false;
    // A dropped key has been told since the focus came to the box.
    bool m_keyRefusalTold = false;
};
