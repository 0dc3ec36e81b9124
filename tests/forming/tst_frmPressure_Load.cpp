// The calculation list window, driven through its controls: inserting, deleting, opening a
// row's form one at a time, and writing the list back.
#include "KeyedBoxes.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/OperationForm.h"
#include "forming/ui/OperationForms.h"
#include "forming/ui/frmPressure_Load.h"
#include "platform/core/Database.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

const QString kProduct = QStringLiteral("O'Neil");
const QString kRefusal =
    QStringLiteral("Close the open calculation window before changing the list.");
const QString kOneAtATime = QStringLiteral(
    "You must close currently open load/pressure calculation window before opening another.");

// A small operation form: one box for v1; closing hands back v1 and a fixed v8.
class TestForm : public OperationForm {
public:
    TestForm() : OperationForm(QStringLiteral("frmCutOff")) {
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtV1"));
        ++created;
    }
    QLineEdit* box;
    static inline int created = 0;

protected:
    void restoreInputs(const forming::LoadRow& row) override { box->setText(row[1]); }
    Messages calculateResults() override { return {}; }
    forming::OperationInputs currentInputs() const override {
        forming::OperationInputs inputs;
        inputs[0] = box->text();
        inputs[7] = QStringLiteral("eight");
        return inputs;
    }
};

// A form that places and sizes its own window when it is first shown, as the button-upsetting
// form does.
class SelfPlacingForm : public TestForm {
public:
    SelfPlacingForm() { setObjectName(QStringLiteral("frmOpen_But_Upset")); }

protected:
    void firstActivation() override { placeTwips(100, 10, 13155, 9250); }
};

// Message boxes closed by a key: the box goes when the key goes down, and the key's release
// reaches the window that has the focus afterwards.
class ClosedByKey : public ScriptedMessages {
public:
    explicit ClosedByKey(Qt::Key key) : m_key(key) {}
    msg::Answer show(const msg::Message& m) override {
        const msg::Answer answer = ScriptedMessages::show(m);
        if (QWidget* focus = QApplication::focusWidget())
            QCoreApplication::postEvent(focus,
                                        new QKeyEvent(QEvent::KeyRelease, m_key, Qt::NoModifier));
        return answer;
    }

private:
    Qt::Key m_key;
};

// A form that gives up while it opens: it goes away without reporting anything.
class FailingForm : public TestForm {
protected:
    void firstActivation() override { frame()->deleteLater(); }
};

void storeRow(int srno, const QString& code, const QString& v1 = {}) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1) "
                                  "VALUES (?, ?, ?, ?)"),
                   {kProduct, srno, code, v1});
}

// "srno code v1 ... v8" of the product's stored rows in srno order.
QStringList storedList() {
    database::Statement q = database::exec(
        database::main(),
        QStringLiteral("SELECT srno, operation, v1, v8 FROM LOAD_PRESS WHERE name = ? "
                       "ORDER BY srno, rowid"),
        {kProduct});
    QStringList out;
    while (q.next())
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString())
                   .trimmed();
    return out;
}

QTreeWidget* tree(const QWidget& w, const char* name) {
    return w.findChild<QTreeWidget*>(QString::fromLatin1(name));
}

// Every row of a list as "text|second column".
QStringList rowsOf(QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        out << item->text(0) +
                   (list->columnCount() > 1 ? QLatin1Char('|') + item->text(1) : QString());
    }
    return out;
}

int selectedRow(QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

QPoint centreOf(QTreeWidget* list, int row) {
    return list->visualItemRect(list->topLevelItem(row)).center();
}

void click(QTreeWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, row));
}

void doubleClick(QTreeWidget* list, int row) {
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, row));
}

// Double-clicks a calculation type by its caption.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void addType(const frmPressure_Load& w, const QString& caption) {
    QTreeWidget* types = tree(w, "lvCalcTypes");
    const QList<QTreeWidgetItem*> found = types->findItems(caption, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(caption));
    doubleClick(types, types->indexOfTopLevelItem(found.first()));
}

} // namespace

class tst_frmPressure_Load : public QObject {
    Q_OBJECT

    QMdiArea m_area;

    // The list in the MDI area, as the program shows it.
    QPointer<frmPressure_Load> openList() {
        auto* w = new frmPressure_Load;
        WindowRegistry::instance().addMdiChild(w, WindowOptions{})->show();
        return w;
    }

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        m_area.resize(1400, 900);
        m_area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_area));
        WindowRegistry::instance().setMdiArea(&m_area);
        operationForms::registerForm({QStringLiteral("cu"), QStringLiteral("pi")},
                                     [] { return new TestForm; });
    }

    void init() {
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct);
        currentProduct() = CurrentProduct{};
        currentProduct().gProdName = kProduct;
        TestForm::created = 0;
    }

    void cleanup() {
        // Whatever a failed test left open goes without writing anything.
        settle();
        qDeleteAll(m_area.subWindowList());
        currentProduct() = CurrentProduct{};
    }
    void cleanupTestCase() { testDatabase::close(); }

    void laidOutAsDesigned() {
        storeRow(1, QStringLiteral("cu"));
        storeRow(2, QStringLiteral("zz")); // a code of no calculation type
        ScriptedMessages none;
        frmPressure_Load w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Forging Load and Pressure Calculations"));
        QCOMPARE(w.size(), QSize(twips::toPixels(10425), twips::toPixels(7035)));

        QTreeWidget* selected = tree(w, "lvSelected");
        QTreeWidget* types = tree(w, "lvCalcTypes");
        auto* exit = w.findChild<QPushButton*>(QStringLiteral("cmdExit"));
        QCOMPARE(selected->geometry(), twips::toPixels(360, 360, 4755, 5295));
        QCOMPARE(types->geometry(), twips::toPixels(5880, 360, 4095, 5295));
        QCOMPARE(exit->geometry(), twips::toPixels(4920, 6300, 1215, 375));
        QCOMPARE(exit->text(), QStringLiteral("E&xit"));

        QCOMPARE(selected->headerItem()->text(0), QStringLiteral("Sr. No."));
        QCOMPARE(selected->headerItem()->text(1), QStringLiteral("Selected List"));
        QCOMPARE(selected->columnWidth(0), twips::toPixels(950));
        QCOMPARE(selected->columnWidth(1), twips::toPixels(3755));
        QCOMPARE(types->headerItem()->text(0), QStringLiteral("Calculation Types"));
        QCOMPARE(types->columnWidth(0), twips::toPixels(4035));
        QCOMPARE(types->toolTip(), QStringLiteral("Double click on item to add to selected list"));
        QCOMPARE(selected->toolTip(), QStringLiteral("Double click on item to open calculation "
                                                     "window, Press 'Delete' key to delete item"));
        QCOMPARE(types->topLevelItemCount(), 12);
        QCOMPARE(types->topLevelItem(0)->text(0), QStringLiteral("Cut-Off"));
        QCOMPARE(types->topLevelItem(11)->text(0), QStringLiteral("Piercing"));

        // The stored rows, numbered, then the blank row, which is selected.
        QCOMPARE(rowsOf(selected), (QStringList{"1|Cut-Off", "2|", "|"}));
        QCOMPARE(selectedRow(selected), 2);
        QCOMPARE(w.counter(), 0);
        VERIFY_MESSAGES(none);
    }

    void insertDeleteAndWriteBack() {
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        storeRow(2, QStringLiteral("oe"), QStringLiteral("20"));
        storeRow(3, QStringLiteral("te"), QStringLiteral("30"));
        ScriptedMessages none;
        QPointer<frmPressure_Load> w = openList();
        QTreeWidget* selected = tree(*w, "lvSelected");

        click(selected, 1);
        addType(*w, QStringLiteral("Piercing"));
        addType(*w, QStringLiteral("Trimming"));
        QCOMPARE(rowsOf(selected),
                 (QStringList{"1|Cut-Off", "2|Piercing", "3|Trimming", "4|Open Extrusion (Forward)",
                              "5|Trapped Extrusion (Forward)", "|"}));
        QCOMPARE(selectedRow(selected), 3);
        QVERIFY(selected->hasFocus());

        // Delete removes the selected row and selects the one that takes its place.
        QTest::keyClick(selected, Qt::Key_Delete);
        QCOMPARE(rowsOf(selected), (QStringList{"1|Cut-Off", "2|Piercing", "3|Trimming",
                                                "4|Trapped Extrusion (Forward)", "|"}));
        QCOMPARE(selectedRow(selected), 3);
        // On the blank row it removes nothing; other keys change nothing.
        click(selected, 4);
        QTest::keyClick(selected, Qt::Key_Delete);
        QTest::keyClick(selected, Qt::Key_Backspace);
        QCOMPARE(selected->topLevelItemCount(), 5);
        // Double clicks beside the rows and on the blank row do nothing.
        QTest::mouseDClick(tree(*w, "lvCalcTypes")->viewport(), Qt::LeftButton, {},
                           QPoint(5, tree(*w, "lvCalcTypes")->viewport()->height() - 5));
        doubleClick(selected, 4);
        QCOMPARE(selected->topLevelItemCount(), 5);

        // The product is the one current at Load, whatever is current later.
        currentProduct().gProdName = QStringLiteral("Other");
        QVERIFY(w->closeWindow());
        QCOMPARE(storedList(), (QStringList{"1 cu 10", "2 pi", "3 tr", "4 te 30"}));
        VERIFY_MESSAGES(none);
    }

    void oneFormAtATime() {
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        storeRow(2, QStringLiteral("pi"), QStringLiteral("20"));
        ScriptedMessages messages;
        QPointer<frmPressure_Load> list = openList();
        frmPressure_Load& w = *list;
        QTreeWidget* selected = tree(w, "lvSelected");
        addType(w, QStringLiteral("Cut-Off")); // row 3, not yet stored

        doubleClick(selected, 0);
        QCOMPARE(w.counter(), 1);
        QPointer<OperationForm> form = w.openForm();
        QVERIFY(form);
        QCOMPARE(form->tag(), QStringLiteral("cu1"));
        QCOMPARE(form->frame()->pos(), QPoint(twips::toPixels(550), twips::toPixels(50)));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtV1"))->text(),
                 QStringLiteral("10"));
        // Opening wrote the list first.
        QCOMPARE(storedList(), (QStringList{"1 cu 10", "2 pi 20", "3 cu"}));

        // While it is open the list cannot change.
        messages.expect(kRefusal);
        addType(w, QStringLiteral("Trimming"));
        messages.expect(kRefusal);
        click(selected, 1);
        QTest::keyClick(selected, Qt::Key_Delete);
        messages.expect(kRefusal);
        QTest::keyClick(selected, Qt::Key_Down); // any key is refused
        messages.expect(kOneAtATime);
        doubleClick(selected, 1);
        QCOMPARE(selected->topLevelItemCount(), 4);
        QCOMPARE(TestForm::created, 1);
        VERIFY_MESSAGES(messages);
        QCOMPARE(messages.shown.at(0).icon, msg::Icon::Information);
        QCOMPARE(messages.shown.at(3).icon, msg::Icon::None);

        // Its own row brings the open form to the front.
        doubleClick(selected, 0);
        QCOMPARE(TestForm::created, 1);
        QCOMPARE(m_area.activeSubWindow(), form->frame());

        // The form hands back its inputs as it closes; the next write stores them.
        form->findChild<QLineEdit*>(QStringLiteral("txtV1"))->setText(QStringLiteral("12.5"));
        QVERIFY(form->closeWindow());
        QCOMPARE(w.counter(), 0);
        doubleClick(selected, 1);
        QCOMPARE(w.counter(), 1);
        QCOMPARE(storedList(), (QStringList{"1 cu 12.5 eight", "2 pi 20", "3 cu"}));
        VERIFY_MESSAGES(messages);
    }

    void theKeyThatClosesABoxStartsNothing_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("closingKey");
        for (const char* cause :
             {"key in the list", "second row opened", "Enter on a second row"}) {
            QTest::addRow("%s, Enter", cause) << cause << int(Qt::Key_Return);
            QTest::addRow("%s, keypad Enter", cause) << cause << int(Qt::Key_Enter);
            QTest::addRow("%s, Esc", cause) << cause << int(Qt::Key_Escape);
        }
    }
    void theKeyThatClosesABoxStartsNothing() {
        QFETCH(QString, cause);
        QFETCH(int, closingKey);
        storeRow(1, QStringLiteral("cu"));
        storeRow(2, QStringLiteral("pi"));
        QPointer<frmPressure_Load> list = openList();
        QTreeWidget* selected = tree(*list, "lvSelected");
        doubleClick(selected, 0);
        QVERIFY(list->openForm());

        // The list has the focus again, as after a click into it.
        list->frame()->activateWindow();
        m_area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->frame()));
        selected->setFocus();
        QTRY_VERIFY(selected->hasFocus());

        ClosedByKey messages(static_cast<Qt::Key>(closingKey));
        if (cause == QLatin1String("key in the list")) {
            messages.expect(kRefusal);
            QTest::keyClick(selected, Qt::Key_Down);
        } else if (cause == QLatin1String("second row opened")) {
            messages.expect(kOneAtATime);
            doubleClick(selected, 1);
        } else {
            messages.expect(kOneAtATime);
            selected->setCurrentItem(selected->topLevelItem(1));
            QTest::keyClick(selected, Qt::Key_Return);
        }
        QTRY_COMPARE(messages.shown.size(), 1);
        settle();
        QCOMPARE(messages.shown.size(), 1);
        VERIFY_MESSAGES(messages);

        // A key pressed in the list afterwards is refused again, once.
        messages.expect(kRefusal);
        QTest::keyClick(selected, Qt::Key_Delete);
        settle();
        QCOMPARE(messages.shown.size(), 2);
        VERIFY_MESSAGES(messages);
        QCOMPARE(selected->topLevelItemCount(), 3);
    }

    void enterWorksAsADoubleClick() {
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        ScriptedMessages none;
        QPointer<frmPressure_Load> list = openList();
        QTreeWidget* selected = tree(*list, "lvSelected");
        QTreeWidget* types = tree(*list, "lvCalcTypes");
        QTRY_VERIFY(selected->hasFocus()); // the list opens on its first tab stop

        types->setFocus(Qt::TabFocusReason);
        types->setCurrentItem(types->findItems(QStringLiteral("Piercing"), Qt::MatchExactly)[0]);
        QTest::keyClick(types, Qt::Key_Return);
        QCOMPARE(rowsOf(selected), (QStringList{"1|Cut-Off", "2|Piercing", "|"}));
        QVERIFY(selected->hasFocus());

        QTest::keyClick(selected, Qt::Key_Up);
        QTest::keyClick(selected, Qt::Key_Up);
        QTest::keyClick(selected, Qt::Key_Enter);
        QVERIFY(list->openForm());
        QCOMPARE(list->openForm()->tag(), QStringLiteral("cu1"));
        VERIFY_MESSAGES(none);
    }

    void closingTheListClosesItsFormFirst() {
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        ScriptedMessages none;
        QPointer<frmPressure_Load> w = openList();
        doubleClick(tree(*w, "lvSelected"), 0);
        QPointer<OperationForm> form = w->openForm();
        QVERIFY(form);
        form->findChild<QLineEdit*>(QStringLiteral("txtV1"))->setText(QStringLiteral("11"));

        QVERIFY(w->closeWindow());
        QVERIFY(!form->isVisible());
        QCOMPARE(storedList(), QStringList{"1 cu 11 eight"});
        settle();
        QVERIFY(!form);
        QVERIFY(!w);
        VERIFY_MESSAGES(none);
    }

    // Every way of closing the list while an operation form is open closes the form (which
    // hands back its inputs) and then the list, and shows no box. The boxes are real ones, so
    // that a box shown by mistake runs its own event loop with the windows closing behind it.
    void everyCloseOfTheListWithAFormOpen_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("Alt+X in the list, keys up before the click") << "Alt+X quick";
        QTest::newRow("Alt+X in the list, keys held past the click") << "Alt+X held";
        QTest::newRow("Exit clicked") << "click";
        QTest::newRow("close box") << "close box";
        QTest::newRow("Ctrl+F4") << "Ctrl+F4";
    }
    void everyCloseOfTheListWithAFormOpen() {
        QFETCH(QString, path);
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        KeyedBoxes boxes;
        QPointer<frmPressure_Load> list = openList();
        QTreeWidget* selected = tree(*list, "lvSelected");
        QTRY_VERIFY(selected->hasFocus());
        QTest::keyClick(selected, Qt::Key_Home);
        QTest::keyClick(selected, Qt::Key_Return);
        QPointer<OperationForm> form = list->openForm();
        QVERIFY(form);
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("txtV1"));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->setText(QStringLiteral("11"));

        // Ctrl+Tab makes the list the active window again, with its focus in the list.
        QTest::keyPress(box, Qt::Key_Control);
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        QTRY_COMPARE(m_area.activeSubWindow(), list->frame());
        QTRY_VERIFY(selected->hasFocus());

        if (path.startsWith(QLatin1String("Alt+X"))) {
            QTest::keyPress(selected, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyPress(selected, Qt::Key_X, Qt::AltModifier);
            if (path.endsWith(QLatin1String("held")))
                QTRY_VERIFY(!list || !list->isVisible());
            // The keys come up wherever the focus is by then.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                          : static_cast<QWidget*>(&m_area);
            QTest::keyRelease(target, Qt::Key_X, Qt::AltModifier);
            target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                 : static_cast<QWidget*>(&m_area);
            QTest::keyRelease(target, Qt::Key_Alt);
        } else if (path == QLatin1String("click")) {
            QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                              Qt::LeftButton);
        } else if (path == QLatin1String("close box")) {
            list->frame()->close();
        } else {
            m_area.closeActiveSubWindow(); // what the main window's Ctrl+F4 does
        }
        QTRY_VERIFY(!list);
        QVERIFY(!form);
        settle();
        QCOMPARE(boxes.shown, QStringList());
        QCOMPARE(storedList(), QStringList{"1 cu 11 eight"});
    }

    void rowsWithoutAFormOpenNothing() {
        storeRow(1, QStringLiteral("oe")); // no extrusion form registered here
        storeRow(2, QStringLiteral("zz"));
        ScriptedMessages none;
        QPointer<frmPressure_Load> list = openList();
        frmPressure_Load& w = *list;
        addType(w, QStringLiteral("Trimming"));
        doubleClick(tree(w, "lvSelected"), 0);
        doubleClick(tree(w, "lvSelected"), 1);
        QCOMPARE(w.counter(), 0);
        QVERIFY(!w.openForm());
        // Nothing opened, so nothing was written either.
        QCOMPARE(storedList(), (QStringList{"1 oe", "2 zz"}));
        VERIFY_MESSAGES(none);
    }

    void aFormThatFailsWhileOpeningFreesTheList() {
        operationForms::registerForm({QStringLiteral("tr")}, [] { return new FailingForm; });
        storeRow(1, QStringLiteral("tr"));
        storeRow(2, QStringLiteral("cu"));
        ScriptedMessages none;
        QPointer<frmPressure_Load> list = openList();
        frmPressure_Load& w = *list;
        doubleClick(tree(w, "lvSelected"), 0);
        settle();
        operationForms::unregisterForm({QStringLiteral("tr")});
        QVERIFY(!w.openForm());
        QCOMPARE(w.counter(), 0);
        doubleClick(tree(w, "lvSelected"), 1);
        QCOMPARE(w.counter(), 1);
        VERIFY_MESSAGES(none);
    }

    void theListsPlacementWinsOverTheFormsOwn() {
        operationForms::registerForm({QStringLiteral("ob")}, [] { return new SelfPlacingForm; });
        storeRow(1, QStringLiteral("ob"));
        ScriptedMessages none;
        QPointer<frmPressure_Load> list = openList();
        doubleClick(tree(*list, "lvSelected"), 0);
        operationForms::unregisterForm({QStringLiteral("ob")});
        QVERIFY(list->openForm());
        QWidget* frame = list->openForm()->frame();
        QCOMPARE(frame->pos(), QPoint(twips::toPixels(550), twips::toPixels(50)));
        QCOMPARE(frame->size(), QSize(twips::toPixels(13155), twips::toPixels(9250)));
        VERIFY_MESSAGES(none);
    }

    // On a database the user may only read: told once, in plain words; closing asks before the
    // changes are given up, and No (the button Enter presses) keeps the window and its list.
    void aReadOnlyDatabaseIsToldOnceAndClosingAsks() {
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        testDatabase::reopenReadOnly();
        ScriptedMessages boxes;
        QPointer<frmPressure_Load> w = openList();
        QTreeWidget* selected = tree(*w, "lvSelected");
        auto* exit = w->findChild<QPushButton*>(QStringLiteral("cmdExit"));
        addType(*w, QStringLiteral("Piercing"));

        // Opening a row cannot write the list first; the form opens all the same.
        boxes.expect(QStringLiteral("The database is read-only, so the calculation list of the "
                                    "product \"O'Neil\" cannot be saved."));
        doubleClick(selected, 0);
        QCOMPARE(w->counter(), 1);
        QVERIFY(w->openForm()->closeWindow());
        doubleClick(selected, 1); // not said again
        QCOMPARE(w->counter(), 1);
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().icon, msg::Icon::Exclamation);

        const QString question = QStringLiteral("Close the list and discard its changes?");
        boxes.expect(question, msg::Answer::No);
        QTest::mouseClick(exit, Qt::LeftButton);
        settle();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->counter(), 0); // its operation form has closed
        QCOMPARE(rowsOf(selected), (QStringList{"1|Cut-Off", "2|Piercing", "|"}));
        VERIFY_MESSAGES(boxes);
        const msg::Message asked = boxes.shown.last();
        QVERIFY(asked.text.contains(QStringLiteral("read-only")));
        QCOMPARE(int(asked.buttons), int(msg::Buttons::YesNo));
        QVERIFY(asked.defaultNo);

        boxes.expect(question, msg::Answer::Yes);
        QTest::mouseClick(exit, Qt::LeftButton);
        settle();
        QVERIFY(!w);
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 3);
        QCOMPARE(storedList(), QStringList{"1 cu 10"});
    }

    // A write that fails on a writable database: the "Error:" box once, the stored list as it
    // was; a later write that succeeds stores everything, and closing then asks nothing.
    void aFailedWriteIsToldOnceAndKeepsTheStoredList() {
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        database::exec(database::main(),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON LOAD_PRESS "
                                      "BEGIN SELECT RAISE(ABORT, 'no room left'); END"));
        ScriptedMessages boxes;
        QPointer<frmPressure_Load> w = openList();
        QTreeWidget* selected = tree(*w, "lvSelected");
        addType(*w, QStringLiteral("Piercing"));
        boxes.expect(QStringLiteral("Error: 3000\nno room left"));
        doubleClick(selected, 0);
        QVERIFY(w->openForm()->closeWindow());
        doubleClick(selected, 1);
        QVERIFY(w->openForm()->closeWindow());
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().icon, msg::Icon::Critical);
        QCOMPARE(storedList(), QStringList{"1 cu 10"});

        // Closing now would lose the changes: asked, with the reason.
        boxes.expect(QStringLiteral("could not be saved.\nError: 3000\nno room left"),
                     msg::Answer::No);
        QVERIFY(!w->closeWindow());
        VERIFY_MESSAGES(boxes);

        database::exec(database::main(), QStringLiteral("DROP TRIGGER refuse"));
        doubleClick(selected, 0);
        QCOMPARE(storedList(), (QStringList{"1 cu 10 eight", "2 pi  eight"}));
        QVERIFY(w->closeWindow());
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 2);
    }

    void aListThatCouldNotBeReadIsNeverWritten() {
        storeRow(1, QStringLiteral("cu"), QStringLiteral("10"));
        database::exec(database::main(),
                       QStringLiteral("ALTER TABLE LOAD_PRESS RENAME COLUMN v1 TO v1_gone"));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Error: 3000\n"));
        QPointer<frmPressure_Load> w = openList();
        QVERIFY(!tree(*w, "lvSelected")->isEnabled());
        QCOMPARE(rowsOf(tree(*w, "lvSelected")), QStringList{"|"});
        QVERIFY(!w->Update_Rec_List());
        QVERIFY(w->closeWindow());
        VERIFY_MESSAGES(messages); // one box, at Load; none at closing
        database::exec(database::main(),
                       QStringLiteral("ALTER TABLE LOAD_PRESS RENAME COLUMN v1_gone TO v1"));
        QCOMPARE(storedList(), QStringList{"1 cu 10"});
    }
};

QTEST_MAIN(tst_frmPressure_Load)
#include "tst_frmPressure_Load.moc"
