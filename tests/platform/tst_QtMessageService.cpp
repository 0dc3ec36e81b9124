// The real message and input boxes: wide enough for their whole title, whatever their text.
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/QtMessageService.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

namespace {

// What a window manager's title bar needs at the least: the caption in a bold 10-point face
// and some 100 pixels for the window icon and the close, maximise and minimise buttons.
int titleBarNeeds(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(10);
    return QFontMetrics(font).horizontalAdvance(title) + 100;
}

// Runs `open` and, once its box is up, notes the box's title and width and closes it.
struct Seen {
    QString title;
    int width = 0;
};
Seen whileOpen(const std::function<void()>& open) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->width()};
        box->reject();
    });
    open();
    return seen;
}

} // namespace

class tst_QtMessageService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
    }
    void titleFits_data();
    void titleFits();
};

void tst_QtMessageService::titleFits_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedTitle");
    QTest::newRow("Update Total") << QStringLiteral("Update Total") << QStringLiteral("Error: 6")
                                  << QStringLiteral("Update Total");
    QTest::newRow("Confirm Deletion")
        << QStringLiteral("Confirm Deletion") << QStringLiteral("Delete ?")
        << QStringLiteral("Confirm Deletion");
    QTest::newRow("long title, one word")
        << QStringLiteral("Forging Load and Pressure In Hex / Bi-Hex Flange Trimming")
        << QStringLiteral("OK")
        << QStringLiteral("Forging Load and Pressure In Hex / Bi-Hex Flange Trimming");
    QTest::newRow("no title: the program's")
        << QString() << QStringLiteral("x") << QStringLiteral("Tolvaster");
}

void tst_QtMessageService::titleFits() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, expectedTitle);
    QtMessageService service;

    for (msg::Buttons buttons : {msg::Buttons::Ok, msg::Buttons::YesNo}) {
        const Seen box = whileOpen([&] {
            service.show({text, title, msg::Icon::Information, buttons});
        });
        QCOMPARE(box.title, expectedTitle);
        QVERIFY2(
            box.width >= titleBarNeeds(expectedTitle),
            qPrintable(QStringLiteral("%1 < %2").arg(box.width).arg(titleBarNeeds(expectedTitle))));
    }
    const Seen input = whileOpen([&] { service.input(text, title, {}); });
    QCOMPARE(input.title, expectedTitle);
    QVERIFY2(input.width >= titleBarNeeds(expectedTitle), qPrintable(QString::number(input.width)));
}

QTEST_MAIN(tst_QtMessageService)
#include "tst_QtMessageService.moc"
