// The doors to the calculation list: the design-flow option and the toolbar button.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "forming/ui/FormingWindows.h"
#include "forming/ui/frmPressure_Load.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace shell;

namespace {
const QString kProduct = QStringLiteral("O'Neil");
}

class tst_FormingDoor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        registerFormingWindows(WindowRegistry::instance());
    }

    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct);
        currentProduct() = CurrentProduct{};
    }

    void cleanup() {
        settle();
        currentProduct() = CurrentProduct{};
    }

    void doorsOpenTheProductsListAt50() {
        ScriptedMessages none;
        frmMain main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QAction* button = main.toolbarButton(QStringLiteral("load_press"));
        QVERIFY(!button->isEnabled()); // no product yet
        auto* option = flowchart()->findChild<QRadioButton*>(QStringLiteral("optProd5"));
        QCOMPARE(option->text(), QStringLiteral("Forging Load And Pressure Calculations"));
        QVERIFY(option->isEnabled());

        pressOk(flowchart(), frmFlowchart::FormingLoad, kProduct);
        settle();
        auto* list = WindowRegistry::instance().loadedAs<frmPressure_Load>(kPressureLoad);
        QVERIFY(list);
        QCOMPARE(list->product(), kProduct);
        QCOMPARE(loadedWindows(), QStringList{kPressureLoad}); // the design-flow window closed
        QCOMPARE(list->frame()->pos(), QPoint(pixels(50), pixels(50)));
        // The frame shows the whole list.
        QVERIFY(list->isVisible());
        QCOMPARE(list->size(), QSize(pixels(10425), pixels(7035)));
        QVERIFY2(
            list->frame()->geometry().contains(
                list->mapTo(&main, list->rect().bottomRight()) -
                list->frame()->parentWidget()->mapTo(&main, QPoint())),
            qPrintable(
                QStringLiteral("%1x%2").arg(list->frame()->width()).arg(list->frame()->height())));
        QVERIFY(button->isEnabled());
        QVERIFY(list->closeWindow());
        settle();

        // The toolbar button: the list's Load closes the design-flow window.
        main.showFlowchart();
        QVERIFY(flowchart());
        auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
        QTest::mouseClick(toolbar->widgetForAction(button), Qt::LeftButton);
        list = WindowRegistry::instance().loadedAs<frmPressure_Load>(kPressureLoad);
        QVERIFY(list);
        QCOMPARE(loadedWindows(), QStringList{kPressureLoad});
        QCOMPARE(list->frame()->pos(), QPoint(pixels(50), pixels(50)));

        // Closing the program closes the list, which writes itself back.
        QTreeWidget* types = list->findChild<QTreeWidget*>(QStringLiteral("lvCalcTypes"));
        QTest::mouseDClick(types->viewport(), Qt::LeftButton, {},
                           types->visualItemRect(types->topLevelItem(0)).center());
        QVERIFY(main.close());
        settle();
        QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM LOAD_PRESS WHERE "
                                                    "name = ? AND srno = 1 AND operation = 'cu'"),
                                     {kProduct}),
                 1);
        VERIFY_MESSAGES(none);
    }
};

QTEST_MAIN(tst_FormingDoor)
#include "tst_FormingDoor.moc"
