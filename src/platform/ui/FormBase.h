#pragma once

#include <QPointer>
#include <QWidget>

// The common behaviour of the program's windows: a Tag set by the opener before the window is
// shown, a hook that runs once when the window is first shown, and closing the whole window
// (its MDI frame, when it has one) from inside.
class FormBase : public QWidget {
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    const QString& tag() const { return m_tag; }
    // A window already shown that gets another Tag hears of it through tagChanged().
    void setTag(const QString& tag);

    // Closes the window through its own closing handlers; false when it refused.
    bool closeWindow();
    // Whether the window may close now: asked once per close, before anything else of the
    // close happens, so that the window is still in view and active while it writes what it
    // keeps until it closes and asks what to do when that cannot be written. Its MDI frame asks
    // before it hands the focus back to the window's opener; a close that reaches the form
    // without its frame asks here.
    bool mayClose();

    // The widget that is moved and sized as the window: the MDI frame or the form itself.
    QWidget* frame();

    // Places the window in twips (width or height below 0: unchanged).
    void placeTwips(double left, double top, double width = -1, double height = -1);
    // Fixes the client area in twips (a fixed-border window).
    void setClientSizeTwips(double width, double height);
    // The client area a sizable window is laid out for, in twips: its size when it opens or
    // is restored from maximised. The window can still be made larger or smaller.
    void setLaidOutSizeTwips(double width, double height);
    QSize sizeHint() const override;

    // The control that has the focus when the window opens (by default its first tab stop).
    void setInitialFocus(QWidget* control);
    // The control a window that becomes active again gives the focus back to: the one that
    // had it last, or the control it opens with.
    QWidget* focusToGiveBack() const;

protected:
    // Runs once, when the window is first shown (after its Tag has been set).
    virtual void firstActivation() {}
    // Runs when a window that has been shown gets a different Tag: an opener showing it again
    // for something else.
    virtual void tagChanged() {}
    void showEvent(QShowEvent* event) override;
    // The window itself given the focus (by its opener) passes it on to focusToGiveBack().
    void focusInEvent(QFocusEvent* event) override;
    // The window's part of mayClose(): writes the work it keeps until it closes; false keeps it
    // open (the work could not be written, and the user did not give it up).
    virtual bool queryClose() { return true; }
    // Refuses the close unless mayClose() agrees. A subclass that does more when it closes asks
    // mayClose() first itself.
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_tag;
    bool m_activated = false;
    bool m_mayClose = false; // the close under way has been agreed to
    QSize m_laidOutSize;
    QPointer<QWidget> m_initialFocus;
};

// Places a control in twips inside its parent.
void setTwipsGeometry(QWidget* w, double left, double top, double width, double height);
