#pragma once

#include <QLineEdit>

// Selects the whole text of a box, so that the next key typed replaces it.
void SelectAllText(QLineEdit* box);

// A line edit that drops typed characters outside its allowed set (Backspace always passes;
// control characters, the clipboard shortcuts among them, are dropped) and, when
// selectOnFocus is set, selects its whole text whenever it gets the focus, by mouse or by Tab.
// Text that arrives by other ways (the context menu's paste) is not filtered.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_allowed;
    bool m_selectOnFocus;
    bool m_selectAfterClick = false;
};
