#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;

// "Die Types": a small floating window, owned by the main window, that shows how to take the
// bore diameter D1 for six kinds of die cavity, one picture at a time in a ring. The cased-die
// forms open it when they load and close it when they close; it keeps its place in the
// settings "DieTypeLeft" and "DieTypeTop" (twips) when it closes.
class frmDieType : public FormBase {
    Q_OBJECT
public:
    static constexpr int kPictureCount = 6;

    explicit frmDieType(QWidget* parent = nullptr);

    int picture() const { return m_picture; }
    // The resource name of a picture: "DIE_0" .. "DIE_5".
    static QString pictureName(int number);

    void cmdRight_Click(); // next picture, after the last the first
    void cmdLeft_Click();  // previous picture, before the first the last

    // Moves the window to the place kept in the settings (1000 twips where a value is missing
    // or not a number), pulled onto the screen when it lies off it.
    void placeFromSettings();

    // What a cased-die form does when it loads: `reopen` (the double-cased forms) closes a
    // loaded window first, so that it comes back with its first picture; then the window is
    // loaded if need be, placed from the settings and shown in front of the main window, without
    // taking the focus from the form.
    static frmDieType* openForDieForm(bool reopen);
    // What a cased-die form does when it closes: closes the window, which keeps its place.
    static void closeForDieForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPicture(int number);

    int m_picture = 0;
    QLabel* m_image;
    QPushButton* m_cmdRight;
    QPushButton* m_cmdLeft;
};
