// The key-release rule: a key acts on its release only where it went down, alone.
#include "platform/ui/KeyRelease.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QHash<QString, Qt::Key>& keys() {
    static const QHash<QString, Qt::Key> names{
        {"Delete", Qt::Key_Delete}, {"Down", Qt::Key_Down}, {"Shift", Qt::Key_Shift},
        {"Alt", Qt::Key_Alt},       {"X", Qt::Key_X},       {"Return", Qt::Key_Return}};
    return names;
}

} // namespace

class tst_KeyRelease : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void actsOnlyWhereTheKeyWentDown_data();
    void actsOnlyWhereTheKeyWentDown();
    void nothingOnceTheWindowHasClosed();
};

// Each step: "+Key" press, "-Key" release, "*Key" an auto-repeated press and release, "away"
// the focus leaves the list and comes back. Alt+X is a shortcut of the window.
void tst_KeyRelease::actsOnlyWhereTheKeyWentDown_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("acted");
    QTest::newRow("press and release")
        << QStringList{"+Delete", "-Delete"} << QStringList{"Delete"};
    QTest::newRow("release of a key pressed elsewhere") << QStringList{"-Return"} << QStringList{};
    QTest::newRow("held while the focus left and came back")
        << QStringList{"+Delete", "away", "-Delete"} << QStringList{};
    QTest::newRow("auto-repeat acts once")
        << QStringList{"+Delete", "*Delete", "*Delete", "-Delete"} << QStringList{"Delete"};
    QTest::newRow("Shift held: the key pressed last")
        << QStringList{"+Shift", "+Delete", "-Delete", "-Shift"} << QStringList{"Delete"};
    QTest::newRow("two keys, the first released last")
        << QStringList{"+Down", "+Delete", "-Delete", "-Down"} << QStringList{"Delete"};
    QTest::newRow("the Alt of a shortcut")
        << QStringList{"+Alt", "+X", "-X", "-Alt"} << QStringList{};
    QTest::newRow("a key after a shortcut")
        << QStringList{"+Alt", "+X", "-X", "-Alt", "+Delete", "-Delete"} << QStringList{"Delete"};
}

void tst_KeyRelease::actsOnlyWhereTheKeyWentDown() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, acted);
    QWidget window;
    auto* list = new QListWidget(&window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(other);
    int shortcuts = 0;
    auto* exit = new QAction(&window);
    exit->setShortcut(Qt::ALT | Qt::Key_X);
    window.addAction(exit);
    connect(exit, &QAction::triggered, &window, [&shortcuts] { ++shortcuts; });
    QStringList seen;
    keyRelease::onRelease(list, [&seen](int key) {
        seen << keys().key(static_cast<Qt::Key>(key), QStringLiteral("?"));
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());

    Qt::KeyboardModifiers held;
    for (const QString& step : steps) {
        if (step == QLatin1String("away")) {
            other->setFocus();
            QTRY_VERIFY(other->hasFocus());
            list->setFocus();
            QTRY_VERIFY(list->hasFocus());
            continue;
        }
        const Qt::Key key = keys().value(step.mid(1), Qt::Key_unknown);
        QVERIFY2(key != Qt::Key_unknown, qPrintable(step));
        const Qt::KeyboardModifier modifier = key == Qt::Key_Shift ? Qt::ShiftModifier
                                              : key == Qt::Key_Alt ? Qt::AltModifier
                                                                   : Qt::NoModifier;
        if (step.startsWith(QLatin1Char('+'))) {
            held |= modifier;
            QTest::keyPress(list, key, held);
        } else if (step.startsWith(QLatin1Char('-'))) {
            QTest::keyRelease(list, key, held);
            held &= ~modifier;
        } else {
            QKeyEvent press(QEvent::KeyPress, key, held, QString(), true);
            QKeyEvent release(QEvent::KeyRelease, key, held, QString(), true);
            QCoreApplication::sendEvent(list, &press);
            QCoreApplication::sendEvent(list, &release);
        }
    }
    QCOMPARE(seen, acted);
    QCOMPARE(shortcuts, steps.contains(QStringLiteral("+X")) ? 1 : 0);
}

void tst_KeyRelease::nothingOnceTheWindowHasClosed() {
    QWidget window;
    auto* list = new QListWidget(&window);
    int seen = 0;
    keyRelease::onRelease(list, [&seen](int) { ++seen; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    QTest::keyPress(list, Qt::Key_Delete);
    window.close();
    QTest::keyRelease(list, Qt::Key_Delete);
    QCOMPARE(seen, 0);
}

QTEST_MAIN(tst_KeyRelease)
#include "tst_KeyRelease.moc"
