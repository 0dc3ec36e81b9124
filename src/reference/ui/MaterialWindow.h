#pragma once

#include "platform/ui/FormBase.h"

#include <QPageLayout>

class QPushButton;

// What the three material windows share: a top-level window of fixed size without an owner,
// centred on the screen when it opens, which rebuilds its lists every time it is shown or
// becomes the active window, and prints itself as it shows on the screen.
class MaterialWindow : public FormBase {
    Q_OBJECT
public:
    // Rebuilds the lists: the tooling-material table calls this after every click that shows
    // the window, so that the window shows the chosen grade even where the window system does
    // not activate it again.
    Q_INVOKABLE void refreshFromTable() { rebuild(); }

    QPushButton* printButton() const { return m_butPrint; }
    QPushButton* exitButton() const { return m_butExit; }

    // Prints the window to a printer the user chooses ("Print to PDF" included).
    void butPrint_Click();
    void butExit_Click();
    // Prints to the named printer; a failure is told in a box titled "Print".
    void printTo(const QString& deviceName);

protected:
    MaterialWindow(const QString& title, double clientWidthTwips, double clientHeightTwips,
                   QPageLayout::Orientation printOrientation);
    // Fills the lists afresh.
    virtual void rebuild() = 0;
    // The name its PDF file is offered under, without ".pdf".
    virtual QString documentName() const { return windowTitle(); }
    // Places "&Print" and "E&xit" (1155 x 375 twips each) with their tab places.
    void placeButtons(double printLeft, double exitLeft, double top);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPageLayout::Orientation m_printOrientation;
    QPushButton* m_butPrint;
    QPushButton* m_butExit;
};
