// The order of Tab through a window's controls: the chain as given, an option group as one
// stop on its chosen option, and a locked box passed by while it is locked.
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/TabChain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window of: box "a", locked box "locked", options "one" and "two" (two chosen) in frame
// "options", box "b" and button "ok", chained in that order.
struct ChainedWindow {
    QWidget window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* locked = new QLineEdit(&window);
    QWidget* options = new QWidget(&window);
    QRadioButton* one = new QRadioButton(QStringLiteral("One"), options);
    QRadioButton* two = new QRadioButton(QStringLiteral("Two"), options);
    QLineEdit* b = new QLineEdit(&window);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);

    ChainedWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(locked), options,
                           static_cast<QWidget*>(b), static_cast<QWidget*>(ok)})
            layout->addWidget(w);
        auto* optionsLayout = new QVBoxLayout(options);
        optionsLayout->addWidget(one);
        optionsLayout->addWidget(two);
        a->setObjectName(QStringLiteral("a"));
        locked->setObjectName(QStringLiteral("locked"));
        one->setObjectName(QStringLiteral("one"));
        two->setObjectName(QStringLiteral("two"));
        b->setObjectName(QStringLiteral("b"));
        ok->setObjectName(QStringLiteral("ok"));
        locked->setReadOnly(true);
        locked->setText(QStringLiteral("12.5"));
        two->setChecked(true);
        keyboardFocus::setTabChain({a, locked, one, two, b, ok});
    }

    // The controls that Tab visits from `first`, in order, by real Tab keys.
    QStringList tabStops(QWidget* first) {
        QStringList stops;
        first->setFocus(Qt::TabFocusReason);
        QWidget* w = QApplication::focusWidget();
        for (int i = 0; i < 10 && w; ++i) {
            stops << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
            if (w == first)
                break;
        }
        return stops;
    }
};

} // namespace

class tst_TabChain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabPassesLockedBoxesBy_data() {
        QTest::addColumn<bool>("unlockFirst"); // the box is unlocked before Tab is pressed
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("locked") << false << QStringList{"a", "two", "b", "ok"};
        QTest::newRow("unlocked again") << true << QStringList{"a", "locked", "two", "b", "ok"};
    }
    void tabPassesLockedBoxesBy() {
        QFETCH(bool, unlockFirst);
        QFETCH(QStringList, stops);
        ChainedWindow w;
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        if (unlockFirst)
            w.locked->setReadOnly(false);
        QCOMPARE(w.tabStops(w.a), stops);
        QCOMPARE(keyboardFocus::isTabStop(w.locked), unlockFirst);

        // Locked (again), the box is passed by, and a click still gives it the focus, where its
        // value can be selected and copied.
        w.locked->setReadOnly(true);
        QCOMPARE(w.tabStops(w.a), (QStringList{"a", "two", "b", "ok"}));
        QTest::mouseClick(w.locked, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.locked));
        QTest::keyClick(w.locked, Qt::Key_7);
        QCOMPARE(w.locked->text(), QStringLiteral("12.5"));
    }

    // A window whose first control is locked opens on the next one.
    void firstTabStopPassesALockedBoxBy() {
        ChainedWindow w;
        w.a->setReadOnly(true);
        QCOMPARE(keyboardFocus::firstTabStop({w.a, w.locked, w.one, w.two, w.b, w.ok}),
                 static_cast<QWidget*>(w.two));
        w.a->setReadOnly(false);
        QCOMPARE(keyboardFocus::firstTabStop({w.a, w.locked, w.one, w.two, w.b, w.ok}),
                 static_cast<QWidget*>(w.a));
    }
};

QTEST_MAIN(tst_TabChain)
#include "tst_TabChain.moc"
