#pragma once

#include <QWidget>

// The common behaviour of the program's windows: a Tag set by the opener before the window is
// shown, a hook that runs once when the window is first shown, and closing the whole window
// (its MDI frame, when it has one) from inside.
class FormBase : public QWidget {
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    const QString& tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Closes the window through its own closing handlers; false when it refused.
    bool closeWindow();

    // The widget that is moved and sized as the window: the MDI frame or the form itself.
    QWidget* frame();

    // Places the window in twips (width or height below 0: unchanged).
    void placeTwips(double left, double top, double width = -1, double height = -1);
    // Sets the client area in twips.
    void setClientSizeTwips(double width, double height);

protected:
    // Runs once, when the window is first shown (after its Tag has been set).
    virtual void firstActivation() {}
    void showEvent(QShowEvent* event) override;

private:
    QString m_tag;
    bool m_activated = false;
};

// Places a control in twips inside its parent.
void setTwipsGeometry(QWidget* w, double left, double top, double width, double height);
