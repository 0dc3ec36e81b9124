/*
 * Drives the material editor window and its add/edit dialog through simulated mouse clicks and key
 * presses, against a test database that is reopened for every test with three materials and one
 * product. A typical test opens the editor, picks a row with select, opens the dialog with
 * clickAndGetDialog, fills its boxes with setBox and clicks the dialog's first button. It then
 * checks the list, the selected row, the editor's four read-only value boxes joined by
 * editorValues, and the MATERIAL table, either by counting rows or by comparing a dump taken
 * before the action. Each test builds a ScriptedMessages before it opens the editor, scripts the
 * message boxes it expects and the answers to give, and checks them with VERIFY_MESSAGES.
 * Data-driven tests cover the ways to cancel, refused input, confirming a delete, and writes that
 * fail because the database is locked or the disk is full.
 */
#include "DialogTestHelpers.h"
#include "ScriptedMessages.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "workbench/ui/frmAddMaterial.h"
#include "workbench/ui/frmMaterial.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using database::exec;

// Qt Test runs each private slot as a test, with init before it and cleanup after it; a slot
// ending in _data supplies the rows for the slot of the same name.
class tst_frmMaterial : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheFirstMaterial();
    void clickShowsTheValues();
    void addPath();
    void updatePath();
    void renameIsCarriedToProducts();
    void cancelPaths_data();
    void cancelPaths();
    void refusals_data();
    void refusals();
    void nameOfBlanksIsSaved();
    void apostropheInName();
    void deleteRefusedWhileUsed();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void emptyTable();
    void closingTheEditorDropsTheDialog();
    void lockedOrFullDatabaseIsToldInPlainWords_data();
    void lockedOrFullDatabaseIsToldInPlainWords();

private:
    std::unique_ptr<frmMaterial> openEditor();
    frmAddMaterial* clickAndGetDialog(frmMaterial* editor, const char* button);
    static void select(frmMaterial* editor, const QString& name);
    static void setBox(QWidget* dialog, const char* name, const QString& text);
    static QString editorValues(const frmMaterial* editor);
};

namespace {

// Returns the list's item texts in display order, for example {"Cq45", "C15C", "16MnCr5"} right
// after init; an empty list gives an empty QStringList.
QStringList listed(const frmMaterial* editor) {
    QStringList names;
    auto* list = control<QListWidget>(editor, "dlstMaterial");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Returns an empty string unless exactly one row is selected, so "nothing selected" is told apart
// from a row whose name is blanks (nameOfBlanksIsSaved expects "  ").
QString selectedName(const frmMaterial* editor) {
    auto* list = control<QListWidget>(editor, "dlstMaterial");
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.size() == 1 ? items.front()->text() : QString();
}

} // namespace

// Runs once before any test function, so every editor and dialog the tests open uses the program's
// style and key handling.
void tst_frmMaterial::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
}

// Runs before every test function and before each data row, so each test starts from these three
// materials in this order. Each entry holds a name and then K, N, tensile strength and EF, so Cq45
// shows as "800|0.15|650|0.8". The product names its material "c15c", which differs only in case
// from "C15C"; deleteRefusedWhileUsed and renameIsCarriedToProducts depend on this.
void tst_frmMaterial::init() {
    testDatabase::openFresh();
    setMaterials({{"Cq45", 800, 0.15, 650, 0.8},
                  {"C15C", 620, 0.2, 420, 0.8},
                  {"16MnCr5", 700, 0.18, 560, 0.78}});
    testDatabase::addProduct(QStringLiteral("Bolt M10"), 3, 2, 7.85e-6, 10, QStringLiteral("c15c"));
}

// Closes the test database after every test, so that the next init can open a fresh one.
void tst_frmMaterial::cleanup() {
    testDatabase::close();
}

// The editor is shown so that visibility checks and clicks at item positions on the list's
// viewport behave as on screen; the unique_ptr deletes it when the test returns.
std::unique_ptr<frmMaterial> tst_frmMaterial::openEditor() {
    auto editor = std::make_unique<frmMaterial>();
    editor->show();
    return editor;
}

// Gets the dialog from the editor after the click. Tests hold it in a QPointer, which becomes null
// once the dialog is destroyed; this lets QTRY_VERIFY(!dialog) wait for the dialog to go away.
frmAddMaterial* tst_frmMaterial::clickAndGetDialog(frmMaterial* editor, const char* button) {
    QTest::mouseClick(control<QPushButton>(editor, button), Qt::LeftButton);
    return editor->addMaterialDialog();
}

// Stops the whole run with qFatal unless the name is listed exactly once, so that a missing or
// duplicated row cannot lead to a click on the wrong one.
void tst_frmMaterial::select(frmMaterial* editor, const QString& name) {
    auto* list = control<QListWidget>(editor, "dlstMaterial");
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.size() != 1)
        qFatal("material %s not listed once", qPrintable(name));
    // Clicks the centre of the item's rectangle on the viewport, so that the selection goes
    // through the same mouse path as a user's click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

// Selects everything and deletes it before typing, so that text already shown in the Update dialog
// is replaced and not appended to. An empty text types nothing and leaves the box empty; the
// "empty" rows in refusals rely on this.
void tst_frmMaterial::setBox(QWidget* dialog, const char* name, const QString& text) {
    auto* box = control<QLineEdit>(dialog, name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Joins K, N, tensile strength and EF with '|', in that order; four empty boxes give "|||".
QString tst_frmMaterial::editorValues(const frmMaterial* editor) {
    QStringList values;
    for (const char* name : {"txtK", "txtN", "txtTS", "txtEF"})
        values << control<QLineEdit>(editor, name)->text();
    return values.join(QLatin1Char('|'));
}

void tst_frmMaterial::opensOnTheFirstMaterial() {
    ScriptedMessages messages;
    auto editor = openEditor();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Material Editor"));
    // In the order the materials were entered.
    QCOMPARE(listed(editor.get()), (QStringList{"Cq45", "C15C", "16MnCr5"}));
    QCOMPARE(selectedName(editor.get()), QStringLiteral("Cq45"));
    QCOMPARE(editorValues(editor.get()), QStringLiteral("800|0.15|650|0.8"));
    // The value boxes are read-only, so values can change only through the dialog.
    for (const char* name : {"txtK", "txtN", "txtTS", "txtEF"})
        QVERIFY2(control<QLineEdit>(editor.get(), name)->isReadOnly(), name);
    VERIFY_MESSAGES(messages);
}

void tst_frmMaterial::clickShowsTheValues() {
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("16MnCr5"));
    QCOMPARE(selectedName(editor.get()), QStringLiteral("16MnCr5"));
    QCOMPARE(editorValues(editor.get()), QStringLiteral("700|0.18|560|0.78"));
    VERIFY_MESSAGES(messages);
}

// Adds a material while C15C is selected. The new row is appended at the end and selected, not
// inserted next to the selection.
void tst_frmMaterial::addPath() {
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("C15C"));
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdAdd");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(control<QPushButton>(dialog, "butAdd")->text(), QStringLiteral("&Add"));
    QCOMPARE(control<QPushButton>(dialog, "butCancel")->text(), QStringLiteral("&Cancel"));
    QVERIFY(control<QLineEdit>(dialog, "txtMaterial")->text().isEmpty());
    // The editor stays disabled for as long as the dialog is open; each path below checks that it
    // is enabled again once the dialog is gone.
    QVERIFY(!editor->isEnabled());
    // The editor shows the new, empty row.
    QCOMPARE(editorValues(editor.get()), QStringLiteral("|||"));

    setBox(dialog, "txtMaterial", QStringLiteral("42CrMo4"));
    setBox(dialog, "txtK", QStringLiteral("1050"));
    setBox(dialog, "txtN", QStringLiteral(".12"));
    setBox(dialog, "txtTS", QStringLiteral("900"));
    setBox(dialog, "txtEF", QStringLiteral("0.75"));
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);

    // QTRY_VERIFY keeps the event loop running until the QPointer is null, so a dialog that is
    // deleted later through the event loop still passes.
    QTRY_VERIFY(!dialog);
    QVERIFY(editor->isEnabled());
    QCOMPARE(listed(editor.get()), (QStringList{"Cq45", "C15C", "16MnCr5", "42CrMo4"}));
    QCOMPARE(selectedName(editor.get()), QStringLiteral("42CrMo4"));
    QCOMPARE(editorValues(editor.get()), QStringLiteral("1050|0.12|900|0.75"));
    // SQLite's typeof gives each value's storage class. All four numbers must be stored as "real"
    // and not as the typed text, and ".12" must read back as 0.12.
    database::Statement q = exec(
        database::main(), QStringLiteral("SELECT typeof(k), typeof(n), typeof(tensile_strength), "
                                         "typeof(ef), n FROM MATERIAL WHERE type = '42CrMo4'"));
    QVERIFY(q.next());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(q.value(i).toString(), QStringLiteral("real"));
    QCOMPARE(q.value(4).toDouble(), 0.12);
    VERIFY_MESSAGES(messages);
}

// Edits 16MnCr5 and changes only K. The button then reads "&Update", and the boxes hold the stored
// values, for example EF "0.78".
void tst_frmMaterial::updatePath() {
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("16MnCr5"));
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdEdit");
    QVERIFY(dialog);
    QCOMPARE(control<QPushButton>(dialog, "butAdd")->text(), QStringLiteral("&Update"));
    QCOMPARE(control<QLineEdit>(dialog, "txtMaterial")->text(), QStringLiteral("16MnCr5"));
    QCOMPARE(control<QLineEdit>(dialog, "txtEF")->text(), QStringLiteral("0.78"));
    QVERIFY(!editor->isEnabled());

    setBox(dialog, "txtK", QStringLiteral("720.5"));
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);

    QTRY_VERIFY(!dialog);
    QVERIFY(editor->isEnabled());
    QCOMPARE(selectedName(editor.get()), QStringLiteral("16MnCr5"));
    QCOMPARE(editorValues(editor.get()), QStringLiteral("720.5|0.18|560|0.78"));
    // The count stays at 3, so an update rewrites the row and does not add one; N keeps its old
    // value 0.18.
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM MATERIAL")), 3);
    QCOMPARE(testDatabase::count(
                 QStringLiteral("SELECT count(*) FROM MATERIAL WHERE type = '16MnCr5' AND "
                                "k = 720.5 AND n = 0.18")),
             1);
    VERIFY_MESSAGES(messages);
}

// The product stores "c15c". COLLATE BINARY compares case exactly, so a count of 1 shows that the
// product's material was rewritten to exactly "C15E", not just matched without regard to case.
void tst_frmMaterial::renameIsCarriedToProducts() {
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("C15C"));
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdEdit");
    setBox(dialog, "txtMaterial", QStringLiteral("C15E"));
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(listed(editor.get()), (QStringList{"Cq45", "C15E", "16MnCr5"}));
    QCOMPARE(selectedName(editor.get()), QStringLiteral("C15E"));
    QCOMPARE(testDatabase::count(QStringLiteral(
                 "SELECT count(*) FROM product_data WHERE material = 'C15E' COLLATE BINARY")),
             1);
    VERIFY_MESSAGES(messages);
}

// Two buttons times three ways to leave give six rows, named for example "cmdEdit, Esc".
void tst_frmMaterial::cancelPaths_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how");
    for (const char* button : {"cmdAdd", "cmdEdit"})
        for (const char* how : {"butCancel", "Esc", "close box"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(button), QLatin1String(how))))
                << button << how;
}

void tst_frmMaterial::cancelPaths() {
    QFETCH(QString, button);
    QFETCH(QString, how);
    // Taken before the editor opens, so any write made while the dialog was open would show in the
    // comparison below.
    const QString before = tableDump(QStringLiteral("MATERIAL"));
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("16MnCr5"));
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), qPrintable(button));
    QVERIFY(dialog);
    setBox(dialog, "txtMaterial", QStringLiteral("Changed"));
    setBox(dialog, "txtK", QStringLiteral("1"));
    setBox(dialog, "txtN", QStringLiteral("1"));
    setBox(dialog, "txtTS", QStringLiteral("1"));
    setBox(dialog, "txtEF", QStringLiteral("1"));
    // Escape is sent to the EF box, the one that last had typing; "close box" closes the window
    // directly.
    if (how == QLatin1String("butCancel"))
        QTest::mouseClick(control<QPushButton>(dialog, "butCancel"), Qt::LeftButton);
    else if (how == QLatin1String("Esc"))
        QTest::keyClick(control<QLineEdit>(dialog, "txtEF"), Qt::Key_Escape);
    else
        dialog->close();

    QTRY_VERIFY(!dialog);
    QVERIFY(editor->isEnabled());
    QCOMPARE(tableDump(QStringLiteral("MATERIAL")), before);
    QCOMPARE(listed(editor.get()), (QStringList{"Cq45", "C15C", "16MnCr5"}));
    // After a cancel the editor goes back to the first material, Cq45, although 16MnCr5 was
    // selected before the dialog opened.
    QCOMPARE(selectedName(editor.get()), QStringLiteral("Cq45"));
    QCOMPARE(editorValues(editor.get()), QStringLiteral("800|0.15|650|0.8"));
    VERIFY_MESSAGES(messages);
}

// The title column is empty for the "required values" rows and "Form1" for the other rows. 3e38 is
// below the largest single-precision float, about 3.4e38, so the EF row gets the range message.
// 1e39 is above it, and tensile strength still gets its range message. A comma is refused as a
// decimal separator. "CQ45" is refused because it differs from "Cq45" only in case.
void tst_frmMaterial::refusals_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    QTest::newRow("name empty") << "txtMaterial"
                                << ""
                                << "Please enter all required values"
                                << "";
    QTest::newRow("tensile strength empty") << "txtTS"
                                            << ""
                                            << "Please enter all required values"
                                            << "";
    // Values that make the flow curve or the shearing loads meaningless; each message names
    // the range (the whole table of ranges is tested on the checks themselves).
    QTest::newRow("K not a number") << "txtK"
                                    << "hard"
                                    << "Compressive Strength (K) must be a number above 0"
                                    << "Form1";
    QTest::newRow("K -5") << "txtK"
                          << "-5"
                          << "Compressive Strength (K) must be a number above 0 and at most "
                             "10000 N/Sq. mm"
                          << "Form1";
    QTest::newRow("K 0") << "txtK"
                         << "0"
                         << "Compressive Strength (K) must be a number above 0"
                         << "Form1";
    QTest::newRow("N blanks only") << "txtN"
                                   << "  "
                                   << "Modulus of Elasticisty (N) must be a number from 0 to "
                                      "below 1"
                                   << "Form1";
    QTest::newRow("tensile strength with comma") << "txtTS"
                                                 << "420,5"
                                                 << "Tensile Strength must be a number above 0"
                                                 << "Form1";
    QTest::newRow("EF with two points") << "txtEF"
                                        << "0.7.5"
                                        << "Trimming Coefficient (EF) must be a number"
                                        << "Form1";
    QTest::newRow("EF 3e38") << "txtEF"
                             << "3e38"
                             << "Trimming Coefficient (EF) must be a number above 0 and at most 2"
                             << "Form1";
    QTest::newRow("K of 400 digits")
        << "txtK" << QString(400, u'9') << "Compressive Strength (K) must be a number above 0"
        << "Form1";
    QTest::newRow("tensile strength beyond single")
        << "txtTS"
        << "1e39"
        << "Tensile Strength must be a number above 0 and at most 10000 N/Sq. mm"
        << "Form1";
    QTest::newRow("name of another material in other case") << "txtMaterial"
                                                            << "CQ45"
                                                            << "already exists"
                                                            << "Form1";
}

// Every row edits C15C, changes a single box and clicks the dialog's first button once.
void tst_frmMaterial::refusals() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    const QString before = tableDump(QStringLiteral("MATERIAL"));
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("C15C"));
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdEdit");
    setBox(dialog, qPrintable(box), typed);
    messages.expect(message);
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);

    // A refused save shows one exclamation box with the row's title. The dialog stays open with
    // the typed text untouched, the editor stays disabled and the table is unchanged.
    VERIFY_MESSAGES(messages);
    QCOMPARE(messages.shown.front().icon, msg::Icon::Exclamation);
    QCOMPARE(messages.shown.front().title, title);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!editor->isEnabled());
    QCOMPARE(control<QLineEdit>(dialog, qPrintable(box))->text(), typed);
    QCOMPARE(tableDump(QStringLiteral("MATERIAL")), before);
}

// A name made only of two blanks is stored as typed, although N made of blanks is refused. The
// other values lie inside their ranges: N is 0.1 (from 0 to below 1), and K, tensile strength and
// EF are 1.
void tst_frmMaterial::nameOfBlanksIsSaved() {
    ScriptedMessages messages;
    auto editor = openEditor();
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdAdd");
    setBox(dialog, "txtMaterial", QStringLiteral("  "));
    for (const char* name : {"txtK", "txtTS", "txtEF"})
        setBox(dialog, name, QStringLiteral("1"));
    setBox(dialog, "txtN", QStringLiteral("0.1"));
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(selectedName(editor.get()), QStringLiteral("  "));
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM MATERIAL WHERE type = '  '")),
             1);
    VERIFY_MESSAGES(messages);
}

// Takes one name with single quotes through add, reselect, update and delete.
void tst_frmMaterial::apostropheInName() {
    const QString name = QStringLiteral("O'Neil 1.4301 'soft'");
    ScriptedMessages messages;
    auto editor = openEditor();

    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdAdd");
    setBox(dialog, "txtMaterial", name);
    setBox(dialog, "txtK", QStringLiteral("1200"));
    setBox(dialog, "txtN", QStringLiteral("0.3"));
    setBox(dialog, "txtTS", QStringLiteral("600"));
    setBox(dialog, "txtEF", QStringLiteral("0.8"));
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(selectedName(editor.get()), name);

    // Selecting another row and then coming back makes the editor show the values again for the
    // quoted name.
    select(editor.get(), QStringLiteral("C15C"));
    select(editor.get(), name);
    QCOMPARE(editorValues(editor.get()), QStringLiteral("1200|0.3|600|0.8"));

    dialog = clickAndGetDialog(editor.get(), "cmdEdit");
    QCOMPARE(control<QLineEdit>(dialog, "txtMaterial")->text(), name);
    setBox(dialog, "txtTS", QStringLiteral("610"));
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(selectedName(editor.get()), name);
    QCOMPARE(editorValues(editor.get()), QStringLiteral("1200|0.3|610|0.8"));

    // The delete confirmation is answered Yes, so the row leaves both the list and the table.
    messages.expect(QStringLiteral("Delete material"), msg::Answer::Yes);
    QTest::mouseClick(control<QPushButton>(editor.get(), "cmdDelete"), Qt::LeftButton);
    QVERIFY(!listed(editor.get()).contains(name));
    // The count binds the name as a parameter, so this check does not depend on how the quotes are
    // written in SQL.
    QCOMPARE(
        testDatabase::count(QStringLiteral("SELECT count(*) FROM MATERIAL WHERE type = ?"), {name}),
        0);
    VERIFY_MESSAGES(messages);
}

// The product stores the material as "c15c": names compare without regard to case.
void tst_frmMaterial::deleteRefusedWhileUsed() {
    // The refusal must name the product that uses the material, and both the table and the list
    // must stay as they were.
    const QString before = tableDump(QStringLiteral("MATERIAL"));
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("C15C"));
    messages.expect(QStringLiteral("cannot be deleted"));
    QTest::mouseClick(control<QPushButton>(editor.get(), "cmdDelete"), Qt::LeftButton);
    VERIFY_MESSAGES(messages);
    QVERIFY(messages.shown.front().text.contains(QStringLiteral("Bolt M10")));
    QCOMPARE(tableDump(QStringLiteral("MATERIAL")), before);
    QCOMPARE(listed(editor.get()), (QStringList{"Cq45", "C15C", "16MnCr5"}));
}

// The answer is stored as an int and cast back to msg::Answer in deleteAsksFirst. Yes leaves two
// materials; No leaves all three.
void tst_frmMaterial::deleteAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("Yes deletes") << int(msg::Answer::Yes) << QStringList{"Cq45", "C15C"};
    QTest::newRow("No keeps") << int(msg::Answer::No) << QStringList{"Cq45", "C15C", "16MnCr5"};
}

void tst_frmMaterial::deleteAsksFirst() {
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("16MnCr5"));
    // The question quotes the name in double quotes; the scripted answer decides the outcome.
    messages.expect(QStringLiteral("Delete material \"16MnCr5\""), msg::Answer(answer));
    QTest::mouseClick(control<QPushButton>(editor.get(), "cmdDelete"), Qt::LeftButton);
    VERIFY_MESSAGES(messages);
    // Enter keeps the material.
    QVERIFY(messages.shown.last().defaultNo);
    QCOMPARE(listed(editor.get()), left);
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM MATERIAL")),
             int(left.size()));
    // After either answer one row is still selected.
    QVERIFY(!selectedName(editor.get()).isEmpty());
}

// Every material is deleted before the editor opens, so it starts with no rows and blank values.
void tst_frmMaterial::emptyTable() {
    exec(database::main(), QStringLiteral("DELETE FROM MATERIAL"));
    ScriptedMessages messages;
    auto editor = openEditor();
    QVERIFY(listed(editor.get()).isEmpty());
    QCOMPARE(editorValues(editor.get()), QStringLiteral("|||"));
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdAdd");
    setBox(dialog, "txtMaterial", QStringLiteral("C10"));
    // Cancelling an add on an empty table leaves no row, no selection and nothing stored.
    QTest::mouseClick(control<QPushButton>(dialog, "butCancel"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QVERIFY(listed(editor.get()).isEmpty());
    QVERIFY(selectedName(editor.get()).isEmpty());
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM MATERIAL")), 0);
    VERIFY_MESSAGES(messages);
}

// No row is selected, so Edit works on Cq45, the row selected on opening.
void tst_frmMaterial::closingTheEditorDropsTheDialog() {
    const QString before = tableDump(QStringLiteral("MATERIAL"));
    ScriptedMessages messages;
    auto editor = openEditor();
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), "cmdEdit");
    setBox(dialog, "txtK", QStringLiteral("1"));
    // close() must return true: the editor lets itself close with the dialog open, the dialog goes
    // away, and the changed K is not stored.
    QVERIFY(editor->close());
    QTRY_VERIFY(!dialog);
    QCOMPARE(tableDump(QStringLiteral("MATERIAL")), before);
    VERIFY_MESSAGES(messages);
}

// Two reasons times two buttons give four rows; %1 in the message is replaced with the material's
// name.
void tst_frmMaterial::lockedOrFullDatabaseIsToldInPlainWords_data() {
    using Reason = testDatabase::BlockedWrites::Reason;
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("button"); // the editor's button that opened the dialog
    QTest::addColumn<QString>("words");  // %1: the material's name
    const QString locked = QStringLiteral(
        "The database is being used by another program, so the material \"%1\" could not be "
        "saved; your changes are still here. Close the other program and save again.");
    const QString full =
        QStringLiteral("The disk is full, so the material \"%1\" could not be saved; your "
                       "changes are still here. Make room on the disk and save again.");
    QTest::newRow("Add, locked") << int(Reason::Locked) << "cmdAdd" << locked;
    QTest::newRow("Add, full") << int(Reason::Full) << "cmdAdd" << full;
    QTest::newRow("Update, locked") << int(Reason::Locked) << "cmdEdit" << locked;
    QTest::newRow("Update, full") << int(Reason::Full) << "cmdEdit" << full;
}

// The dialog stays open with what was typed; once the database takes writes again, the same
// button stores it.
void tst_frmMaterial::lockedOrFullDatabaseIsToldInPlainWords() {
    // The boxes are filled first and the dump is taken after that, so the comparison inside the
    // block covers only the failed save.
    QFETCH(int, reason);
    QFETCH(QString, button);
    QFETCH(QString, words);
    ScriptedMessages messages;
    auto editor = openEditor();
    select(editor.get(), QStringLiteral("16MnCr5"));
    QPointer<frmAddMaterial> dialog = clickAndGetDialog(editor.get(), qPrintable(button));
    QVERIFY(dialog);
    // A name longer than a page of the file, so that storing it needs a new page.
    const QString name = QStringLiteral("X") + QString(6000, QLatin1Char('5'));
    setBox(dialog, "txtMaterial", name);
    setBox(dialog, "txtK", QStringLiteral("1050"));
    setBox(dialog, "txtN", QStringLiteral("0.12"));
    setBox(dialog, "txtTS", QStringLiteral("900"));
    setBox(dialog, "txtEF", QStringLiteral("0.75"));
    const QString before = tableDump(QStringLiteral("MATERIAL"));
    {
        // Writes fail while this object exists; leaving the block lets them succeed again.
        testDatabase::BlockedWrites blocked{testDatabase::BlockedWrites::Reason(reason)};
        messages.expect(words.arg(name));
        QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);
        VERIFY_MESSAGES(messages);
        // Exactly one message must appear, with the whole text matching, including the long name.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.front().text, words.arg(name));
        QCOMPARE(messages.shown.front().icon, msg::Icon::Exclamation);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(control<QLineEdit>(dialog, "txtMaterial")->text(), name);
        QCOMPARE(tableDump(QStringLiteral("MATERIAL")), before);
    }
    // The same dialog, still showing the same text, is saved again after the block and must now
    // store exactly one row under the long name.
    QTest::mouseClick(control<QPushButton>(dialog, "butAdd"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(selectedName(editor.get()), name);
    QCOMPARE(
        testDatabase::count(QStringLiteral("SELECT count(*) FROM MATERIAL WHERE type = ?"), {name}),
        1);
    VERIFY_MESSAGES(messages);
}

// QTEST_MAIN creates the application and runs every test slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_frmMaterial)
#include "tst_frmMaterial.moc"
