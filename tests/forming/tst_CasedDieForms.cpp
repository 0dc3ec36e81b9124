// The four cased-die windows, driven through their controls: restoring a linked die from its
// list row or the product's own row, keeping its values, failing cleanly, and the stand-alone
// copies with their headings, tab orders and reference diameters.
#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "UnsavedTestSupport.h"
#include "forming/core/DieRow.h"
#include "forming/ui/CasedDieForms.h"
#include "forming/ui/DieWindows.h"
#include "forming/ui/FormingWindows.h"
#include "forming/ui/frmPressure_Load.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <optional>

using namespace forming;

namespace {

// The name holds an apostrophe, so every query here binds it as a parameter rather than pasting it
// into SQL text, and the expected message texts quote it exactly as stored.
const QString kProduct = QStringLiteral("O'Neil");
// The registry names of the two linked die windows, which read and write LOAD_PRESS rows; the
// stand-alone forms are named by kDDC() and kDSC() further down.
const QString kDouble = dieWindows::frmDie_Double_Case;
const QString kSingle = dieWindows::frmDie_Single_Case;
// Double die columns in the order dieValues() reports them: D1, D2, D3 and D4, then the option
// indices of the insert, sleeve and die case groups (see the message lines expected in
// restoresItsRow_data).
const QStringList kDcColumns{"dc1", "dc2", "dc3", "dc4", "dc5", "dc6", "dc7"};
// Single die columns: D1, D2 and D4, then the insert and die case option indices; there is no D3
// and no sleeve group.
const QStringList kScColumns{"sc1", "sc2", "sc3", "sc4", "sc5"};

// Any name other than kDouble gets the single columns, so this should only be called with one of
// the two linked names.
const QStringList& dieColumns(const QString& form) {
    return form == kDouble ? kDcColumns : kScColumns;
}

// A LOAD_PRESS row of the product; "NULL" in `values` stores a Null.
void storeRow(int srno, const QString& code, const QStringList& columns = {},
              const QStringList& values = {}) {
    // names and bound grow in step, so columns must have at least values.size() entries; extra
    // columns are ignored. With no values the row carries only name, srno and operation. Example:
    // storeRow(2, "te", kDcColumns, {"9", "NULL"}) inserts name, srno, operation, dc1 and dc2,
    // with dc2 bound as an invalid QVariant, which is a SQL Null.
    QStringList names{"name", "srno", "operation"};
    QVariantList bound{kProduct, srno, code};
    for (int i = 0; i < values.size(); ++i) {
        names << columns[i];
        bound << (values[i] == QLatin1String("NULL") ? QVariant() : QVariant(values[i]));
    }
    // One "?" per column name, so the placeholder count always matches the bound list.
    const QString marks = QStringList(QList<QString>(names.size(), QStringLiteral("?"))).join(',');
    database::exec(
        database::main(),
        QStringLiteral("INSERT INTO LOAD_PRESS (%1) VALUES (%2)").arg(names.join(','), marks),
        bound);
}

// The die columns of the product's srno 0 rows, one text per row ("" for a Null).
QStringList rowZeroValues(const QString& form) {
    // Ordering by rowid keeps insertion order, so the first srno 0 row stored comes first. Each
    // row becomes one string with its columns joined by '|', and a Null reads as "". For example,
    // {"6", "", "", "", "2", "", ""} comes back as "6||||2||".
    database::Statement q = database::exec(
        database::main(),
        QStringLiteral("SELECT %1 FROM LOAD_PRESS WHERE name = ? AND srno = 0 ORDER BY rowid")
            .arg(dieColumns(form).join(',')),
        {kProduct});
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < dieColumns(form).size(); ++i)
            values << q.value(i).toString();
        rows << values.join('|');
    }
    return rows;
}

// Several rounds deliver deferred deletions and any events posted while earlier ones were being
// handled. Closing windows relies on this, so checks of what is still loaded come only after it
// runs.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Shows a die window as its openers do: the Tag first, then shown.
CasedDieForm* showDie(const QString& name, const QString& tag = {}) {
    // The window is loaded before it is shown, so the Tag is already set when the form first
    // shows. A default (null) tag skips setTag entirely, which is how the stand-alone forms open.
    // An unregistered name aborts the whole run rather than failing one test.
    WindowRegistry& registry = WindowRegistry::instance();
    auto* form = qobject_cast<CasedDieForm*>(registry.load(name));
    if (!form)
        qFatal("%s is not registered", qPrintable(name));
    if (!tag.isNull())
        form->setTag(tag);
    registry.show(name);
    return form;
}

QLineEdit* box(const QWidget* form, const QString& name) {
    return formingTest::box(*form, name);
}

void type(QWidget* form, const QString& name, const QString& text) {
    // Clearing by selecting all and pressing Backspace, then typing key by key, makes the form see
    // the same key and text-change events as a user would. An empty text leaves the box cleared,
    // which the "txtD1=" steps of referenceDiameters use.
    QLineEdit* b = box(form, name);
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, text);
}

void choose(QWidget* form, const QString& option) {
    // QVERIFY2 inside this void helper only returns from the helper; the calling test goes on, but
    // the failure is still recorded.
    auto* b = form->findChild<QRadioButton*>(option);
    QVERIFY2(b, qPrintable(option));
    // The click lands 5 pixels from the button's left edge at mid-height, not at the widget's
    // centre.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
}

// The stops of the Tab key from `first` on, an option group counting once (by its frame).
QStringList tabStops(QWidget* form, QWidget* first) {
    // Walks the focus chain from first until it comes back to first; first must be non-null and
    // inside the chain. Only enabled descendants of form that accept Tab focus count. Radio
    // buttons are reported by their parent frame's name, and consecutive repeats are dropped, so
    // the three buttons of fraInsert give one "fraInsert" stop.
    QStringList stops;
    QWidget* w = first;
    do {
        if (form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
            QString name = w->objectName();
            if (qobject_cast<QRadioButton*>(w))
                name = w->parentWidget()->objectName();
            if (stops.isEmpty() || stops.last() != name)
                stops << name;
        }
        w = w->nextInFocusChain();
    } while (w != first);
    return stops;
}

} // namespace

// Every window in these tests opens inside m_area through the shared WindowRegistry, and each test
// starts from a fresh database with kProduct as the current product.
class tst_CasedDieForms : public QObject {
    Q_OBJECT

    QMdiArea m_area;

    // Returns null if the registry does not hand back a frmPressure_Load, so callers wrap it in
    // QVERIFY.
    frmPressure_Load* openList() {
        return qobject_cast<frmPressure_Load*>(
            WindowRegistry::instance().show(QStringLiteral("frmPressure_Load")));
    }

private Q_SLOTS:
    void initTestCase() {
        // Style and keyboard rules are installed once, before any form exists, so each form built
        // later sees them.
        applyProgramStyle();
        installKeyboardRules();
        m_area.resize(1500, 1000);
        m_area.show();
        // The area must be exposed before key clicks, mouse clicks and focus checks on its
        // subwindows mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&m_area));
        WindowRegistry& registry = WindowRegistry::instance();
        registry.setMdiArea(&m_area);
        registry.setOwner(&m_area);
        // Registration comes after the area is set, and showDie relies on every die name being
        // registered here.
        registerFormingWindows(registry);
    }

    void init() {
        // A fresh database for each test function and data row, so rows stored by one case never
        // leak into the next.
        testDatabase::openFresh();
        testDatabase::addProduct(kProduct);
        // The current product is reset before it is named, so no other field of CurrentProduct
        // carries over between tests.
        currentProduct() = CurrentProduct{};
        currentProduct().gProdName = kProduct;
    }

    void cleanup() {
        WindowRegistry& registry = WindowRegistry::instance();
        // Every window still loaded is closed, including the list and the die-type window, so the
        // next test starts with an empty registry.
        for (const QString& name : registry.loadedNames())
            registry.close(name);
        // Deferred deletions must run before init() opens the next database; otherwise a closing
        // form could still touch the old one.
        settle();
        currentProduct() = CurrentProduct{};
    }
    void cleanupTestCase() { testDatabase::close(); }

    // A linked die restores its row: the list's row for a row number of 1 or more, else the
    // product's first srno 0 row. Null reads as "", an option index only when exact and in its
    // group; the Calculate of the restore fills the results silently. A stored value that
    // cannot be shown is left out, and one message names each such value.
    void restoresItsRow_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("listRow"); // die values of list row 2
        QTest::addColumn<QStringList>("rowZero"); // empty: the product has no srno 0 row
        QTest::addColumn<QStringList>("expected");
        // txtZ2 (double) or txtP1 (single) after the restore: its start; "" for empty results,
        // "*" for results of any value.
        QTest::addColumn<QString>("firstResult");
        // The lines of the message about values left out; empty: no message.
        QTest::addColumn<QStringList>("told");

        // Heading of the message when the values come from the product's srno 0 row; row2Told
        // below is the heading when they come from list row 2.
        const QString rowZeroTold =
            QStringLiteral("The die values stored with the product \"O'Neil\" could not all "
                           "be shown:");
        const QString rowTwoTold = QStringLiteral(
            "The die values stored in row 2 of the calculation list could not all be shown:");
        const QStringList full{"10", "17", "29", "50", "", "", ""};
        // Tag "2,te" picks list row 2, so the srno 0 row with 9 as D1 is ignored. Empty material
        // columns read as index 0, and "0.1269" matches txtZ2 of the double example in
        // calculateShowsResultsAndTheFirstBrokenRule_data, which uses the same diameters and
        // insert.
        QTest::newRow("double, list row")
            << kDouble << "2,te" << full << QStringList{"9", "", "", "", "3", "2", "1"}
            << QStringList{"10", "17", "29", "50", "0", "0", "0"} << "0.1269" << QStringList{};
        QTest::newRow("double, list row with materials")
            << kDouble << "2,te" << QStringList{"10", "17", "29", "50", "3", "2", "1"}
            << QStringList{} << QStringList{"10", "17", "29", "50", "3", "2", "1"} << "*"
            << QStringList{};
        // Two srno 0 rows are stored, mu first and one full of 99s after it; the values show that
        // only the first one is read.
        QTest::newRow("double, row 0")
            << kDouble << "0,mu" << full << QStringList{"10", "17", "29", "50", "", "", ""}
            << QStringList{"10", "17", "29", "50", "0", "0", "0"} << "0.1269" << QStringList{};
        // Only D1 is stored, so the restore's Calculate leaves txtZ2 empty and shows no message.
        QTest::newRow("double, negative row reads row 0")
            << kDouble << "-1,x" << full << QStringList{"11", "", "", "", "", "", ""}
            << QStringList{"11", "", "", "", "0", "0", "0"} << "" << QStringList{};
        QTest::newRow("double, no row 0")
            << kDouble << "0,mu" << full << QStringList{}
            << QStringList{"", "", "", "", "0", "0", "0"} << "" << QStringList{};
        // A Null D2 reads as "" with no message, but "1.0", "7" and " 1" are each refused: only an
        // exact index inside its group is taken, and each refused value keeps the group's first
        // choice and gets its own line, in column order.
        QTest::newRow("double, Null and bad indices")
            << kDouble << "0,mu" << full << QStringList{"10", "NULL", "29", "50", "1.0", "7", " 1"}
            << QStringList{"10", "", "29", "50", "0", "0", "0"} << ""
            << QStringList{rowZeroTold,
                           "Insert (Nib) Material: \"1.0\" is none of the choices; \"Carbide "
                           "GT-30\" stays chosen.",
                           "Int. Sleeve Material: \"7\" is none of the choices; \"AISI H-13\" "
                           "stays chosen.",
                           "Die Case Material: \" 1\" is none of the choices; \"AISI H-13\" "
                           "stays chosen."};
        QTest::newRow("double, letters in D1 and insert 9")
            << kDouble << "0,mu" << full << QStringList{"abc", "17", "29", "50", "9", "", ""}
            << QStringList{"", "17", "29", "50", "0", "0", "0"} << ""
            << QStringList{rowZeroTold, "D1: \"abc\" is not a number; the box is left empty.",
                           "Insert (Nib) Material: \"9\" is none of the choices; \"Carbide "
                           "GT-30\" stays chosen."};
        // Insert index 3 is accepted, a Null sleeve silently falls back to 0, and only the die
        // case "-1" is reported.
        QTest::newRow("double, M-2 insert")
            << kDouble << "0,mu" << full << QStringList{"", "", "", "", "3", "NULL", "-1"}
            << QStringList{"", "", "", "", "3", "0", "0"} << ""
            << QStringList{rowZeroTold, "Die Case Material: \"-1\" is none of the choices; "
                                        "\"AISI H-13\" stays chosen."};

        const QStringList single{"10", "22", "50", "", ""};
        QTest::newRow("single, list row")
            << kSingle << "2,oe" << single << QStringList{}
            << QStringList{"10", "22", "50", "0", "0"} << "1370.5" << QStringList{};
        // A decimal comma is not read as a number, and the heading names list row 2 because the
        // values came from the list.
        QTest::newRow("single, list row with a comma and insert 4")
            << kSingle << "2,oe" << QStringList{"1,5", "22", "50", "4", ""} << QStringList{}
            << QStringList{"", "22", "50", "0", "0"} << ""
            << QStringList{rowTwoTold, "D1: \"1,5\" is not a number; the box is left empty.",
                           "Insert (Nib) Material: \"4\" is none of the choices; \"Carbide "
                           "GT-30\" stays chosen."};
        // "01" is refused although it reads as 1 as a number, so the index text must match
        // exactly.
        QTest::newRow("single, row 0")
            << kSingle << "0,mu" << single << QStringList{"12", "NULL", "40", "2", "01"}
            << QStringList{"12", "", "40", "2", "0"} << ""
            << QStringList{rowZeroTold, "Die Case Material: \"01\" is none of the choices; "
                                        "\"AISI H-13\" stays chosen."};
        QTest::newRow("single, no row 0")
            << kSingle << "0,mu" << single << QStringList{} << QStringList{"", "", "", "0", "0"}
            << "" << QStringList{};
    }
    void restoresItsRow() {
        QFETCH(QString, form);
        QFETCH(QString, tag);
        QFETCH(QStringList, listRow);
        QFETCH(QStringList, rowZero);
        QFETCH(QStringList, expected);
        QFETCH(QString, firstResult);
        QFETCH(QStringList, told);

        // Row 1 is stored in every case so that the list holds rows 1 and 2, which makes row 2 a
        // valid list row number.
        storeRow(1, QStringLiteral("oe"));
        storeRow(2, QStringLiteral("te"), dieColumns(form), listRow);
        if (!rowZero.isEmpty()) {
            storeRow(0, QStringLiteral("mu"), dieColumns(form), rowZero);
            // The second srno 0 row follows the first in rowid order; a restore that read any row
            // but the first would show 99s.
            storeRow(0, QStringLiteral("xx"), dieColumns(form), QStringList(rowZero.size(), "99"));
        }
        ScriptedMessages boxes;
        // Only the heading is scripted as the expected message; the full text is compared after
        // the form has opened.
        if (!told.isEmpty())
            boxes.expect(told.first());
        // The list is opened before the die because a row number of 1 or more is read from the
        // open list.
        QVERIFY(openList());
        CasedDieForm* die = showDie(form, tag);
        // Checked right after showing, so any message must have come from the restore itself.
        VERIFY_MESSAGES(boxes);
        if (!told.isEmpty()) {
            // One box, naming every value left out; the form stays open.
            QCOMPARE(boxes.shown.size(), 1);
            // The message text is the heading, a blank line, then one line for each value left
            // out.
            QCOMPARE(boxes.shown.first().text, told.first() + "\n\n" + told.mid(1).join('\n'));
            QCOMPARE(boxes.shown.first().icon, msg::Icon::Exclamation);
            QCOMPARE(boxes.shown.first().title, die->windowTitle());
            // The form is still the loaded instance, so a partial restore does not close it.
            QCOMPARE(WindowRegistry::instance().loaded(form), die);
        }

        QCOMPARE(die->dieValues(), expected);
        const QString shown =
            box(die, form == kDouble ? QStringLiteral("txtZ2") : QStringLiteral("txtP1"))->text();
        // "*" only asks for some result, "" demands an empty box, and anything else must be a
        // prefix of what is shown.
        if (firstResult == QLatin1String("*"))
            QVERIFY(!shown.isEmpty());
        else if (firstResult.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.startsWith(firstResult), qPrintable(shown));
        VERIFY_MESSAGES(boxes);
    }

    // Restoring that fails shows the error box and closes the form, and the die-type window
    // with it.
    void failedRestoreClosesTheForm_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("tableBroken"); // the product's own row cannot be read
        // A tag without a comma fails with "Error: 9". A non-numeric row gives "Error: 13", and a
        // row beyond the two stored rows, or any row while the list is closed, gives "Error: 9".
        QTest::newRow("no comma") << kDouble << "3" << true << "Error: 9" << false;
        QTest::newRow("row not a number") << kSingle << "x,oe" << true << "Error: 13" << false;
        QTest::newRow("row beyond the list") << kDouble << "3,oe" << true << "Error: 9" << false;
        QTest::newRow("list not open") << kSingle << "1,oe" << false << "Error: 9" << false;
        QTest::newRow("product's row unreadable") << kDouble << "0,mu" << false << "Error: 3000\n"
                                                  << true;
    }
    void failedRestoreClosesTheForm() {
        QFETCH(QString, form);
        QFETCH(QString, tag);
        QFETCH(bool, listOpen);
        QFETCH(QString, error);
        QFETCH(bool, tableBroken);
        // The list holds rows 1 and 2, so row 3 in the tag is beyond it.
        storeRow(1, QStringLiteral("oe"));
        storeRow(2, QStringLiteral("te"));
        if (listOpen)
            QVERIFY(openList());
        if (tableBroken)
            database::exec(database::main(),
                           QStringLiteral("ALTER TABLE LOAD_PRESS RENAME COLUMN dc1 TO dc1_gone"));
        ScriptedMessages boxes;
        boxes.expect(error);
        showDie(form, tag);
        // The die-type window opens along with the die and is still there before settle(); the
        // error closes both only once deferred events have run.
        QVERIFY(WindowRegistry::instance().loaded(dieWindows::frmDieType));
        settle();
        VERIFY_MESSAGES(boxes);
        // A failed restore uses the Critical icon, unlike the Exclamation of a partial restore and
        // the Information of a broken rule.
        QCOMPARE(boxes.shown.first().icon, msg::Icon::Critical);
        QVERIFY(!WindowRegistry::instance().loaded(form));
        QVERIFY(!WindowRegistry::instance().loaded(dieWindows::frmDieType));
    }

    // Closing a linked die writes its values back: into its list row (which the list then
    // writes with the row), or into the product's srno 0 row, inserted when there is none.
    void closingKeepsTheValues_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("rowZeroStored");
        QTest::addColumn<QStringList>("expected");
        // The last three values are the option indices that the clicks on optInsert2, optSleeve1
        // and optDieCase1 select.
        const QStringList twin{"12.5", "20", "33", "60", "2", "1", "1"};
        const QStringList single{"12.5", "20", "60", "2", "1"};
        QTest::newRow("double, list row") << kDouble << "2,te" << false << twin;
        QTest::newRow("double, row 0 stored") << kDouble << "0,mu" << true << twin;
        QTest::newRow("double, row 0 inserted") << kDouble << "0,mu" << false << twin;
        QTest::newRow("single, list row") << kSingle << "2,te" << false << single;
        QTest::newRow("single, row 0 inserted") << kSingle << "0,mu" << false << single;
    }
    void closingKeepsTheValues() {
        QFETCH(QString, form);
        QFETCH(QString, tag);
        QFETCH(bool, rowZeroStored);
        QFETCH(QStringList, expected);
        storeRow(1, QStringLiteral("oe"));
        storeRow(2, QStringLiteral("te"));
        if (rowZeroStored)
            storeRow(0, QStringLiteral("mu"), {"v1"}, {"kept"});
        ScriptedMessages none;
        frmPressure_Load* list = openList();
        QVERIFY(list);
        CasedDieForm* die = showDie(form, tag);

        const bool twin = form == kDouble;
        type(die, QStringLiteral("txtD1"), expected[0]);
        type(die, QStringLiteral("txtD2"), expected[1]);
        if (twin)
            type(die, QStringLiteral("txtD3"), expected[2]);
        // D4 sits at index 3 of a double's values but at index 2 of a single's, which has no D3.
        type(die, QStringLiteral("txtD4"), expected[twin ? 3 : 2]);
        choose(die, QStringLiteral("optInsert2"));
        if (twin)
            choose(die, QStringLiteral("optSleeve1"));
        choose(die, QStringLiteral("optDieCase1"));
        QTest::mouseClick(die->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
        settle();
        QVERIFY(!WindowRegistry::instance().loaded(form));

        // The index in a LoadRow where the die values begin, which differs between the double and
        // single die.
        const int first = twin ? kFirstDoubleDieElement : kFirstSingleDieElement;
        if (tag.startsWith(QLatin1String("0,"))) {
            QCOMPARE(rowZeroValues(form), QStringList{expected.join('|')});
            // Exactly one srno 0 row with v1 as "kept" (stored case) or Null (inserted case, read
            // as '' through coalesce). This proves no extra row was added and an inserted row sets
            // only the die columns.
            QCOMPARE(testDatabase::count(
                         QStringLiteral("SELECT count(*) FROM LOAD_PRESS WHERE name = ? AND "
                                        "srno = 0 AND coalesce(v1, '') = ?"),
                         {kProduct, rowZeroStored ? QStringLiteral("kept") : QString("")}),
                     1);
        } else {
            // Closing first puts the values into the list's row in memory; the database keeps the
            // old row until the list itself writes.
            const LoadRow row = *list->listRow(2);
            QCOMPARE(QStringList(row.begin() + first, row.begin() + first + expected.size()),
                     expected);
            // The list writes its rows, and only then does LOAD_PRESS row 2 hold the die values.
            QVERIFY(list->Update_Rec_List());
            database::Statement q = database::exec(
                database::main(),
                QStringLiteral("SELECT %1 FROM LOAD_PRESS WHERE name = ? AND srno = 2")
                    .arg(dieColumns(form).join(',')),
                {kProduct});
            QVERIFY(q.next());
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(q.value(i).toString(), expected[i]);
        }

        // Opened again, the die shows what was left.
        die = showDie(form, tag);
        QCOMPARE(die->dieValues(), expected);
        VERIFY_MESSAGES(none);
    }

    // The product's row on a database that does not take the changes: closing asks, with the
    // reason, before they are given up. No (the button Enter presses) keeps the window and its
    // values; Yes closes it and the row stays as it was.
    // A die saves when it closes, so the words for a locked database say to press Exit.
    void unwrittenRowZeroIsKeptUntilGivenUp_data() {
        QTest::addColumn<QString>("form");
        // "locked" is made by holding a DatabaseLock; the other two go through refuseWrites, with
        // true for read-only.
        QTest::addColumn<QString>("refusal"); // "read-only", "refused" or "locked"
        QTest::addColumn<QString>("reason");
        const QString plain = QStringLiteral("The database is read-only, so the die values of the "
                                             "product \"O'Neil\" cannot be saved.");
        QTest::newRow("double, read-only") << kDouble << "read-only" << plain;
        QTest::newRow("single, read-only") << kSingle << "read-only" << plain;
        QTest::newRow("double, refused write")
            << kDouble << "refused"
            << "The die values of the product \"O'Neil\" could not be saved.\nError: 3000\n"
               "refused";
        QTest::newRow("single, locked by another program")
            << kSingle << "locked"
            << "The database is being used by another program, so the die values of the product "
               "\"O'Neil\" could not be saved; your changes are still here. Close the other "
               "program and press Exit to save them.";
    }
    void unwrittenRowZeroIsKeptUntilGivenUp() {
        QFETCH(QString, form);
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        const QStringList stored = form == kDouble
                                       ? QStringList{"10", "17", "29", "50", "1", "1", "1"}
                                       : QStringList{"10", "17", "50", "1", "1"};
        storeRow(0, QStringLiteral("mu"), dieColumns(form), stored);
        std::optional<formingTest::DatabaseLock> lock;
        // The optional keeps the lock alive only as long as the test wants; reset() below releases
        // it.
        if (refusal == QLatin1String("locked"))
            lock.emplace();
        else
            formingTest::refuseWrites(refusal == QLatin1String("read-only"));
        ScriptedMessages boxes;
        CasedDieForm* die = showDie(form, QStringLiteral("0,mu"));
        type(die, QStringLiteral("txtD1"), QStringLiteral("12"));
        choose(die, QStringLiteral("optInsert2"));
        // Captured before Exit so that the No answer can be checked to leave exactly these values.
        const QStringList typed = die->dieValues();
        QCOMPARE(typed.value(0), QStringLiteral("12"));

        const QString question = QStringLiteral("Close the die form and discard its changes?");
        boxes.expect(question, msg::Answer::No);
        QTest::mouseClick(die->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
        settle();
        // After No, the same instance is still loaded and visible, with nothing retyped.
        QCOMPARE(WindowRegistry::instance().loaded(form), die);
        QVERIFY(die->isVisible());
        QCOMPARE(die->dieValues(), typed);
        // Only one box has shown at this point, so the reason and the question appear together in
        // it.
        formingTest::verifyOnlyTheQuestion(boxes, reason, question);
        // Stops here after a failure so that the later steps do not pile up errors on a window in
        // an unknown state.
        if (QTest::currentTestFailed())
            return;

        if (lock) {
            // What the words say works: the other program gone, Exit saves the changes.
            lock.reset();
            QTest::mouseClick(die->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                              Qt::LeftButton);
            settle();
            QVERIFY(!WindowRegistry::instance().loaded(form));
            // Still one box: with the lock released, the second Exit saves without asking
            // anything.
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(rowZeroValues(form), QStringList{typed.join('|')});
            return;
        }
        boxes.expect(question, msg::Answer::Yes);
        // closeWindow() returns true because Yes gives the changes up. Two boxes in all (the No
        // and then the Yes), and the stored row keeps its original values.
        QVERIFY(die->closeWindow());
        settle();
        QVERIFY(!WindowRegistry::instance().loaded(form));
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(rowZeroValues(form), QStringList{stored.join('|')});
    }

    // Shown for another row while its changes to the product's row cannot be written, a die
    // asks first: No keeps them on the screen, Yes shows the other row.
    void leavingUnwrittenRowZeroAsks() {
        storeRow(1, QStringLiteral("oe"));
        storeRow(2, QStringLiteral("te"), kDcColumns, {"8", "14", "24", "40", "1", "1", "1"});
        storeRow(0, QStringLiteral("mu"), kDcColumns, {"6", "", "", "", "2", "", ""});
        // The rows are stored first and the database is then reopened read-only, so the die can
        // read row 0 but not write its changes back.
        testDatabase::reopenReadOnly();
        ScriptedMessages boxes;
        QVERIFY(openList());
        CasedDieForm* die = showDie(kDouble, QStringLiteral("0,mu"));
        type(die, QStringLiteral("txtD1"), QStringLiteral("11"));
        const QStringList typed = die->dieValues();

        const QString question =
            QStringLiteral("Show the die values of the other row and discard them?");
        boxes.expect(question, msg::Answer::No);
        // No to the question keeps the typed values, and the form stays on the product's row.
        showDie(kDouble, QStringLiteral("2,te"));
        QCOMPARE(die->dieValues(), typed);

        boxes.expect(question, msg::Answer::Yes);
        // "2,8" has a number after the comma instead of an operation code, yet it still selects
        // list row 2.
        showDie(kDouble, QStringLiteral("2,8")); // the die selection's Tag for that row
        QCOMPARE(die->dieValues(), (QStringList{"8", "14", "24", "40", "1", "1", "1"}));
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(boxes.shown.first().text.startsWith(QStringLiteral("The database is read-only")));
        // defaultNo is the Enter-pressed answer, so pressing Enter keeps the unwritten values.
        QVERIFY(boxes.shown.first().defaultNo);
        // The stored row 0 is unchanged by either answer, because the database refuses the write.
        QCOMPARE(rowZeroValues(kDouble), QStringList{"6||||2||"});
    }

    // Shown again for another row, a linked die keeps the first row's values in that row and
    // shows the other row's; the same row again keeps what the user typed.
    void anotherRowRestoresThatRow() {
        storeRow(1, QStringLiteral("oe"), kDcColumns, {"10", "17", "29", "50", "", "", ""});
        storeRow(2, QStringLiteral("te"), kDcColumns, {"8", "14", "24", "40", "1", "1", "1"});
        storeRow(0, QStringLiteral("mu"), kDcColumns, {"6", "", "", "", "2", "", ""});
        ScriptedMessages none;
        frmPressure_Load* list = openList();
        CasedDieForm* die = showDie(kDouble, QStringLiteral("1,oe"));
        type(die, QStringLiteral("txtD1"), QStringLiteral("11"));
        choose(die, QStringLiteral("optInsert3"));

        // Same row 1 under another tag: the typed 11 and insert 3 stay, and the sleeve and die
        // case read 0 because row 1 stores no materials.
        showDie(kDouble, QStringLiteral("1,11")); // the die selection's Tag for the same row
        QCOMPARE(die->dieValues(), (QStringList{"11", "17", "29", "50", "3", "0", "0"}));

        // The registry returns the same instance. Row 2's restore runs Calculate, which is why
        // txtZ1 holds a result.
        QCOMPARE(showDie(kDouble, QStringLiteral("2,te")), die);
        QCOMPARE(die->dieValues(), (QStringList{"8", "14", "24", "40", "1", "1", "1"}));
        QCOMPARE(box(die, QStringLiteral("txtZ1"))->text().isEmpty(), false);
        // Leaving row 1 wrote the typed 11 into the list's row 1 in memory.
        QCOMPARE(list->listRow(1)->at(kFirstDoubleDieElement), QStringLiteral("11"));

        showDie(kDouble, QStringLiteral("0,mu"));
        // Row 0 stores only D1 and insert 2; the Null sleeve and die case read 0, and with D2 to
        // D4 empty the results stay empty.
        QCOMPARE(die->dieValues(), (QStringList{"6", "", "", "", "2", "0", "0"}));
        QVERIFY(box(die, QStringLiteral("txtZ1"))->text().isEmpty());

        // Back on row 1, the values come from the list row updated above, not from the database.
        showDie(kDouble, QStringLiteral("1,oe"));
        QCOMPARE(die->dieValues(), (QStringList{"11", "17", "29", "50", "3", "0", "0"}));
        VERIFY_MESSAGES(none);
    }

    // A linked die's sheet, and the PDF name made of it, say which row and operation the die
    // is for: the operation is the row's, also when the die selection showed the form.
    void sheetNamesTheRowAndOperation() {
        storeRow(1, QStringLiteral("oe"), kDcColumns, {"10", "17", "29", "50", "", "", ""});
        storeRow(2, QStringLiteral("te"), kDcColumns, {"8", "14", "24", "40", "1", "1", "1"});
        ScriptedMessages none;
        QVERIFY(openList());
        CasedDieForm* die = showDie(kDouble, QStringLiteral("1,oe"));
        QCOMPARE(die->calculationSheet().title,
                 QStringLiteral("Double Case Die - Row 1, Open Extrusion (Forward)"));
        QCOMPARE(forms::sheetDocumentName(die->calculationSheet()),
                 kProduct + QStringLiteral(" - Double Case Die - Row 1, Open Extrusion (Forward)"));

        // The tag's "8" is not an operation code; the title still takes "te" from row 2 itself.
        showDie(kDouble, QStringLiteral("2,8")); // the die selection's Tag for row 2
        QCOMPARE(die->calculationSheet().title,
                 QStringLiteral("Double Case Die - Row 2, Trapped Extrusion (Forward)"));

        showDie(kDouble, QStringLiteral("0,mu"));
        // For the product's own row the title names the operation only, with no row number.
        QCOMPARE(die->calculationSheet().title, QStringLiteral("Double Case Die - Mid Upset"));
        VERIFY_MESSAGES(none);
    }

    // The results as the forms show them, and the first broken rule on a click only.
    void calculateShowsResultsAndTheFirstBrokenRule_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("diameters"); // D1, D2, (D3,) D4
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QStringList>("results"); // box=text (prefix for general numbers)
        QTest::addColumn<QString>("rule");
        // Every result box is filled when all diameters are given and the rules hold.
        QTest::newRow("double example")
            << kDDC() << QStringList{"10", "17", "29", "50"} << "optInsert0"
            << QStringList{"txtP1=1579.509", "txtP2=906.10", "txtP3=455.53",
                           "txtZ1=0.0600",   "txtZ2=0.1269", "txtZ3=0.1159",
                           "txtD2_D1=1.7",   "txtD4_D1=5",   "txtD3_D2=1.70588235294118"}
            << "";
        // With D4 empty, the pressures, the Z values and D4/D1 stay empty, while D2/D1 and D3/D2,
        // which need no D4, are still shown.
        QTest::newRow("double, D4 empty: only ratios")
            << kDDC() << QStringList{"10", "17", "29", ""} << "optInsert0"
            << QStringList{"txtP1=", "txtZ1=", "txtD4_D1=", "txtD2_D1=1.7",
                           "txtD3_D2=1.70588235294118"}
            << "D1 < D2 < D3 < D4 is required";
        QTest::newRow("single example")
            << kDSC() << QStringList{"10", "22", "50"} << "optInsert0"
            << QStringList{"txtP1=1370.51", "txtP2=553.56", "txtZ1=0.10494", "txtD4_D2=2.27272727"}
            << "";
        // Insert 3 with D2 only slightly above D1 breaks the Z1 rule; only the D2/D1 ratio is
        // checked, as an exact prefix.
        QTest::newRow("single, M-2 insert too thin")
            << kDSC() << QStringList{"10", "12", "50"} << "optInsert3"
            << QStringList{"txtD2_D1=1.2"} << "Z1 > 0 is required: move D2 towards its reference";
        QTest::newRow("single, D1 missing")
            << kDSC() << QStringList{"", "22", "50"} << "optInsert0"
            << QStringList{"txtP1=", "txtD4_D2=2.27272727"} << "D1 > 0 is required";
    }
    void calculateShowsResultsAndTheFirstBrokenRule() {
        QFETCH(QString, form);
        QFETCH(QStringList, diameters);
        QFETCH(QString, insert);
        QFETCH(QStringList, results);
        QFETCH(QString, rule);
        ScriptedMessages boxes;
        // No tag: the stand-alone forms read nothing and open empty.
        CasedDieForm* die = showDie(form);
        const QStringList names = form == kDDC() ? QStringList{"txtD1", "txtD2", "txtD3", "txtD4"}
                                                 : QStringList{"txtD1", "txtD2", "txtD4"};
        for (int i = 0; i < names.size(); ++i)
            type(die, names[i], diameters[i]);
        choose(die, insert);
        // Typing alone must not run Calculate; results appear only after the click below.
        QVERIFY(box(die, QStringLiteral("txtP1"))->text().isEmpty()); // nothing runs by itself
        if (!rule.isEmpty())
            boxes.expect(rule);
        QTest::mouseClick(die->findChild<QPushButton*>(QStringLiteral("cmdCalc")), Qt::LeftButton);
        // Each entry is "box=text". Empty values and the double's Z boxes must match exactly, and
        // every other value only as a prefix, so long decimals need not be spelled out in full.
        for (const QString& result : results) {
            const QString name = result.section('=', 0, 0);
            const QString value = result.section('=', 1);
            const QString shown = box(die, name)->text();
            if (value.isEmpty() || (name.startsWith(QLatin1String("txtZ")) && form == kDDC()))
                QCOMPARE(shown, value);
            else
                QVERIFY2(shown.startsWith(value), qPrintable(name + QLatin1Char('=') + shown));
        }
        VERIFY_MESSAGES(boxes);
        // Only the first broken rule is shown, as one Information box; VERIFY_MESSAGES above fails
        // on any extra box.
        if (!rule.isEmpty())
            QCOMPARE(boxes.shown.first().icon, msg::Icon::Information);
    }

    // The stand-alone forms open empty with the first material of each group, whatever the
    // product, with their heading, units beside the boxes and their own tab order and focus.
    void standAloneLayout_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("tabOrder"); // locked boxes are no tab stops
        QTest::addColumn<QString>("focus");
        // frmDDC starts its Tab order at cmdExit and runs backwards through the groups and boxes,
        // unlike the linked double's order below.
        QTest::newRow("frmDDC") << kDDC() << "Double Cased Die"
                                << QStringList{"cmdExit",    "cmdPrint",  "cmdCalc", "fraSleeve",
                                               "fraDieCase", "fraInsert", "txtD3",   "txtD2",
                                               "txtD4",      "txtD1"}
                                << "cmdExit";
        QTest::newRow("frmDSC") << kDSC() << "Single Cased Die"
                                << QStringList{"cmdCalc", "cmdPrint", "cmdExit",   "txtD1",
                                               "txtD4",   "txtD2",    "fraInsert", "fraDieCase"}
                                << "cmdCalc";
        // D2 is followed by D3, not by the locked reference of D2 between them.
        QTest::newRow("linked double")
            << kDouble << "Double Case Die"
            << QStringList{"txtD1",     "txtD4",      "txtD2",   "txtD3",    "fraInsert",
                           "fraSleeve", "fraDieCase", "cmdCalc", "cmdPrint", "cmdExit"}
            << "txtD1";
    }
    void standAloneLayout() {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QStringList, tabOrder);
        QFETCH(QString, focus);
        // A full srno 0 row is stored, so any blank values on a stand-alone form prove it reads
        // nothing; the linked double must show this row.
        storeRow(0, QStringLiteral("mu"), kDcColumns, {"10", "17", "29", "50", "1", "1", "1"});
        ScriptedMessages none;
        CasedDieForm* die = showDie(form, QStringLiteral("0,mu"));
        QCOMPARE(die->windowTitle(), caption);
        QVERIFY(die->focusWidget());
        QCOMPARE(die->focusWidget()->objectName(), focus);
        // The walk starts at the expected first stop and must list every stop in order, then wrap
        // back to it.
        auto* first = die->findChild<QWidget*>(tabOrder.first());
        QCOMPARE(tabStops(die, first), tabOrder);
        // Stand-alone forms carry a heading label and unit labels, while the linked double has no
        // heading and shows the stored row.
        if (die->mode() == CasedDieForm::Mode::StandAlone) {
            QCOMPARE(die->findChild<QLabel*>(QStringLiteral("lblHeading"))->text(), caption);
            QCOMPARE(die->findChild<QLabel*>(QStringLiteral("lblHeading"))->font().pointSize(), 18);
            QCOMPARE(die->findChild<QLabel*>(QStringLiteral("lblUnitP1"))->text(),
                     QStringLiteral("N / Sq. mm"));
            QCOMPARE(die->findChild<QLabel*>(QStringLiteral("lblUnitD1"))->text(),
                     QStringLiteral("mm"));
            // Nothing read: empty boxes and the first choices.
            const QStringList empty = die->variant() == CasedDieForm::Variant::Double
                                          ? QStringList{"", "", "", "", "0", "0", "0"}
                                          : QStringList{"", "", "", "0", "0"};
            QCOMPARE(die->dieValues(), empty);
            QCOMPARE(die->findChild<QRadioButton*>(QStringLiteral("optInsert0"))->text(),
                     QStringLiteral("Carbide GT-30"));
            QCOMPARE(die->findChild<QRadioButton*>(QStringLiteral("optDieCase0"))->text(),
                     QStringLiteral("AISI H-13"));
        } else {
            QVERIFY(!die->findChild<QLabel*>(QStringLiteral("lblHeading")));
            QCOMPARE(die->dieValues(), (QStringList{"10", "17", "29", "50", "1", "1", "1"}));
        }
        // The stand-alone die writes nothing when it closes.
        WindowRegistry::instance().close(form);
        settle();
        // rowZeroValues is read with the double columns whatever the form, because the stored row
        // is always a double's.
        QCOMPARE(rowZeroValues(kDouble), QStringList{"10|17|29|50|1|1|1"});
        VERIFY_MESSAGES(none);
    }

    // The reference diameters follow D1 and D4 as typed; a step that cannot be computed keeps
    // the box's text, silently.
    void referenceDiameters_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("steps"); // box=typed text
        QTest::addColumn<QString>("D2Ref");
        QTest::addColumn<QString>("D3Ref");
        // The expected values put D1, D2Ref, D3Ref and D4 in one geometric run: 10, 21.544, 46.416
        // and 100, each about 2.154 times the one before. The single die's 10, 31.623 and 100
        // steps by about 3.162.
        QTest::newRow("DDC, D4 after D1")
            << kDDC() << QStringList{"txtD1=10", "txtD4=100"} << "21.5443472261264"
            << "46.4158883361278";
        // Typing order does not matter: whichever of D1 and D4 comes last fills in both
        // references.
        QTest::newRow("DDC, D1 after D4")
            << kDDC() << QStringList{"txtD4=100", "txtD1=10"} << "21.5443472261264"
            << "46.4158883361278";
        // Emptying D1 or typing a lone point cannot be computed, so the references keep their
        // earlier text.
        QTest::newRow("DDC, D1 emptied keeps them")
            << kDDC() << QStringList{"txtD1=10", "txtD4=100", "txtD1="} << "21.5443472261264"
            << "46.4158883361278";
        QTest::newRow("DDC, lone point keeps them")
            << kDDC() << QStringList{"txtD1=10", "txtD4=100", "txtD4=."} << "21.5443472261264"
            << "46.4158883361278";
        // A D1 of 0 gives references of 0, not an empty box or a message.
        QTest::newRow("DDC, D1 0") << kDDC() << QStringList{"txtD4=10", "txtD1=0"} << "0"
                                   << "0";
        // A D3 reference in exponent form is read back for D2 like any other.
        QTest::newRow("DDC, references in exponent form")
            << kDDC()
            << QStringList{"txtD1=10", "txtD4=100", "txtD1=10000000000000000",
                           "txtD4=10000000000000000"}
            << "1.00000002725642E+16"
            << "1.00000002014592E+16";
        QTest::newRow("linked double")
            << kDouble << QStringList{"txtD1=10", "txtD4=100"} << "21.5443472261264"
            << "46.4158883361278";
        // The single die has no D3 reference, so the empty D3Ref is never compared.
        QTest::newRow("DSC") << kDSC() << QStringList{"txtD1=10", "txtD4=100"} << "31.6227766016838"
                             << "";
        QTest::newRow("DSC, D1 0") << kDSC() << QStringList{"txtD1=0", "txtD4=7"} << "0"
                                   << "";
        QTest::newRow("DSC, emptied and lone point keep it")
            << kDSC() << QStringList{"txtD1=10", "txtD4=100", "txtD4=", "txtD1=."}
            << "31.6227766016838"
            << "";
        QTest::newRow("linked single")
            << kSingle << QStringList{"txtD4=100", "txtD1=10"} << "31.6227766016838"
            << "";
    }
    void referenceDiameters() {
        QFETCH(QString, form);
        QFETCH(QStringList, steps);
        QFETCH(QString, D2Ref);
        QFETCH(QString, D3Ref);
        ScriptedMessages none;
        CasedDieForm* die = showDie(form, QStringLiteral("0,mu"));
        // Steps are typed in order, each replacing the box's earlier text, so later steps see the
        // references left by earlier ones.
        for (const QString& step : steps)
            type(die, step.section('=', 0, 0), step.section('=', 1));
        // The references are read through computedText rather than the box's plain text.
        QCOMPARE(computedText(box(die, QStringLiteral("txtD2Ref"))), D2Ref);
        if (die->variant() == CasedDieForm::Variant::Double)
            QCOMPARE(computedText(box(die, QStringLiteral("txtD3Ref"))), D3Ref);
        VERIFY_MESSAGES(none);
    }

    // The printed sheet carries the materials with their constants, inputs, results, the
    // drawing and, for the double die, the assembly order.
    void sheetOfTheDie() {
        ScriptedMessages none;
        // The stand-alone double, with the diameters of the double example and the sleeve switched
        // to optSleeve2.
        CasedDieForm* die = showDie(kDDC());
        for (const auto& [name, value] : {std::pair{"txtD1", "10"}, std::pair{"txtD2", "17"},
                                          std::pair{"txtD3", "29"}, std::pair{"txtD4", "50"}})
            type(die, QString::fromLatin1(name), QString::fromLatin1(value));
        choose(die, QStringLiteral("optSleeve2"));
        // Calculate is called directly rather than through cmdCalc, so the sheet holds results
        // without a click.
        die->Calculate(false);
        const forms::CalculationSheet sheet = die->calculationSheet();
        QCOMPARE(sheet.title, QStringLiteral("Double Cased Die"));
        // One material line for each of the double's three groups; the first holds the insert with
        // 54000, the second the chosen sleeve with 175.
        QCOMPARE(sheet.materialLines.size(), 3);
        QVERIFY(sheet.materialLines[0].contains(QLatin1String("Carbide GT-30")));
        QVERIFY(sheet.materialLines[0].contains(QLatin1String("54000")));
        QVERIFY(sheet.materialLines[1].contains(QLatin1String("AISI S-5")));
        QVERIFY(sheet.materialLines[1].contains(QLatin1String("175")));
        QCOMPARE(sheet.inputs.size(), 6);
        QCOMPARE(sheet.inputs[0], (forms::SheetRow{"Insert (Nib) Inside Dia.", "D1", "10", "mm"}));
        // Nine results, matching the nine result boxes of the double example; index 4 is Z2 and
        // must show the same text as its box.
        QCOMPARE(sheet.results.size(), 9);
        QCOMPARE(sheet.results[4].letter, QStringLiteral("Z2"));
        QCOMPARE(sheet.results[4].value, box(die, QStringLiteral("txtZ2"))->text());
        QCOMPARE(sheet.results[0].unit, QStringLiteral("N / Sq. mm"));
        QVERIFY(!sheet.constants.isEmpty());
        QVERIFY(sheet.notes.first().startsWith(QLatin1String("Assemble sleeve into case first")));
        QCOMPARE(sheet.drawingPath, QStringLiteral(":/drawings/DOUBLE_CASED_DIE.svg"));
        // The drawing path is a Qt resource, and sheetDrawing must be able to load it.
        QVERIFY(forms::sheetDrawing(sheet.drawingPath));
        VERIFY_MESSAGES(none);
    }

private:
    // Registry names of the stand-alone double and single forms, used by the rows and checks that
    // need no stored row.
    static QString kDDC() { return dieWindows::frmDDC; }
    static QString kDSC() { return dieWindows::frmDSC; }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order; the moc
// include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(tst_CasedDieForms)
#include "tst_CasedDieForms.moc"
