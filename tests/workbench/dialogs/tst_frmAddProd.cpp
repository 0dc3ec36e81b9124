#include "DialogTestHelpers.h"
#include "ScriptedMessages.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ProgramStyle.h"
#include "workbench/ui/frmAddProd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using database::exec;

class tst_frmAddProd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newMode();
    void editMode_data();
    void editMode();
    void keyFilters_data();
    void keyFilters();
    void numberBoxesKeepTheClickedCursor();
    void addStoresTheProduct();
    void checksKeepTheDialogOpen_data();
    void checksKeepTheDialogOpen();
    void savingKeys_data();
    void savingKeys();
    void enterInTheMaterialBoxKeepsTheMaterial();
    void renameCarriesSectionsAndOperations();
    void ownNameInOtherCaseIsFree();
    void failedRenameChangesNothing();
    void exitStoresNothing_data();
    void exitStoresNothing();
    void otherTagClosesAtOnce_data();
    void otherTagClosesAtOnce();

private:
    std::unique_ptr<frmAddProd> open(const QString& tag, const QString& product = {});
    static void typeInto(QWidget* box, const QString& keys);
    static void clearAndType(QLineEdit* box, const QString& keys);
    static QString tablesDump();
};

namespace {

QLineEdit* box(const frmAddProd* d, const char* name) {
    return control<QLineEdit>(d, name);
}

} // namespace

void tst_frmAddProd::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
}

void tst_frmAddProd::init() {
    testDatabase::openFresh();
    setMaterials({{"Cq45", 800, 0.15, 650, 0.8},
                  {"C15C", 620, 0.2, 420, 0.8},
                  {"16MnCr5", 700, 0.18, 560, 0.78}});
    testDatabase::addProduct(QStringLiteral("Bolt M10"), 3, 2, 7.85e-6, 10, QStringLiteral("C15C"));
    testDatabase::addProduct(QStringLiteral("Nut M8"), 4, 1, 7.85e-6, 12, QStringLiteral("Cq45"));
    exec(database::main(),
         QStringLiteral("UPDATE product_data SET company = 'ACME', designer = 'R. D.' WHERE "
                        "name = 'Bolt M10'"));
    for (int station = 1; station <= 3; ++station)
        exec(database::main(),
             QStringLiteral("INSERT INTO shape_data (name, station, section_no, code, d1, height, "
                            "volume) VALUES ('Bolt M10', ?, 1, 'B', 10, 20, 1571.43)"),
             {station});
    exec(database::main(),
         QStringLiteral("INSERT INTO shape_data (name, station, section_no, code, d1, height, "
                        "volume) VALUES ('Nut M8', 1, 1, 'B', 12, 8, 905.14)"));
    exec(database::main(),
         QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1) VALUES "
                        "('Bolt M10', 0, 'mu', '5'), ('Bolt M10', 1, 'cu', '10'), "
                        "('Bolt M10', 2, 'oe', '8'), ('Nut M8', 1, 'cu', '12')"));
}

void tst_frmAddProd::cleanup() {
    testDatabase::close();
}

std::unique_ptr<frmAddProd> tst_frmAddProd::open(const QString& tag, const QString& product) {
    auto d = std::make_unique<frmAddProd>();
    d->setTag(tag);
    if (!product.isEmpty()) {
        const auto record = ProductRepository().find(product);
        if (!record)
            qFatal("no product %s", qPrintable(product));
        d->setProduct(*record);
    }
    d->show();
    return d;
}

// Types characters one by one; "\b" is Backspace.
void tst_frmAddProd::typeInto(QWidget* w, const QString& keys) {
    w->setFocus();
    for (const QChar ch : keys) {
        if (ch == QLatin1Char('\b'))
            QTest::keyClick(w, Qt::Key_Backspace);
        else
            QTest::keyClicks(w, QString(ch));
    }
}

void tst_frmAddProd::clearAndType(QLineEdit* b, const QString& keys) {
    b->setFocus();
    b->end(false);
    while (!b->text().isEmpty())
        QTest::keyClick(b, Qt::Key_Backspace);
    typeInto(b, keys);
}

QString tst_frmAddProd::tablesDump() {
    return tableDump(QStringLiteral("product_data")) + tableDump(QStringLiteral("shape_data")) +
           tableDump(QStringLiteral("LOAD_PRESS"));
}

void tst_frmAddProd::newMode() {
    ScriptedMessages messages;
    auto d = open(QStringLiteral("new"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Add new product information"));
    auto* add = control<QPushButton>(d.get(), "cmdAdd");
    auto* update = control<QPushButton>(d.get(), "cmdUpdate");
    QVERIFY(add->isVisible());
    QVERIFY(!update->isVisible());
    QCOMPARE(add->geometry(), update->geometry());
    QCOMPARE(add->text(), QStringLiteral("&Add"));
    QCOMPARE(control<QPushButton>(d.get(), "cmdExit")->text(), QStringLiteral("E&xit"));
    for (const char* name : {"tbCompany", "tbMachine", "tbName", "tbPartno", "tbStations",
                             "tbEqStation", "tbDensity", "tbDia", "tbDesigner"})
        QVERIFY2(box(d.get(), name)->text().isEmpty(), name);

    auto* material = control<QComboBox>(d.get(), "dcbMaterial");
    QStringList listed;
    for (int i = 0; i < material->count(); ++i)
        listed << material->itemText(i);
    QCOMPARE(listed, (QStringList{"16MnCr5", "C15C", "Cq45"}));
    QCOMPARE(material->currentText(), QString());
    VERIFY_MESSAGES(messages);
}

void tst_frmAddProd::editMode_data() {
    QTest::addColumn<QVariant>("material");
    QTest::addColumn<QString>("shown");
    QTest::newRow("material listed") << QVariant("Cq45") << "Cq45";
    QTest::newRow("material in other case") << QVariant("cq45") << "cq45";
    QTest::newRow("material Null: not preset") << QVariant() << "";
}

void tst_frmAddProd::editMode() {
    QFETCH(QVariant, material);
    QFETCH(QString, shown);
    exec(database::main(),
         QStringLiteral("UPDATE product_data SET material = ? WHERE name = 'Bolt M10'"),
         {material});
    ScriptedMessages messages;
    auto d = open(QStringLiteral("edit"), QStringLiteral("Bolt M10"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Edit product information"));
    QVERIFY(!control<QPushButton>(d.get(), "cmdAdd")->isVisible());
    auto* update = control<QPushButton>(d.get(), "cmdUpdate");
    QVERIFY(update->isVisible());
    QCOMPARE(update->text(), QStringLiteral("&Update"));
    QVERIFY(update->isDefault());
    QCOMPARE(box(d.get(), "tbName")->text(), QStringLiteral("Bolt M10"));
    QCOMPARE(box(d.get(), "tbCompany")->text(), QStringLiteral("ACME"));
    QCOMPARE(box(d.get(), "tbStations")->text(), QStringLiteral("3"));
    QCOMPARE(box(d.get(), "tbEqStation")->text(), QStringLiteral("2"));
    QCOMPARE(box(d.get(), "tbDia")->text(), QStringLiteral("10"));
    QCOMPARE(box(d.get(), "tbDensity")->text(), QStringLiteral("7.85E-06"));
    QCOMPARE(control<QComboBox>(d.get(), "dcbMaterial")->currentText(), shown);
    VERIFY_MESSAGES(messages);
}

void tst_frmAddProd::keyFilters_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("told"); // the first dropped key, told once; empty: none

    QTest::newRow("stations: 1 then 0") << "tbStations"
                                        << "10"
                                        << "1"
                                        << "0";
    QTest::newRow("stations: all digits") << "tbStations"
                                          << "0123456789"
                                          << "123456789"
                                          << "0";
    QTest::newRow("stations: point, minus, comma, blank, letter") << "tbStations"
                                                                  << "3.-, a"
                                                                  << "3"
                                                                  << ".";
    QTest::newRow("stations: backspace") << "tbStations"
                                         << "12\b"
                                         << "1"
                                         << "";
    QTest::newRow("equalizing: 0 refused") << "tbEqStation"
                                           << "09"
                                           << "9"
                                           << "0";
    QTest::newRow("equalizing: letters") << "tbEqStation"
                                         << "x2y"
                                         << "2"
                                         << "x";
    QTest::newRow("density: decimal point") << "tbDensity"
                                            << "7.85"
                                            << "7.85"
                                            << "";
    QTest::newRow("density: comma dropped") << "tbDensity"
                                            << "1,5"
                                            << "15"
                                            << ",";
    QTest::newRow("density: second point passes") << "tbDensity"
                                                  << "1.2.3"
                                                  << "1.2.3"
                                                  << "";
    QTest::newRow("density: exponent and sign dropped") << "tbDensity"
                                                        << "7.85e-6"
                                                        << "7.856"
                                                        << "e";
    QTest::newRow("density: 1e39") << "tbDensity"
                                   << "1e39"
                                   << "139"
                                   << "e";
    QTest::newRow("density: backspace") << "tbDensity"
                                        << "7.5\b\b"
                                        << "7"
                                        << "";
    QTest::newRow("bar diameter: 0 allowed") << "tbDia"
                                             << "10.0"
                                             << "10.0"
                                             << "";
    QTest::newRow("bar diameter: unit dropped") << "tbDia"
                                                << "12 mm"
                                                << "12"
                                                << " ";
    QTest::newRow("bar diameter: minus dropped") << "tbDia"
                                                 << "-5"
                                                 << "5"
                                                 << "-";
    QTest::newRow("bar diameter: 1e-45") << "tbDia"
                                         << "1e-45"
                                         << "145"
                                         << "e";
    QTest::newRow("name: letters pass") << "tbName"
                                        << "Bolt M10-x"
                                        << "Bolt M10-x"
                                        << "";
    QTest::newRow("part no.: anything passes") << "tbPartno"
                                               << "A-0,5.1"
                                               << "A-0,5.1"
                                               << "";
}

// The key rule of each box; the first key a number box drops is told, in the words a refused
// paste gets, and the rest of that visit to the box is not.
void tst_frmAddProd::keyFilters() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, told);
    ScriptedMessages messages;
    if (!told.isEmpty())
        messages.expect(QStringLiteral("\"%1\" cannot be typed here. This box takes ").arg(told));
    auto d = open(QStringLiteral("new"));
    auto* b = control<QLineEdit>(d.get(), qPrintable(box));
    typeInto(b, keys);
    QCOMPARE(b->text(), result);
    VERIFY_MESSAGES(messages);
}

// The number boxes follow the key rule only: a click puts the cursor where it is, so that
// one digit can be corrected.
void tst_frmAddProd::numberBoxesKeepTheClickedCursor() {
    ScriptedMessages messages;
    auto d = open(QStringLiteral("edit"), QStringLiteral("Bolt M10"));
    QApplication::setActiveWindow(d.get());
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    auto* dia = box(d.get(), "tbDia");
    QTest::mouseClick(dia, Qt::LeftButton, {}, QPoint(dia->width() - 4, dia->height() / 2));
    QVERIFY(dia->hasFocus());
    QVERIFY(!dia->hasSelectedText());
    QTest::keyClicks(dia, "5");
    QCOMPARE(dia->text(), QStringLiteral("105"));
    VERIFY_MESSAGES(messages);
}

void tst_frmAddProd::addStoresTheProduct() {
    ScriptedMessages messages;
    auto d = open(QStringLiteral("new"));
    typeInto(box(d.get(), "tbName"), QStringLiteral("  Screw M6x20 "));
    typeInto(box(d.get(), "tbMachine"), QStringLiteral("NF-13"));
    typeInto(box(d.get(), "tbStations"), QStringLiteral("4"));
    typeInto(box(d.get(), "tbEqStation"), QStringLiteral("3"));
    typeInto(box(d.get(), "tbDensity"), QStringLiteral(".00000785"));
    typeInto(box(d.get(), "tbDia"), QStringLiteral("5.6"));
    auto* material = control<QComboBox>(d.get(), "dcbMaterial");
    material->setCurrentIndex(material->findText(QStringLiteral("16MnCr5")));
    QTest::mouseClick(control<QPushButton>(d.get(), "cmdAdd"), Qt::LeftButton);

    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(!d->isVisible());
    QCOMPARE(d->storedName(), QStringLiteral("Screw M6x20"));
    database::Statement q = exec(
        database::main(), QStringLiteral("SELECT typeof(no_of_stations), no_of_stations, "
                                         "typeof(equalizing_station), equalizing_station, "
                                         "typeof(density), density, typeof(wire_dia), wire_dia, "
                                         "material, machine, company IS NULL FROM product_data "
                                         "WHERE name = 'Screw M6x20'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("integer"));
    QCOMPARE(q.value(1).toInt(), 4);
    QCOMPARE(q.value(2).toString(), QStringLiteral("integer"));
    QCOMPARE(q.value(3).toInt(), 3);
    QCOMPARE(q.value(4).toString(), QStringLiteral("real"));
    QCOMPARE(q.value(5).toDouble(), 7.85e-6);
    QCOMPARE(q.value(6).toString(), QStringLiteral("real"));
    QCOMPARE(q.value(7).toDouble(), 5.6);
    QCOMPARE(q.value(8).toString(), QStringLiteral("16MnCr5"));
    QCOMPARE(q.value(9).toString(), QStringLiteral("NF-13"));
    QVERIFY(q.value(10).toBool());
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM product_data")), 3);
    VERIFY_MESSAGES(messages);
}

void tst_frmAddProd::checksKeepTheDialogOpen_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("new: name of another product in other case") << "new"
                                                                << "tbName"
                                                                << "NUT m8"
                                                                << "already exists";
    QTest::newRow("new: another product's name with blanks around") << "new"
                                                                    << "tbName"
                                                                    << " Nut M8  "
                                                                    << "\"Nut M8\" already exists";
    QTest::newRow("new: name of blanks only") << "new"
                                              << "tbName"
                                              << "   "
                                              << "Product is required";
    QTest::newRow("new: equalizing above stations") << "new"
                                                    << "tbEqStation"
                                                    << "5"
                                                    << "Equalizing Station";
    QTest::newRow("new: density a lone point") << "new"
                                               << "tbDensity"
                                               << "."
                                               << "Density";
    QTest::newRow("edit: renamed onto another product") << "edit"
                                                        << "tbName"
                                                        << "Nut M8"
                                                        << "already exists";
    QTest::newRow("edit: renamed onto another with blanks around") << "edit"
                                                                   << "tbName"
                                                                   << "  nut m8 "
                                                                   << "already exists";
    QTest::newRow("edit: name of blanks only") << "edit"
                                               << "tbName"
                                               << "  "
                                               << "Product is required";
    QTest::newRow("edit: bar diameter emptied") << "edit"
                                                << "tbDia"
                                                << ""
                                                << "Bar Diameter is required";
    QTest::newRow("edit: density 0") << "edit"
                                     << "tbDensity"
                                     << "0.0"
                                     << "Density must be a number from 1E-10 to 100000";
    QTest::newRow("new: density of 38 digits (7.29E+37)")
        << "new"
        << "tbDensity"
        << "72900000000000000000000000000000000000"
        << "Density must be a number from 1E-10 to 100000";
    QTest::newRow("edit: bar diameter of 1E-45")
        << "edit"
        << "tbDia"
        << "0." + QString(44, u'0') + "1"
        << "Bar Diameter must be a number from 0.01 to 1000 mm";
}

void tst_frmAddProd::checksKeepTheDialogOpen() {
    QFETCH(QString, tag);
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const QString before = tablesDump();
    ScriptedMessages messages;
    auto d = open(tag, tag == QLatin1String("edit") ? QStringLiteral("Bolt M10") : QString());
    if (tag == QLatin1String("new")) {
        typeInto(box(d.get(), "tbName"), QStringLiteral("Screw"));
        typeInto(box(d.get(), "tbStations"), QStringLiteral("4"));
        typeInto(box(d.get(), "tbEqStation"), QStringLiteral("2"));
        typeInto(box(d.get(), "tbDensity"), QStringLiteral("7.85"));
        typeInto(box(d.get(), "tbDia"), QStringLiteral("6"));
    }
    auto* target = box(d.get(), qPrintable(boxName));
    clearAndType(target, typed);
    messages.expect(message);
    const char* button = tag == QLatin1String("new") ? "cmdAdd" : "cmdUpdate";
    QTest::mouseClick(control<QPushButton>(d.get(), button), Qt::LeftButton);

    VERIFY_MESSAGES(messages);
    QVERIFY(d->isVisible());
    QCOMPARE(target->text(), typed);
    QCOMPARE(d->focusWidget(), target);
    QCOMPARE(tablesDump(), before);
}

// Enter is "&Update" only; each saving button has its Alt key, which works while it is shown.
void tst_frmAddProd::savingKeys_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("stored");
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("edit: Enter is Update") << "edit" << int(Qt::Key_Return) << none << true;
    QTest::newRow("edit: Alt+U") << "edit" << int(Qt::Key_U) << alt << true;
    QTest::newRow("edit: Alt+A, Add hidden") << "edit" << int(Qt::Key_A) << alt << false;
    QTest::newRow("new: Enter does nothing") << "new" << int(Qt::Key_Return) << none << false;
    QTest::newRow("new: Alt+A") << "new" << int(Qt::Key_A) << alt << true;
    QTest::newRow("new: Alt+U, Update hidden") << "new" << int(Qt::Key_U) << alt << false;
}

void tst_frmAddProd::savingKeys() {
    QFETCH(QString, tag);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, stored);
    ScriptedMessages messages;
    const bool editing = tag == QLatin1String("edit");
    auto d = open(tag, editing ? QStringLiteral("Bolt M10") : QString());
    // Shortcuts reach the dialog once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    if (!editing) {
        typeInto(box(d.get(), "tbName"), QStringLiteral("Screw"));
        typeInto(box(d.get(), "tbStations"), QStringLiteral("2"));
        typeInto(box(d.get(), "tbEqStation"), QStringLiteral("1"));
        typeInto(box(d.get(), "tbDensity"), QStringLiteral("7.85"));
        typeInto(box(d.get(), "tbDia"), QStringLiteral("6"));
    }
    auto* designer = box(d.get(), "tbDesigner");
    clearAndType(designer, QStringLiteral("Kim"));
    QTest::keyClick(designer, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // An Alt key presses its button as a click shown on the screen, a moment later.
    if (stored)
        QTRY_VERIFY(!d->isVisible());
    else
        QTest::qWait(300);
    QCOMPARE(!d->isVisible(), stored);
    QCOMPARE(d->storedName(),
             stored ? (editing ? QStringLiteral("Bolt M10") : QStringLiteral("Screw")) : QString());
    QCOMPARE(testDatabase::count(
                 QStringLiteral("SELECT count(*) FROM product_data WHERE designer = 'Kim'")),
             stored ? 1 : 0);
    // A key that stored nothing typed nothing either.
    QCOMPARE(designer->text(), QStringLiteral("Kim"));
    VERIFY_MESSAGES(messages);
}

// Tab selects the material whole; Enter there stores the product with that material, not with
// the first one of the list.
void tst_frmAddProd::enterInTheMaterialBoxKeepsTheMaterial() {
    ScriptedMessages messages;
    auto d = open(QStringLiteral("edit"), QStringLiteral("Nut M8"));
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    auto* material = control<QComboBox>(d.get(), "dcbMaterial");
    QCOMPARE(QApplication::focusWidget(), box(d.get(), "tbCompany"));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), material);
    QCOMPARE(material->lineEdit()->selectedText(), QStringLiteral("Cq45"));
    QTest::keyClick(material, Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(testDatabase::count(QStringLiteral(
                 "SELECT count(*) FROM product_data WHERE name = 'Nut M8' AND material = 'Cq45'")),
             1);
    VERIFY_MESSAGES(messages);
}

void tst_frmAddProd::renameCarriesSectionsAndOperations() {
    ScriptedMessages messages;
    auto d = open(QStringLiteral("edit"), QStringLiteral("Bolt M10"));
    // The blanks around a new name are not stored.
    clearAndType(box(d.get(), "tbName"), QStringLiteral(" Bolt M10x40  "));
    clearAndType(box(d.get(), "tbStations"), QStringLiteral("4"));
    QTest::mouseClick(control<QPushButton>(d.get(), "cmdUpdate"), Qt::LeftButton);

    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->storedName(), QStringLiteral("Bolt M10x40"));
    auto count = [](const char* sql, const QString& name) {
        return testDatabase::count(QString::fromLatin1(sql), {name});
    };
    QCOMPARE(count("SELECT count(*) FROM product_data WHERE name = ? AND no_of_stations = 4",
                   QStringLiteral("Bolt M10x40")),
             1);
    QCOMPARE(count("SELECT count(*) FROM product_data WHERE name = ?", QStringLiteral("Bolt M10")),
             0);
    QCOMPARE(count("SELECT count(*) FROM shape_data WHERE name = ?", QStringLiteral("Bolt M10x40")),
             3);
    QCOMPARE(count("SELECT count(*) FROM LOAD_PRESS WHERE name = ?", QStringLiteral("Bolt M10x40")),
             3);
    QCOMPARE(count("SELECT count(*) FROM shape_data WHERE name = ?", QStringLiteral("Bolt M10")),
             0);
    QCOMPARE(count("SELECT count(*) FROM LOAD_PRESS WHERE name = ?", QStringLiteral("Bolt M10")),
             0);
    // The other product's rows stay its own.
    QCOMPARE(count("SELECT count(*) FROM LOAD_PRESS WHERE name = ?", QStringLiteral("Nut M8")), 1);
    QCOMPARE(count("SELECT count(*) FROM shape_data WHERE name = ?", QStringLiteral("Nut M8")), 1);
    VERIFY_MESSAGES(messages);
}

void tst_frmAddProd::ownNameInOtherCaseIsFree() {
    ScriptedMessages messages;
    auto d = open(QStringLiteral("edit"), QStringLiteral("Bolt M10"));
    clearAndType(box(d.get(), "tbName"), QStringLiteral("BOLT M10"));
    QTest::mouseClick(control<QPushButton>(d.get(), "cmdUpdate"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(testDatabase::count(QStringLiteral(
                 "SELECT count(*) FROM product_data WHERE name = 'BOLT M10' COLLATE BINARY")),
             1);
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM product_data")), 2);
    VERIFY_MESSAGES(messages);
}

// A failure in the middle of the rename (after product_data and shape_data were written)
// leaves all three tables as they were, and the dialog open with what was typed.
void tst_frmAddProd::failedRenameChangesNothing() {
    exec(database::main(), QStringLiteral("CREATE TRIGGER load_press_fails BEFORE UPDATE ON "
                                          "LOAD_PRESS BEGIN SELECT RAISE(ABORT, 'boom'); END"));
    const QString before = tablesDump();
    ScriptedMessages messages;
    auto d = open(QStringLiteral("edit"), QStringLiteral("Bolt M10"));
    clearAndType(box(d.get(), "tbName"), QStringLiteral("Screw M10"));
    clearAndType(box(d.get(), "tbDia"), QStringLiteral("9.5"));
    messages.expect(QStringLiteral("Error: "));
    QTest::mouseClick(control<QPushButton>(d.get(), "cmdUpdate"), Qt::LeftButton);

    VERIFY_MESSAGES(messages);
    QCOMPARE(messages.shown.size(), 1);
    const msg::Message& box0 = messages.shown.front();
    QCOMPARE(box0.icon, msg::Icon::Critical);
    QCOMPARE(box0.title, QStringLiteral("Error"));
    QVERIFY(box0.text.startsWith(QStringLiteral("Error: ")));
    QVERIFY2(box0.text.contains(QStringLiteral("boom")), qPrintable(box0.text));
    QVERIFY(d->isVisible());
    QCOMPARE(box(d.get(), "tbName")->text(), QStringLiteral("Screw M10"));
    QCOMPARE(box(d.get(), "tbDia")->text(), QStringLiteral("9.5"));
    QCOMPARE(tablesDump(), before);
    QVERIFY(d->storedName().isEmpty());

    // Once the cause is gone the same dialog stores what it holds.
    exec(database::main(), QStringLiteral("DROP TRIGGER load_press_fails"));
    QTest::mouseClick(control<QPushButton>(d.get(), "cmdUpdate"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(testDatabase::count(
                 QStringLiteral("SELECT count(*) FROM LOAD_PRESS WHERE name = 'Screw M10'")),
             3);
}

void tst_frmAddProd::exitStoresNothing_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("way");
    for (const char* tag : {"new", "edit"}) {
        for (const char* way : {"E&xit", "close box", "Esc"})
            QTest::addRow("%s, %s", tag, way) << tag << way;
    }
}

void tst_frmAddProd::exitStoresNothing() {
    QFETCH(QString, tag);
    QFETCH(QString, way);
    const QString before = tablesDump();
    ScriptedMessages messages;
    auto d = open(tag, tag == QLatin1String("edit") ? QStringLiteral("Bolt M10") : QString());
    clearAndType(box(d.get(), "tbName"), QStringLiteral("Washer"));
    clearAndType(box(d.get(), "tbStations"), QStringLiteral("2"));
    clearAndType(box(d.get(), "tbEqStation"), QStringLiteral("1"));
    clearAndType(box(d.get(), "tbDensity"), QStringLiteral("7.85"));
    clearAndType(box(d.get(), "tbDia"), QStringLiteral("6"));
    if (way == QLatin1String("close box"))
        d->close();
    else if (way == QLatin1String("Esc"))
        QTest::keyClick(box(d.get(), "tbDia"), Qt::Key_Escape);
    else
        QTest::mouseClick(control<QPushButton>(d.get(), "cmdExit"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(tablesDump(), before);
    VERIFY_MESSAGES(messages);
}

void tst_frmAddProd::otherTagClosesAtOnce_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("Edit") << "Edit";
    QTest::newRow("NEW") << "NEW";
    QTest::newRow("empty") << "";
    QTest::newRow("blank after") << "new ";
}

void tst_frmAddProd::otherTagClosesAtOnce() {
    QFETCH(QString, tag);
    ScriptedMessages messages;
    frmAddProd d;
    d.setTag(tag);
    // Should the dialog wait for the user, this ends the wait and the test fails.
    bool hadToClose = false;
    QTimer::singleShot(3000, &d, [&] {
        hadToClose = true;
        d.reject();
    });
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(!hadToClose);
    QVERIFY(!d.isVisible());
    VERIFY_MESSAGES(messages);
}

QTEST_MAIN(tst_frmAddProd)
#include "tst_frmAddProd.moc"
