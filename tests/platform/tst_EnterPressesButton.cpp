// Enter on a focused push button or picture button presses it in every window, plain forms as
// well as dialogs, while a window's own meaning of Enter holds everywhere else.
#include "EnterMeansOk.h"
#include "FocusedKey.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

class tst_EnterPressesButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
    }
    void enterOnAFocusedButton_data();
    void enterOnAFocusedButton();
};

void tst_EnterPressesButton::enterOnAFocusedButton_data() {
    QTest::addColumn<bool>("dialog");
    // "button", "picture" (the same as a picture button), "other button" or "box"
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("pressed");      // clicks on the focused button
    QTest::addColumn<int>("otherPressed"); // clicks on the window's other (default) button
    QTest::addColumn<int>("windowEnters");

    const int none = Qt::NoModifier;
    QTest::newRow("form, Enter") << false << "button" << int(Qt::Key_Return) << none << 1 << 0 << 0;
    QTest::newRow("form, keypad Enter")
        << false << "button" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << 0 << 0;
    QTest::newRow("form, Ctrl+Enter passes on")
        << false << "button" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << 0 << 1;
    QTest::newRow("form, Space still presses")
        << false << "button" << int(Qt::Key_Space) << none << 1 << 0 << 0;
    QTest::newRow("form, Enter in a box is the window's")
        << false << "box" << int(Qt::Key_Return) << none << 0 << 0 << 1;
    QTest::newRow("dialog, button that is not auto-default")
        << true << "button" << int(Qt::Key_Return) << none << 1 << 0 << 0;
    QTest::newRow("dialog, keypad Enter on a button that is not auto-default")
        << true << "button" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << 0 << 0;
    QTest::newRow("dialog, Enter in a box presses the default")
        << true << "box" << int(Qt::Key_Return) << none << 0 << 1 << 0;
    QTest::newRow("dialog, the default button presses once")
        << true << "other button" << int(Qt::Key_Return) << none << 0 << 1 << 0;
    QTest::newRow("form, Enter on a picture button")
        << false << "picture" << int(Qt::Key_Return) << none << 1 << 0 << 0;
    QTest::newRow("form, keypad Enter on a picture button")
        << false << "picture" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << 0 << 0;
    QTest::newRow("form, Space on a picture button")
        << false << "picture" << int(Qt::Key_Space) << none << 1 << 0 << 0;
    QTest::newRow("form, Shift+Enter on a picture button passes on")
        << false << "picture" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0 << 0 << 1;
    QTest::newRow("form, Ctrl+Enter on a picture button passes on")
        << false << "picture" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << 0 << 1;
    QTest::newRow("form, Alt+keypad Enter on a button passes on")
        << false << "button" << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier) << 0
        << 0 << 1;
    QTest::newRow("dialog, Enter on a picture button, not the default")
        << true << "picture" << int(Qt::Key_Return) << none << 1 << 0 << 0;
}

void tst_EnterPressesButton::enterOnAFocusedButton() {
    QFETCH(bool, dialog);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, pressed);
    QFETCH(int, otherPressed);
    QFETCH(int, windowEnters);

    std::unique_ptr<QWidget> window;
    EnterMeansOk* form = nullptr;
    if (dialog) {
        window = std::make_unique<QDialog>();
    } else {
        form = new EnterMeansOk;
        window.reset(form);
    }
    auto* box = new QLineEdit(window.get());
    QAbstractButton* button = nullptr;
    if (focus == QLatin1String("picture")) {
        auto* picture = new QToolButton(window.get());
        picture->setText(QStringLiteral("Design Factors"));
        button = picture;
    } else {
        auto* push = new QPushButton(QStringLiteral("Calculate"), window.get());
        push->setAutoDefault(false);
        button = push;
    }
    button->move(0, 30);
    auto* other = new QPushButton(QStringLiteral("OK"), window.get());
    other->setDefault(true);
    other->move(0, 60);
    int buttonClicks = 0;
    int otherClicks = 0;
    connect(button, &QAbstractButton::clicked, this, [&buttonClicks] { ++buttonClicks; });
    connect(other, &QPushButton::clicked, this, [&otherClicks] { ++otherClicks; });

    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget* target = focus == QLatin1String("box")            ? static_cast<QWidget*>(box)
                      : focus == QLatin1String("other button") ? other
                                                               : button;
    QVERIFY(pressOnFocused(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers)));

    QCOMPARE(buttonClicks, pressed);
    QCOMPARE(otherClicks, otherPressed);
    if (form)
        QCOMPARE(form->windowEnters, windowEnters);
}

QTEST_MAIN(tst_EnterPressesButton)
#include "tst_EnterPressesButton.moc"
