// The toolbar button "tool": enabled once the tools menu is registered, and opening it.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/ui/ToolsMenuWindows.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QToolBar>
#include <QtTest>

class tst_ToolsDoor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        testDatabase::openFresh();
    }

    void toolButtonOpensTheMenu() {
        ScriptedMessages none;
        WindowRegistry& registry = WindowRegistry::instance();
        {
            frmMain main;
            QVERIFY(!main.toolbarButton(QStringLiteral("tool"))->isEnabled());
        }
        shell::settle();
        registerToolsMenuWindows(registry);
        frmMain main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QAction* tool = main.toolbarButton(QStringLiteral("tool"));
        QVERIFY(tool->isEnabled());
        auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
        QTest::mouseClick(toolbar->widgetForAction(tool), Qt::LeftButton);
        QWidget* menu = registry.loaded(windowNames::frmColdForgingToolsMenu);
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(registry.frameOf(menu)->parentWidget()->parentWidget(),
                 main.findChild<QWidget*>(QStringLiteral("mdiArea")));
        // A second click brings the same menu forward.
        QTest::mouseClick(toolbar->widgetForAction(tool), Qt::LeftButton);
        QCOMPARE(registry.loaded(windowNames::frmColdForgingToolsMenu), menu);
        VERIFY_MESSAGES(none);
    }
};

QTEST_MAIN(tst_ToolsDoor)
#include "tst_ToolsDoor.moc"
