// Where the keyboard focus goes: a window that opens has it on its first tab stop, an option
// group is entered on its chosen option, and a window that closes hands the focus back to the
// window that opened it. Driven with the keys as far as the windows allow.
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/CasedDieForm.h"
#include "forming/ui/DieWindows.h"
#include "forming/ui/FormingWindows.h"
#include "forming/ui/frmPressure_Load.h"
#include "platform/core/Database.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/ui/ReferenceWindows.h"
#include "workbench/core/CurrentProduct.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

const QString kProduct = QStringLiteral("P1");
const QString kList = QStringLiteral("frmPressure_Load");
const QString kVolume = QStringLiteral("frmVolume");
// The rows of the product's list, one per operation form.
const QStringList kCodes{"oe", "ob", "pi", "cu", "tr", "tf", "su"};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The form of a frame.
QWidget* formOf(QMdiSubWindow* frame) {
    return frame ? frame->widget() : nullptr;
}

// A sizable window that opens maximised, standing in for the volume calculator.
class StandInVolume : public FormBase {
public:
    StandInVolume() { setLaidOutSizeTwips(9000, 6000); }
};

} // namespace

class tst_WindowFocus : public QObject {
    Q_OBJECT

    QMdiArea m_area;

    frmPressure_Load* openList() {
        return qobject_cast<frmPressure_Load*>(WindowRegistry::instance().show(kList));
    }

    // Opens the list's row of the code by a double click, as the user does.
    QWidget* openRow(frmPressure_Load* list, const QString& code) {
        auto* selected = list->findChild<QTreeWidget*>(QStringLiteral("lvSelected"));
        QTreeWidgetItem* item = selected->topLevelItem(kCodes.indexOf(code));
        QTest::mouseDClick(selected->viewport(), Qt::LeftButton, {},
                           selected->visualItemRect(item).center());
        return list->openForm();
    }

    // Presses a button of the active window with the keyboard: Tab to it, then Space.
    static void pressByKeys(QPushButton* button) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        m_area.resize(1600, 1000);
        m_area.show();
        QVERIFY(QTest::qWaitForWindowActive(&m_area));
        WindowRegistry& registry = WindowRegistry::instance();
        registry.setMdiArea(&m_area);
        registry.setOwner(&m_area);
        registerFormingWindows(registry);
        registerReferenceWindows(registry);
        WindowOptions maximised;
        maximised.fixedBorder = false;
        maximised.maximised = true;
        registry.add(
            kVolume, WindowRegistry::Kind::MdiChild, [] { return new StandInVolume; }, maximised);
    }

    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct);
        for (int i = 0; i < kCodes.size(); ++i)
            database::exec(database::main(),
                           QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation) "
                                          "VALUES (?, ?, ?)"),
                           {kProduct, i + 1, kCodes[i]});
        currentProduct() = CurrentProduct{};
        currentProduct().gProdName = kProduct;
    }

    void cleanup() {
        WindowRegistry& registry = WindowRegistry::instance();
        for (const QString& name : registry.loadedNames())
            registry.close(name);
        settle();
        qDeleteAll(m_area.subWindowList());
        settle();
        currentProduct() = CurrentProduct{};
    }
    void cleanupTestCase() { testDatabase::close(); }

    // Every window opens with the focus on its first tab stop, in the active child window.
    void opensOnItsFirstTabStop_data() {
        QTest::addColumn<QString>("opening"); // "row:<code>", "die:<button>" or a window's name
        QTest::addColumn<QString>("focus");

        QTest::newRow("extrusion") << "row:oe"
                                   << "txtD";
        QTest::newRow("button upsetting") << "row:ob"
                                          << "txtD1";
        QTest::newRow("piercing") << "row:pi"
                                  << "txtD";
        QTest::newRow("cut-off") << "row:cu"
                                 << "txtD1";
        QTest::newRow("trimming") << "row:tr"
                                  << "txtD1";
        QTest::newRow("flange trimming") << "row:tf"
                                         << "txtD1";
        QTest::newRow("square-up") << "row:su"
                                   << "txtD1";
        QTest::newRow("mid upset") << "frmMid_Upset"
                                   << "txtD1";
        QTest::newRow("double-cased die") << "die:butDCD"
                                          << "txtD1";
        QTest::newRow("single-cased die") << "die:butSCD"
                                          << "txtD1";
        QTest::newRow("stand-alone double die") << "frmDDC"
                                                << "cmdExit";
        QTest::newRow("stand-alone single die") << "frmDSC"
                                                << "cmdCalc";
        QTest::newRow("tools menu") << "frmColdForgingToolsMenu"
                                    << "ButtonPlus1";
        QTest::newRow("cutter and quill") << "frmCutterQuill"
                                          << "txtW";
        QTest::newRow("deep hole") << "frmDeepHole"
                                   << "txtD";
        QTest::newRow("shallow hole") << "frmShallowHole"
                                      << "txtD";
        QTest::newRow("piercing punch") << "frmPiercingPunch"
                                        << "txtD";
        QTest::newRow("open extrusion, supported") << "frmOpenExtrusionSupported"
                                                   << "txtW";
        QTest::newRow("open extrusion, unsupported") << "frmOpenExtrusionUnsupported"
                                                     << "txtW";
        QTest::newRow("trapped extrusion") << "frmTrappedExtrusion"
                                           << "txtW";
        QTest::newRow("sliding die") << "frmSlidingDie"
                                     << "txtD";
        QTest::newRow("single taper insert") << "frmSingleTaperInsert"
                                             << "txtD1";
    }
    void opensOnItsFirstTabStop() {
        QFETCH(QString, opening);
        QFETCH(QString, focus);
        ScriptedMessages none;
        WindowRegistry& registry = WindowRegistry::instance();

        QWidget* form = nullptr;
        if (opening.startsWith(QLatin1String("row:"))) {
            form = openRow(openList(), opening.mid(4));
        } else if (opening.startsWith(QLatin1String("die:"))) {
            QWidget* operation = openRow(openList(), QStringLiteral("oe"));
            QVERIFY(operation);
            pressByKeys(operation->findChild<QPushButton*>(opening.mid(4)));
            form = registry.loaded(opening == QLatin1String("die:butDCD")
                                       ? dieWindows::frmDie_Double_Case
                                       : dieWindows::frmDie_Single_Case);
        } else {
            form = registry.show(opening);
        }
        QVERIFY(form);
        settle();
        QCOMPARE(formOf(m_area.activeSubWindow()), form);
        QVERIFY2(form->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        QCOMPARE(focusName(), focus);
        // The die types beside a die form never take the focus.
        if (QWidget* types = registry.loaded(dieWindows::frmDieType))
            QVERIFY(!types->isActiveWindow());
        VERIFY_MESSAGES(none);
    }

    // A die form opened by its operation form's button has its first box's restored text
    // selected: what the user types replaces it. On a real display the form fills its boxes
    // after the focus has come; run it there too (QT_QPA_PLATFORM=xcb).
    void dieFormOpensWithItsFirstTextSelected_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("double-cased die, keys") << "butDCD" << false;
        QTest::newRow("single-cased die, keys") << "butSCD" << false;
        QTest::newRow("double-cased die, click") << "butDCD" << true;
        QTest::newRow("single-cased die, click") << "butSCD" << true;
    }
    void dieFormOpensWithItsFirstTextSelected() {
        QFETCH(QString, button);
        QFETCH(bool, byMouse);
        ScriptedMessages none;
        database::exec(database::main(),
                       QStringLiteral("UPDATE LOAD_PRESS SET dc1 = '10', sc1 = '10' "
                                      "WHERE name = ? AND srno = 1"),
                       {kProduct});
        QWidget* operation = openRow(openList(), QStringLiteral("oe"));
        QVERIFY(operation);
        auto* die = operation->findChild<QPushButton*>(button);
        if (byMouse)
            QTest::mouseClick(die, Qt::LeftButton);
        else
            pressByKeys(die);
        settle();
        auto* d1 = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(d1, qPrintable(focusName()));
        QCOMPARE(d1->objectName(), QStringLiteral("txtD1"));
        QCOMPARE(d1->selectedText(), QStringLiteral("10"));
        QTest::keyClicks(d1, QStringLiteral("77"));
        QCOMPARE(d1->text(), QStringLiteral("77"));
        VERIFY_MESSAGES(none);
    }

    // Tab into an option group lands on its chosen option; the arrow keys choose another.
    void tabEntersAnOptionGroupOnItsChoice() {
        ScriptedMessages none;
        auto* die =
            qobject_cast<CasedDieForm*>(WindowRegistry::instance().show(dieWindows::frmDSC));
        QVERIFY(die);
        auto option = [die](const QString& name) { return die->findChild<QRadioButton*>(name); };
        option(QStringLiteral("optInsert2"))->setChecked(true); // as a restore would

        // frmDSC: ... txtD4, txtD2, then the insert group, then the case group.
        QLineEdit* d2 = die->findChild<QLineEdit*>(QStringLiteral("txtD2"));
        d2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d2, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("optInsert2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("optDieCase0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("optInsert2"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(focusName(), QStringLiteral("optInsert3"));
        QVERIFY(option(QStringLiteral("optInsert3"))->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("optInsert3"));
        VERIFY_MESSAGES(none);
    }

    // Closing the active window makes its opener active again, with the control that had the
    // focus there.
    void closingGivesTheFocusBack_data() {
        QTest::addColumn<QString>("closing");
        QTest::newRow("double-cased die, Exit") << "butDCD";
        QTest::newRow("single-cased die, Exit") << "butSCD";
        QTest::newRow("die selection, Cancel") << "frmDieSelect";
    }
    void closingGivesTheFocusBack() {
        QFETCH(QString, closing);
        ScriptedMessages none;
        WindowRegistry& registry = WindowRegistry::instance();
        frmPressure_Load* list = openList();
        QWidget* operation = openRow(list, QStringLiteral("pi"));
        QVERIFY(operation);
        QLineEdit* d = operation->findChild<QLineEdit*>(QStringLiteral("txtD1"));
        d->setFocus(Qt::TabFocusReason);

        QWidget* opened = nullptr;
        if (closing == QLatin1String("frmDieSelect")) {
            auto* select = qobject_cast<FormBase*>(registry.load(dieWindows::frmDieSelect));
            select->setTag(QStringLiteral("3,25"));
            opened = registry.show(dieWindows::frmDieSelect);
        } else {
            auto* button = operation->findChild<QPushButton*>(closing);
            pressByKeys(button);
            d = nullptr; // the button had the focus last
            opened = registry.loaded(closing == QLatin1String("butDCD")
                                         ? dieWindows::frmDie_Double_Case
                                         : dieWindows::frmDie_Single_Case);
        }
        QVERIFY(opened);
        QCOMPARE(formOf(m_area.activeSubWindow()), opened);

        const QString openedName = opened->objectName();
        auto* exit = opened->findChild<QPushButton*>(QStringLiteral("cmdExit"));
        exit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exit, Qt::Key_Space);
        settle();
        QVERIFY(!registry.loaded(openedName));
        QCOMPARE(formOf(m_area.activeSubWindow()), operation);
        QCOMPARE(focusName(), d ? QStringLiteral("txtD1") : closing);
        VERIFY_MESSAGES(none);
    }

    // The operation form was opened from the list: closing it brings the list forward, not a
    // maximised window behind both.
    void closingAnOperationFormReturnsToTheList() {
        ScriptedMessages none;
        WindowRegistry& registry = WindowRegistry::instance();
        QVERIFY(registry.show(kVolume));
        frmPressure_Load* list = openList();
        QWidget* operation = openRow(list, QStringLiteral("cu"));
        QVERIFY(operation);
        auto* exit = operation->findChild<QPushButton*>(QStringLiteral("cmdExit"));
        exit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exit, Qt::Key_Space);
        settle();
        QVERIFY(!list->openForm());
        QCOMPARE(formOf(m_area.activeSubWindow()), list);
        QCOMPARE(focusName(), QStringLiteral("lvSelected"));
        VERIFY_MESSAGES(none);
    }

    // A locked result box, which Tab passes by, takes the focus by a click and gives its text
    // to the clipboard, and a number box of another window takes it: D2 carried from a die form
    // to the taper page.
    void resultCopiedFromADieFormIntoTheTaperPage() {
        ScriptedMessages none;
        WindowRegistry& registry = WindowRegistry::instance();
        QWidget* die = registry.show(dieWindows::frmDSC);
        auto* d1 = die->findChild<QLineEdit*>(QStringLiteral("txtD1"));
        auto* d4 = die->findChild<QLineEdit*>(QStringLiteral("txtD4"));
        QTest::keyClicks(d1, QStringLiteral("10"));
        d4->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d4, QStringLiteral("100"));
        auto* reference = die->findChild<QLineEdit*>(QStringLiteral("txtD2Ref"));
        QVERIFY(reference->isReadOnly());
        QCOMPARE(reference->text(), QStringLiteral("31.6227766016838"));

        QGuiApplication::clipboard()->clear();
        QVERIFY(!keyboardFocus::isTabStop(reference));
        QTest::mouseClick(reference, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(reference));
        QTest::keyClick(reference, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(reference, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(reference, Qt::Key_X, Qt::ControlModifier); // locked: stays
        QCOMPARE(reference->text(), QStringLiteral("31.6227766016838"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("31.6227766016838"));

        QWidget* taper = registry.show(QStringLiteral("frmSingleTaperInsert"));
        auto* d2 = taper->findChild<QLineEdit*>(QStringLiteral("txtD2"));
        d2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d2->text(), QStringLiteral("31.6227766016838"));
        VERIFY_MESSAGES(none);
    }
};

QTEST_MAIN(tst_WindowFocus)
#include "tst_WindowFocus.moc"
