// The tools menu and the single-taper-insert page, driven through their controls, and the
// toolbar button that opens the menu.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "forms/ui/QuantityBoxes.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/ui/ToolsMenuWindows.h"
#include "reference/ui/frmSingleTaperInsert.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

namespace {

const QString kMenu = windowNames::frmColdForgingToolsMenu;
const QString kTaper = QStringLiteral("frmSingleTaperInsert");
const QString kStandIn = QStringLiteral("frmCutterQuill");

// A page stand-in: one box to type into.
class StandInPage : public QWidget {
public:
    StandInPage() {
        setObjectName(kStandIn);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtTyped"));
        resize(300, 100);
    }
};

QWidget* menu() {
    return WindowRegistry::instance().loaded(kMenu);
}
QPushButton* button(const QString& name) {
    return menu() ? menu()->findChild<QPushButton*>(name) : nullptr;
}
QLineEdit* box(QWidget* w, const QString& name) {
    return w->findChild<QLineEdit*>(name);
}

void typeInto(QLineEdit* b, const QString& text) {
    b->setFocus();
    b->clear();
    QTest::keyClicks(b, text);
}

} // namespace

class tst_ToolsMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        m_area.resize(1500, 900);
        m_area.show();
        WindowRegistry& registry = WindowRegistry::instance();
        registry.setMdiArea(&m_area);
        registry.add(kStandIn, WindowRegistry::Kind::MdiChild, [] { return new StandInPage(); });
    }

    void init() {
        WindowRegistry& registry = WindowRegistry::instance();
        registerToolsMenuWindows(registry);
        QVERIFY(registry.show(kMenu));
    }

    void cleanup() {
        WindowRegistry& registry = WindowRegistry::instance();
        for (const QString& name : registry.loadedNames())
            registry.close(name);
        shell::settle();
        registry.remove(kMenu);
        registry.remove(kTaper);
    }

    void buttons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place"); // twips
        QTest::addColumn<QString>("caption");
        auto row = [](const char* control, int left, int top, const char* caption) {
            QTest::newRow(control)
                << QString::fromLatin1(control)
                << QRect(left, top, QByteArray(control) == "ButtonPlus1" ? 5200 : 5205, 495)
                << QString::fromLatin1(caption);
        };
        // In tab order.
        row("ButtonPlus1", 120, 120, "Cutter and Quill");
        row("ButtonPlus10", 120, 720, "Die Case and Insert Ratios For Cold Forming");
        row("ButtonPlus11", 120, 1320, "Single Cased Die");
        row("ButtonPlus12", 120, 1920, "Double Cased Die");
        row("ButtonPlus13", 120, 2520, "Basic Insert Techniques");
        row("ButtonPlus14", 120, 3120, "Single Straight Insert");
        row("ButtonPlus9", 120, 3720, "Single Taper Insert");
        row("ButtonPlus16", 120, 4320, "Multiple Straight Insert - Transverse Division");
        row("ButtonPlus15", 120, 4920, "Multiple Tapered Insert - Transverse Division");
        row("ButtonPlus17", 5400, 120, "Multiple Insert - Longitudinal Division");
        row("ButtonPlus2", 5400, 720, "Extrusion Punch For Shallow Hole - Backward Extrusion ");
        row("ButtonPlus3", 5400, 1320, "Extrusion Punch For Deep Hole - Backward Extrusion ");
        row("ButtonPlus4", 5400, 1920, "Piercing Punch");
        row("ButtonPlus5", 5400, 2520, "Open Extrusion Dies - Wire Blank Supported");
        row("ButtonPlus6", 5400, 3120, "Open Extrusion Dies - Wire Blank Unsupported");
        row("ButtonPlus7", 5400, 3720, "Trapped Extrusion Dies");
        row("ButtonPlus18", 5400, 4320, "Venting of Cold Forming Tools");
        row("ButtonPlus8", 5400, 4920, "Sliding Die");
        row("ButtonPlus19", 2760, 5520, "Tooling Materials");
        row("ButtonExit", 2760, 6120, "Exit");
    }
    void buttons() {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QPushButton* b = button(control);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->geometry(),
                 twips::toPixels(place.x(), place.y(), place.width(), place.height()));
        QCOMPARE(menu()->windowTitle(), QStringLiteral("Design Parameters For Cold Forming Tools"));
        QCOMPARE(menu()->size(), QSize(twips::toPixels(10695), twips::toPixels(6720)));
    }

    void tabFollowsTheColumns() {
        const QStringList order{"ButtonPlus1",  "ButtonPlus10", "ButtonPlus11", "ButtonPlus12",
                                "ButtonPlus13", "ButtonPlus14", "ButtonPlus9",  "ButtonPlus16",
                                "ButtonPlus15", "ButtonPlus17", "ButtonPlus2",  "ButtonPlus3",
                                "ButtonPlus4",  "ButtonPlus5",  "ButtonPlus6",  "ButtonPlus7",
                                "ButtonPlus18", "ButtonPlus8",  "ButtonPlus19", "ButtonExit"};
        QStringList seen;
        QWidget* w = button(order.first());
        for (int i = 0; i < order.size(); ++i) {
            seen << w->objectName();
            w = w->nextInFocusChain();
        }
        QCOMPARE(seen, order);
    }

    // Targets that are not registered leave their buttons disabled; registered ones work.
    void buttonsFollowTheRegistry() {
        QVERIFY(button("ButtonPlus1")->isEnabled());   // the stand-in
        QVERIFY(button("ButtonPlus9")->isEnabled());   // the taper page
        QVERIFY(!button("ButtonPlus18")->isEnabled()); // venting: not registered here
        QVERIFY(!button("ButtonPlus11")->isEnabled()); // frmDSC: not registered here
        QVERIFY(button("ButtonExit")->isEnabled());
        // A page registered later gets a working button the next time the menu opens.
        WindowRegistry& registry = WindowRegistry::instance();
        registry.add(QStringLiteral("frmVenting"), WindowRegistry::Kind::MdiChild,
                     [] { return new QWidget(); });
        QVERIFY(registry.close(kMenu));
        shell::settle();
        registry.show(kMenu);
        QVERIFY(button("ButtonPlus18")->isEnabled());
        registry.remove(QStringLiteral("frmVenting"));
    }

    void aPageOpenedTwiceKeepsWhatWasTyped() {
        QTest::mouseClick(button("ButtonPlus1"), Qt::LeftButton);
        QWidget* page = WindowRegistry::instance().loaded(kStandIn);
        QVERIFY(page && page->isVisible());
        typeInto(box(page, "txtTyped"), "12.5");
        QTest::mouseClick(button("ButtonPlus9"), Qt::LeftButton);
        QWidget* taper = WindowRegistry::instance().loaded(kTaper);
        QVERIFY(taper && taper->isVisible());
        QCOMPARE(m_area.activeSubWindow()->widget(), taper);

        QTest::mouseClick(button("ButtonPlus1"), Qt::LeftButton);
        QCOMPARE(WindowRegistry::instance().loaded(kStandIn), page);
        QCOMPARE(m_area.activeSubWindow()->widget(), page);
        QCOMPARE(box(page, "txtTyped")->text(), QStringLiteral("12.5"));
        QCOMPARE(m_area.subWindowList().size(), 3); // menu and two pages, side by side

        // Exit closes the menu only.
        QTest::mouseClick(button("ButtonExit"), Qt::LeftButton);
        shell::settle();
        QCOMPARE(WindowRegistry::instance().loadedNames().size(), 2);
        QVERIFY(!menu());
        QVERIFY(page->isVisible() && taper->isVisible());
        typeInto(box(page, "txtTyped"), "3");
        QCOMPARE(box(page, "txtTyped")->text(), QStringLiteral("3"));
    }

    // The recommendation follows every character typed into L or D2, and only those boxes.
    void taperRuleFollowsTyping() {
        QTest::mouseClick(button("ButtonPlus9"), Qt::LeftButton);
        auto* page = WindowRegistry::instance().loadedAs<frmSingleTaperInsert>(kTaper);
        QVERIFY(page);
        QLineEdit* rec = box(page, "txtARec");
        QVERIFY(!rec->isEnabled());
        QCOMPARE(rec->text(), QString());
        typeInto(box(page, "txtD2"), "10");
        QLineEdit* length = box(page, "txtL");
        length->setFocus();
        QStringList seen;
        for (const char* key : {"7", ".", "5"}) {
            QTest::keyClicks(length, QString::fromLatin1(key));
            seen << rec->text();
        }
        QCOMPARE(seen, QStringList({"6 - 8", "6 - 8", "6 - 8"}));
        typeInto(length, "17"); // through "1": a ratio below the bands leaves "6 - 8" shown
        QCOMPARE(rec->text(), QStringLiteral("2"));
        // No ratio, or boxes the rule does not read: the recommendation stays.
        for (const auto& [name, text] : {std::pair{"txtD1", "1"},
                                         {"txtD4", "90"},
                                         {"txtA", "5"},
                                         {"txtZ1Z3", "0.1"},
                                         {"txtD2", "0"},
                                         {"txtD2", "."},
                                         {"txtD2", "1.2.3"},
                                         {"txtL", ""},
                                         {"txtD2", ""}}) {
            // Whole texts at once: typed, "1.2.3" would pass through "1".
            box(page, name)->setText(QString::fromLatin1(text));
            QVERIFY2(rec->text() == QStringLiteral("2"), name);
        }
    }

    void calculateShowsResultsAndTheFirstBrokenRule() {
        QTest::mouseClick(button("ButtonPlus9"), Qt::LeftButton);
        auto* page = WindowRegistry::instance().loadedAs<frmSingleTaperInsert>(kTaper);
        for (const auto& [name, text] :
             {std::pair{"txtD2", "40"}, {"txtL", "40"}, {"txtA", "5"}, {"txtZ1Z3", "0.16"}})
            typeInto(box(page, name), text);
        QCOMPARE(box(page, "txtARec")->text(), QStringLiteral("5 - 6"));
        ScriptedMessages messages;
        QPushButton* calc = page->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
        QTest::mouseClick(calc, Qt::LeftButton);
        auto value = [&](const char* name) { return box(page, name)->text().toDouble(); };
        QVERIFY(std::abs(value("txtD21") / 46.999093 - 1) < 1e-4);
        QVERIFY(std::abs(value("txtD22") / 39.84 - 1) < 1e-4);
        QVERIFY(std::abs(value("txtH") / 0.914404 - 1) < 1e-4);
        VERIFY_MESSAGES(messages);

        // A broken rule empties what depends on it and is named on the click.
        typeInto(box(page, "txtA"), "45");
        messages.expect(QStringLiteral("0 < A\u00b0 < 45 is required"));
        QTest::mouseClick(calc, Qt::LeftButton);
        QCOMPARE(box(page, "txtD21")->text(), QString());
        QCOMPARE(box(page, "txtH")->text(), QString());
        QVERIFY(std::abs(value("txtD22") / 39.84 - 1) < 1e-4);
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.last().icon, msg::Icon::Information);

        // A case narrower than the insert's back: the design check names it, the results stay.
        typeInto(box(page, "txtA"), "5");
        typeInto(box(page, "txtD4"), "45");
        messages.expect(QStringLiteral("D21 < D4 is required"));
        QTest::mouseClick(calc, Qt::LeftButton);
        QVERIFY(std::abs(value("txtD21") / 46.999093 - 1) < 1e-4);
        QVERIFY(std::abs(value("txtH") / 0.914404 - 1) < 1e-4);
        VERIFY_MESSAGES(messages);
        // The printed sheet carries the same results and the broken check under them.
        const forms::CalculationSheet sheet = page->calculationSheet();
        QCOMPARE(sheet.results.value(0).letter, QStringLiteral("D21"));
        QCOMPARE(sheet.results.value(0).value, quantityBoxes::sheetText(box(page, "txtD21")));
        QCOMPARE(sheet.notes.value(sheet.notes.size() - 1), QStringLiteral("D21 < D4 is required"));
    }

private:
    QMdiArea m_area;
};

QTEST_MAIN(tst_ToolsMenu)
#include "tst_ToolsMenu.moc"
