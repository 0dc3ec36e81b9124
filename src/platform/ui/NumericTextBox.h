#pragma once

#include <QClipboard>
#include <QLineEdit>

// Selects the whole text of a box, so that the next key typed replaces it.
void SelectAllText(QLineEdit* box);

// A line edit that drops typed characters outside its allowed set (Backspace always passes;
// other control characters are dropped) and, when selectOnFocus is set, selects its whole text
// whenever it gets the focus, by mouse or by Tab. Select all, copy, cut and paste work by their
// usual keys and from the context menu; text pasted (by keys, the menu or the middle button) or
// dropped keeps only the characters that typing would have let through.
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
    // The characters of a text that typing would have let through, in their order.
    static QString passingCharacters(const QString& text, const QString& allowed);

    // Inserts the clipboard's text, filtered, in place of the selection; a text of which nothing
    // passes leaves the box as it is.
    void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString m_allowed;
    bool m_selectOnFocus;
    bool m_selectAfterClick = false;
};
