// Every write a window makes, on a database that is read-only and on one that another program
// holds: the user is told in plain words what could not be saved, never with an "Error:" box.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "platform/core/Database.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/VolumeWindows.h"
#include "volume/ui/frmVolume.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/ProductRepository.h"
#include "workbench/ui/LibraryWindows.h"
#include "workbench/ui/frmAddProd.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmLibrary.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <optional>

using namespace shell;

namespace {

const QString kProduct = QStringLiteral("Alpha");

// Looks up a named tree in the library window, or gives null when the library window is not
// loaded.
QTreeWidget* list(const char* name) {
    QWidget* library = WindowRegistry::instance().loaded(QStringLiteral("frmLibrary"));
    return library ? library->findChild<QTreeWidget*>(QString::fromLatin1(name)) : nullptr;
}

// Right-clicks the entry `entry` of a library list and picks `item` from its menu.
void chooseFromMenu(QTreeWidget* tree, const QString& entry, const QString& item) {
    // QVERIFY2 in a void helper returns early, so a missing entry skips the click and the menu
    // pick.
    const QList<QTreeWidgetItem*> found = tree->findItems(entry, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(entry));
    // The timer is set before the click, so it runs while the menu is up whether or not the click
    // waits for the menu; it finds the open popup, makes the action with the given text active and
    // presses Return, and when no popup is open it does nothing.
    QTimer::singleShot(0, tree, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (a->text() == item)
                menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The click lands at the centre of the entry's rectangle, so the menu that opens belongs to
    // that entry.
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {},
                      tree->visualItemRect(found.first()).center());
}

// Runs `fill` on the product dialog once it is open, presses `button` and leaves the dialog.
void inProductDialog(const char* button, const std::function<void(frmAddProd*)>& fill) {
    // The dialog is modal and opens from inside the caller's next step, so the timer, set first,
    // runs while it is up; reject() afterwards closes the dialog even when the button left it
    // open, so the modal wait ends.
    QTimer::singleShot(50, [button, fill] {
        auto* dialog = qobject_cast<frmAddProd*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        fill(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        dialog->reject();
    });
}

// Sets the named line edit's text directly, without typing key by key.
void typeInto(QWidget* window, const char* box, const QString& text) {
    window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
}

} // namespace

class tst_WritesInWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyWriteIsToldInWords_data();
    void everyWriteIsToldInWords();
    void aReadWhileAnotherProgramHoldsTheDatabase();

private:
    std::function<void()> write(const QString& what, ScriptedMessages& boxes);
    frmVolume* openVolumeWithEdit();

    frmMain* m_main = nullptr;
    // While this holds a value, writes to the database are blocked as locked; resetting it
    // releases the block.
    std::optional<testDatabase::BlockedWrites> m_lock;
    // Holds the picture file chosen in the "library: picture" case; it lasts as long as the test
    // object.
    QTemporaryDir m_pictures;
};

void tst_WritesInWords::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    registerVolumeWindows(WindowRegistry::instance());
    registerLibraryWindows(WindowRegistry::instance());
}

// The rows added here are what the final counts compare against: one category Bolts, Hex M10 with
// no image, two products with no designer, the material Unused, and Alpha's section; the current
// product is cleared so that only the volume cases choose one.
void tst_WritesInWords::init() {
    testDatabase::openFresh();
    testDatabase::addProduct(kProduct);
    testDatabase::addProduct(QStringLiteral("Beta"));
    const QSqlDatabase db = database::main();
    testDatabase::addSquareSection(kProduct);
    database::exec(db, QStringLiteral("INSERT INTO LIB_CATEGORY (category) VALUES ('Bolts')"));
    database::exec(db, QStringLiteral("INSERT INTO LIB_PRODUCT (category, product) VALUES "
                                      "('Bolts', 'Hex M10')"));
    database::exec(db, QStringLiteral("INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) "
                                      "VALUES ('Unused', 700, 0.2, 400, 0.8)"));
    currentProduct() = CurrentProduct{};
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

// The lock is released only after the windows are deleted and events have settled, and before the
// database closes.
void tst_WritesInWords::cleanup() {
    delete m_main;
    m_main = nullptr;
    settle();
    m_lock.reset();
    currentProduct() = CurrentProduct{};
    testDatabase::close();
}

// Alpha is made current here because init() cleared the current product, and the volume window
// works on that product.
frmVolume* tst_WritesInWords::openVolumeWithEdit() {
    currentProduct() = toCurrentProduct(*ProductRepository().find(kProduct));
    m_main->showModule(windowNames::frmVolume);
    auto* volume = WindowRegistry::instance().loadedAs<frmVolume>(windowNames::frmVolume);
    if (volume && !volume->sheet()->userEdit(0, volume::Height, QStringLiteral("20")))
        return nullptr;
    return volume;
}

// Each write becomes two rows, tagged for example "volume: Save, read-only" and "volume: Save,
// locked"; the test reads the blocking kind back from the tag's ending.
void tst_WritesInWords::everyWriteIsToldInWords_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("subject"); // what could not be saved, as the box names it
    const QList<std::pair<const char*, const char*>> writes{
        {"library: add category", "the new category \"Screws\""},
        {"library: rename category", "the new name \"Studs\" of the category \"Bolts\""},
        {"library: delete category", "the deletion of the category \"Bolts\""},
        {"library: add product", "the new product \"Flange M8\""},
        {"library: rename product", "the new name \"Hex M12\" of the product \"Hex M10\""},
        {"library: delete product", "the deletion of the product \"Hex M10\""},
        {"library: picture", "the picture of the product \"Hex M10\""},
        {"product: add", "the product \"Gamma\""},
        {"product: edit", "the product \"Beta\""},
        {"product: delete", "the deletion of the product \"Beta\""},
        {"product: clone", "the new product \"Gamma\""},
        {"material: delete", "the deletion of the material \"Unused\""},
        {"volume: Save", "the changes to station 2 of the product \"Alpha\""},
        {"volume: close", "the changes to station 2 of the product \"Alpha\""},
    };
    for (const auto& [what, subject] : writes)
        for (const char* how : {"read-only", "locked"})
            QTest::addRow("%s, %s", what, how)
                << QString::fromLatin1(what) << QString::fromUtf8(subject);
}

// Opens the window of the write named `what` and expects the boxes that come before it; returns
// what the user does to write.
std::function<void()> tst_WritesInWords::write(const QString& what, ScriptedMessages& boxes) {
    // Makes a callable that triggers the main window's action of that name; it is called at once
    // to open the library, or returned uncalled as the write itself.
    auto trigger = [this](const char* name) {
        return [this, name] { m_main->findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    };
    if (what.startsWith(QLatin1String("library"))) {
        trigger("mnuLibrary")();
        QTreeWidget* categories = list("lvCategory");
        QTreeWidget* products = list("lvProduct");
        // An empty function makes QVERIFY(userWrites) fail in the test.
        if (!categories || !products)
            return {};
        if (what.endsWith(QLatin1String("add category"))) {
            // The input box is scripted to answer "Screws", the name that the expected sentence
            // quotes.
            boxes.expectInput(QStringLiteral("Enter new category name"), QStringLiteral("Screws"));
            return trigger("mnuCatAdd");
        }
        if (what.endsWith(QLatin1String("rename category"))) {
            boxes.expectInput(QStringLiteral("New Name"), QStringLiteral("Studs"));
            return [=] {
                chooseFromMenu(categories, QStringLiteral("Bolts"), QStringLiteral("&Rename"));
            };
        }
        // The confirmation is answered Yes, so the delete goes on to try its write.
        if (what.endsWith(QLatin1String("delete category"))) {
            boxes.expect(QStringLiteral("Delete category with all products"), msg::Answer::Yes);
            return [=] {
                chooseFromMenu(categories, QStringLiteral("Bolts"), QStringLiteral("&Delete"));
            };
        }
        if (what.endsWith(QLatin1String("add product"))) {
            boxes.expectInput(QStringLiteral("Enter new product name"),
                              QStringLiteral("Flange M8"));
            return trigger("mnuProdAdd");
        }
        if (what.endsWith(QLatin1String("rename product"))) {
            boxes.expectInput(QStringLiteral("New Name"), QStringLiteral("Hex M12"));
            return [=] {
                chooseFromMenu(products, QStringLiteral("Hex M10"), QStringLiteral("&Rename"));
            };
        }
        // No box is scripted before this delete, so any confirmation it showed would be
        // unexpected.
        if (what.endsWith(QLatin1String("delete product")))
            return [=] {
                chooseFromMenu(products, QStringLiteral("Hex M10"), QStringLiteral("&Delete"));
            };
        // Only "library: picture" reaches this point: an 8×8 red image is saved to the temporary
        // folder, and the file dialog is scripted to return it.
        const QString picture = m_pictures.filePath(QStringLiteral("hex.png"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!image.save(picture))
            return {};
        // Hex M10 is selected first, so the chosen picture is meant for that product.
        products->setCurrentItem(products->findItems(QStringLiteral("Hex M10"), {}).first());
        boxes.expectFile(QStringLiteral("Select Image"), picture);
        auto* browse = products->window()->findChild<QPushButton*>(QStringLiteral("butBrowse"));
        return [browse] { QTest::mouseClick(browse, Qt::LeftButton); };
    }
    if (what == QLatin1String("product: add"))
        return [] {
            inProductDialog("cmdAdd", [](frmAddProd* dialog) {
                typeInto(dialog, "tbName", QStringLiteral("Gamma"));
                typeInto(dialog, "tbStations", QStringLiteral("3"));
                typeInto(dialog, "tbEqStation", QStringLiteral("2"));
                typeInto(dialog, "tbDensity", QStringLiteral("0.00000785"));
                typeInto(dialog, "tbDia", QStringLiteral("10"));
            });
            // The dialog timer is set before pressOk because the product dialog opens from that
            // call.
            pressOk(flowchart(), frmFlowchart::AddProduct, {});
        };
    if (what == QLatin1String("product: edit"))
        return [] {
            inProductDialog("cmdUpdate", [](frmAddProd* dialog) {
                typeInto(dialog, "tbDesigner", QStringLiteral("R. Lind"));
            });
            pressOk(flowchart(), frmFlowchart::EditProduct, QStringLiteral("Beta"));
        };
    if (what == QLatin1String("product: delete")) {
        boxes.expect(QStringLiteral("Delete product \"Beta\""), msg::Answer::Yes);
        return [] { pressOk(flowchart(), frmFlowchart::DeleteProduct, QStringLiteral("Beta")); };
    }
    if (what == QLatin1String("product: clone")) {
        boxes.expectInput(QStringLiteral("Name of the new product"), QStringLiteral("Gamma"));
        return [] { pressOk(flowchart(), frmFlowchart::CloneProduct, QStringLiteral("Beta")); };
    }
    // Opens the material window, selects Unused and scripts the Yes to its delete confirmation;
    // the write is the click on Delete.
    if (what == QLatin1String("material: delete")) {
        m_main->showModule(windowNames::frmMaterial);
        QWidget* materials = WindowRegistry::instance().loaded(windowNames::frmMaterial);
        if (!materials)
            return {};
        auto* names = materials->findChild<QListWidget*>(QStringLiteral("dlstMaterial"));
        names->setCurrentItem(names->findItems(QStringLiteral("Unused"), Qt::MatchExactly).first());
        boxes.expect(QStringLiteral("Delete material \"Unused\""), msg::Answer::Yes);
        auto* remove = materials->findChild<QPushButton*>(QStringLiteral("cmdDelete"));
        return [remove] { QTest::mouseClick(remove, Qt::LeftButton); };
    }
    // What remains are the two volume cases, which both need an unsaved edit in the volume window.
    frmVolume* volume = openVolumeWithEdit();
    if (!volume)
        return {};
    if (what.endsWith(QLatin1String("Save"))) {
        auto* save = volume->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        return [save] { QTest::mouseClick(save, Qt::LeftButton); };
    }
    // Closing the frame makes the window ask about its unsaved edit; that question is the one
    // answered No in the test.
    return [volume] { WindowRegistry::instance().frameOf(volume)->close(); };
}

void tst_WritesInWords::everyWriteIsToldInWords() {
    QFETCH(QString, what);
    QFETCH(QString, subject);
    // Tags end in "read-only" or "locked", as built in the data function.
    const bool readOnly = QByteArray(QTest::currentDataTag()).endsWith("read-only");
    if (readOnly)
        testDatabase::reopenReadOnly();
    else
        m_lock.emplace(testDatabase::BlockedWrites::Reason::Locked);

    // The read-only wording ends with a full stop and the locked wording does not.
    const QString told =
        readOnly ? QStringLiteral("The database is read-only, so %1 cannot be saved.").arg(subject)
                 : QStringLiteral("The database is being used by another program, so %1 could "
                                  "not be saved")
                       .arg(subject);
    ScriptedMessages boxes;
    // write() runs after the block is in place, so its windows open against the blocked database.
    const std::function<void()> userWrites = write(what, boxes);
    QVERIFY(userWrites);
    // A window that asks before it closes without its changes is answered No: it stays open.
    boxes.expect(told, msg::Answer::No);
    userWrites();
    settle();
    VERIFY_MESSAGES(boxes);
    // Matches "Error:", any spaces, then a digit, so a box such as "Error: 5" fails the check.
    const QRegularExpression numbered(QStringLiteral("Error: *\\d"));
    for (const msg::Message& m : boxes.shown)
        QVERIFY2(!m.text.contains(numbered), qPrintable(m.text));
    // Nothing was written: the library, the products and the materials are as they were.
    m_lock.reset();
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM LIB_CATEGORY WHERE "
                                                "category = 'Bolts'")),
             1);
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM LIB_PRODUCT WHERE "
                                                "product = 'Hex M10' AND Image IS NULL")),
             1);
    // Two products means neither Gamma was added and Beta was not deleted; both designers still
    // null means the edit to Beta did not land.
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM product_data")), 2);
    QCOMPARE(testDatabase::count(
                 QStringLiteral("SELECT count(*) FROM product_data WHERE designer IS NULL")),
             2);
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT count(*) FROM MATERIAL WHERE type = "
                                                "'Unused'")),
             1);
    // Alpha's height still reads 10, so the edit to 20 never reached the table.
    QCOMPARE(testDatabase::count(QStringLiteral("SELECT height FROM shape_data WHERE name = ?"),
                                 {kProduct}),
             10);
}

// A program that holds the whole file keeps even reads out: opening a window then says so in
// words too.
void tst_WritesInWords::aReadWhileAnotherProgramHoldsTheDatabase() {
    // A zero busy timeout makes the main connection fail at once on the held file instead of
    // waiting for it.
    database::exec(database::main(), QStringLiteral("PRAGMA busy_timeout = 0"));
    {
        // A second connection to the same file takes an exclusive transaction, which keeps out
        // even reads from the main connection.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        holder.setDatabaseName(database::main().databaseName());
        QVERIFY(holder.open());
        database::exec(holder, QStringLiteral("BEGIN EXCLUSIVE"));
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The database is being used by another program, so it could "
                                    "not be read just now. Close the other program and try "
                                    "again."));
        m_main->findChild<QAction*>(QStringLiteral("mnuLibrary"))->trigger();
        settle();
        VERIFY_MESSAGES(boxes);
        QCOMPARE(boxes.shown.size(), 1);
        // The one box shown uses the exclamation icon.
        QCOMPARE(boxes.shown.first().icon, msg::Icon::Exclamation);
        database::exec(holder, QStringLiteral("ROLLBACK"));
    }
    // The connection is removed only after the inner scope has destroyed the holder object, so no
    // handle still refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

QTEST_MAIN(tst_WritesInWords)
#include "tst_WritesInWords.moc"
