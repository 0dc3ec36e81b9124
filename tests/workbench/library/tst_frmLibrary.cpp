// The product library window inside the main window: its doors, the right-click menus, the
// category and product actions through them, and the pictures.
#include "ContextMenuKeys.h"
#include "FocusedKey.h"
#include "LibraryTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "platform/core/DataFolder.h"
#include "platform/core/SystemViewer.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/ui/LibraryWindows.h"
#include "workbench/ui/frmLibrary.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace libraryTest;

namespace {

// Drives the product library window through the main window with real mouse and key events, and
// checks its lists, right-click menus, message boxes, stored rows and picture files. Before each
// test, init builds a fresh temporary home folder and database holding two categories and three
// products, and swaps the system viewer for a recorder that writes into m_opened; cleanup takes
// all of this down again. Each test opens the window through openLibrary, which stores it in
// m_library for the control accessors. Context menus are read and driven through popupOpenedBy,
// which queues its inspector before the action that opens the menu.
const QByteArray kRed = picture(Qt::red);
// The tests tell the picture files apart by the colour shownPicture reads back, so these three
// must differ from each other.
const QByteArray kBlue = picture(Qt::blue);
const QByteArray kGreen = picture(Qt::green);

// Looks a child up by object name. A missing control ends the whole run with qFatal instead of
// returning null, so a renamed control fails at once and not later at a dereference.
template <class T> T* control(const QObject* parent, const char* name) {
    T* c = parent->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("control %s not found", name);
    return c;
}

// Gives the top-level texts in display order, so comparisons against it also check sorting and
// where a new entry lands.
QStringList entries(const QTreeWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

// Gives the first selected item's text, or "(none)" so that an empty selection still compares as a
// readable string in QCOMPARE.
QString selected(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QStringLiteral("(none)") : items.front()->text(0);
}

// Searches column 0 linearly and returns the first item with that text, or null when no item has
// it.
QTreeWidgetItem* entry(const QTreeWidget* list, const QString& text) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == text)
            return list->topLevelItem(i);
    return nullptr;
}

// Where to click: on an entry, or ("") below the last one.
QPoint spot(const QTreeWidget* list, const QString& text) {
    // The empty part is taken 10 pixels from the left and 4 above the viewport's bottom edge. That
    // spot hits no entry only while the entries do not fill the viewport.
    if (text.isEmpty())
        return {10, list->viewport()->height() - 4};
    QTreeWidgetItem* item = entry(list, text);
    if (!item)
        qFatal("no entry %s", qPrintable(text));
    // Returns the centre of the item's visual rectangle, in viewport coordinates, which is what
    // the mouse events sent to viewport() expect.
    return list->visualItemRect(item).center();
}

// The left click goes to the viewport, so the tree runs its own selection handling, just as it
// does for a user.
void click(QTreeWidget* list, const QString& text) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, spot(list, text));
}

// The colour of the picture shown, or "none".
QString shownPicture(const QLabel* image) {
    // A label that shows nothing gives a null pixmap here.
    const QPixmap p = image->pixmap();
    if (p.isNull())
        return QStringLiteral("none");
    // Only pixel (0,0) is read, and it is named as "#rrggbb", so tests compare the result against
    // QColor(...).name().
    return p.toImage().pixelColor(0, 0).name();
}

// Removes every category row and every product row, but leaves the picture files. Tests use it to
// see the window with no categories at all.
void emptyTheLibrary() {
    database::exec(database::main(), QStringLiteral("DELETE FROM LIB_CATEGORY"));
    database::exec(database::main(), QStringLiteral("DELETE FROM LIB_PRODUCT"));
}

// Holds what popupOpenedBy saw of a context menu: its title, and each action's text in menu order
// with " on" or " off" added for its enabled state.
struct Popup {
    QString title;
    QStringList items; // "&Rename on"
};

} // namespace

// The private slots are the test cases; QtTest runs init before each one and cleanup after it. A
// slot ending in _data supplies the rows for the slot of the same name.
class tst_frmLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void doorsOpenTheLibrary();
    void pictureFolderIsMadeOnce();
    void popupItems_data();
    void popupItems();
    void rightClickChoosesTheEntryItActsOn();
    void menuKeysOpenThePopups_data();
    void menuKeysOpenThePopups();
    void categoryRenamedWithItsProducts();
    void categoryDeletedWithItsProducts_data();
    void categoryDeletedWithItsProducts();
    void failureIsReportedAndChangesNothing_data();
    void failureIsReportedAndChangesNothing();
    void nameClashesAreRefused_data();
    void nameClashesAreRefused();
    void deleteKeyHidesTheCategory();
    void productAddedRenamedDeleted();
    void browseStoresThePicture();
    void browseFailureIsReported();
    void browseAndWindowMenuHaveTheirOwnKeys();
    void arrowChoosesTheOnlyProduct_data();
    void arrowChoosesTheOnlyProduct();
    void pictureOpensInTheViewer();
    void pictureWithoutViewerIsSaidSo_data();
    void pictureWithoutViewerIsSaidSo();
    void pictureOpensFromTheKeyboard_data();
    void pictureOpensFromTheKeyboard();
    void filesDeletedBehindTheProgramsBack();

private:
    // Opens the window through the main window's menu action and stores it in m_library, which the
    // control accessors below depend on.
    frmLibrary* openLibrary();
    Popup rightClick(QTreeWidget* list, const QString& text, const QString& choose = {});
    Popup popupOpenedBy(const std::function<void()>& open, const QString& choose = {});
    // Each accessor looks under m_library, so it may be called only after openLibrary, or after
    // m_library has been set some other way.
    QTreeWidget* categories() const { return control<QTreeWidget>(m_library, "lvCategory"); }
    QTreeWidget* products() const { return control<QTreeWidget>(m_library, "lvProduct"); }
    QLabel* image() const { return control<QLabel>(m_library, "Image1"); }
    QPushButton* browse() const { return control<QPushButton>(m_library, "butBrowse"); }

    // A new temporary home is made for each test; resetting it in cleanup removes the folder and
    // every file in it.
    std::unique_ptr<QTemporaryDir> m_home;
    // Created and shown in init, deleted in cleanup.
    frmMain* m_main = nullptr;
    // Not owned here. It is cleared in cleanup and after the window is closed, so it never points
    // at a closed window from an earlier step.
    frmLibrary* m_library = nullptr;
    QStringList m_opened; // files handed to the viewer
};

// One-time setup for the whole run: the program's style, its keyboard rules, and registering the
// library windows with the registry that openLibrary queries.
void tst_frmLibrary::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    registerLibraryWindows(WindowRegistry::instance());
}

// Bolts: Hex M10 (hex.png, red), Flange M8 (no picture); Nuts: Square M8 (nut.png, blue).
void tst_frmLibrary::init() {
    // A new folder for each test, so files written by one test never reach the next.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The program is pointed at the temporary folder through an environment variable before the
    // database opens, so everything it keeps under its home is removed after the test.
    qputenv("TOLVASTER_HOME", m_home->path().toLocal8Bit());
    testDatabase::openFresh();
    addCategory(QStringLiteral("Bolts"));
    addCategory(QStringLiteral("Nuts"));
    addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex M10"), QStringLiteral("hex.png"));
    addProduct(QStringLiteral("Bolts"), QStringLiteral("Flange M8"));
    addProduct(QStringLiteral("Nuts"), QStringLiteral("Square M8"), QStringLiteral("nut.png"));
    // Only these two picture files exist. Flange M8 has none, and several tests use it as the
    // product without a picture.
    QVERIFY(writeFile(inLibrary("hex.png"), kRed));
    QVERIFY(writeFile(inLibrary("nut.png"), kBlue));

    // Cleared for each test, because the recorder below appends to it.
    m_opened.clear();
    // The recorder notes each path and reports success, so no real program starts and tests read
    // m_opened to see what would have been opened.
    systemViewer::setOpener([this](const QString& path) {
        m_opened << path;
        return true;
    });
    // The window is shown and its exposure is awaited, so mouse positions fall on real geometry.
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_frmLibrary::cleanup() {
    // The main window is deleted first. Its deferred deletions are then flushed over three rounds
    // of event processing, so windows closed through deleteLater go before the database is closed.
    delete m_main;
    m_main = nullptr;
    m_library = nullptr;
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // An empty function removes the recorder, which captured this.
    systemViewer::setOpener({});
    testDatabase::close();
    // The home folder goes last, after the database is closed.
    m_home.reset();
}

frmLibrary* tst_frmLibrary::openLibrary() {
    // Triggers the same action a user picks from the menu. Callers wrap the result in QVERIFY, so
    // a null window fails the test.
    m_main->findChild<QAction*>(QStringLiteral("mnuLibrary"))->trigger();
    m_library = WindowRegistry::instance().loadedAs<frmLibrary>(QStringLiteral("frmLibrary"));
    return m_library;
}

// Right-clicks an entry (or the empty part of the list) and notes the menu that opens; picks
// the item `choose` when it is enabled, else closes the menu.
Popup tst_frmLibrary::rightClick(QTreeWidget* list, const QString& text, const QString& choose) {
    // Capturing list and text by reference is enough here, because popupOpenedBy calls open before
    // it returns.
    return popupOpenedBy(
        [&] { QTest::mouseClick(list->viewport(), Qt::RightButton, {}, spot(list, text)); },
        choose);
}

// Notes the menu that `open` opens; picks the item `choose` when it is enabled, else closes
// the menu.
Popup tst_frmLibrary::popupOpenedBy(const std::function<void()>& open, const QString& choose) {
    // The queued lambda fills this while open() runs, and it is returned only after open() comes
    // back.
    Popup seen;
    // The zero-delay timer is queued before open(), so it fires inside the event loop that the
    // shown menu runs. This relies on open() staying inside that loop until the menu closes.
    QTimer::singleShot(0, this, [&] {
        // When no popup is open, seen stays empty, and the caller's title and item comparisons
        // fail.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen.title = menu->title();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            // The text with " on" or " off" matches the way the _data rows are written.
            seen.items << a->text() +
                              (a->isEnabled() ? QLatin1String(" on") : QLatin1String(" off"));
            // A disabled item with the asked-for text is recorded but never chosen, so asking for
            // it only closes the menu. When several enabled items match, the last one wins.
            if (a->text() == choose && a->isEnabled())
                chosen = a;
        }
        if (chosen) {
            // The action is highlighted and Return is pressed, so it triggers through the menu's
            // own key handling, as a keyboard user would pick it.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            // Closing the menu ends its loop, so open() returns with nothing chosen.
            menu->close();
        }
    });
    open();
    return seen;
}

// The menu action and the toolbar button both open the one library window. The button is tried
// first, and the menu action must then give back the same window.
void tst_frmLibrary::doorsOpenTheLibrary() {
    QAction* door = m_main->findChild<QAction*>(QStringLiteral("mnuLibrary"));
    QAction* button = m_main->toolbarButton(QStringLiteral("library"));
    QVERIFY(door->isEnabled());
    QVERIFY(button->isEnabled());
    button->trigger();
    m_library = WindowRegistry::instance().loadedAs<frmLibrary>(QStringLiteral("frmLibrary"));
    QVERIFY(m_library);
    QCOMPARE(m_library->windowTitle(), QStringLiteral("Product Library"));
    QVERIFY(m_library->isVisible());
    // Shown again: the same window.
    QCOMPARE(openLibrary(), m_library);

    // Header texts, button captions with their mnemonics, and the picture's tooltip.
    QCOMPARE(categories()->headerItem()->text(0), QStringLiteral("Category"));
    QCOMPARE(products()->headerItem()->text(0), QStringLiteral("Product"));
    QCOMPARE(control<QPushButton>(m_library, "butExit")->text(), QStringLiteral("E&xit"));
    QCOMPARE(browse()->text(), QStringLiteral("&Browse"));
    QCOMPARE(image()->toolTip(), QStringLiteral("Double Click Image to open in default viewer"));

    // The first category is chosen and its products listed in name order; no product yet.
    QCOMPARE(entries(categories()), QStringList({"Bolts", "Nuts"}));
    QCOMPARE(selected(categories()), QStringLiteral("Bolts"));
    QCOMPARE(entries(products()), QStringList({"Flange M8", "Hex M10"}));
    QCOMPARE(selected(products()), QStringLiteral("(none)"));
    // Browse stays off until a product is chosen.
    QVERIFY(!browse()->isEnabled());
    QCOMPARE(shownPicture(image()), QStringLiteral("none"));

    // Exit closes the window. QTRY_VERIFY keeps processing events until the registry no longer has
    // the window loaded.
    control<QPushButton>(m_library, "butExit")->click();
    QTRY_VERIFY(!WindowRegistry::instance().loaded(QStringLiteral("frmLibrary")));
    // Cleared so that nothing later touches the closed window.
    m_library = nullptr;
}

void tst_frmLibrary::pictureFolderIsMadeOnce() {
    // The picture folder is removed before the window opens, so opening it must make the folder
    // again, empty.
    QVERIFY(QDir(libraryFiles::folder()).removeRecursively());
    QVERIFY(openLibrary());
    QVERIFY(QFileInfo(libraryFiles::folder()).isDir());
    QCOMPARE(libraryFolder(), QStringList());

    // A file put into the folder while the window is closed must survive the next opening, so an
    // existing folder is neither remade nor emptied.
    m_library->closeWindow();
    QVERIFY(writeFile(inLibrary("kept.png"), kGreen));
    QVERIFY(openLibrary());
    QCOMPARE(libraryFolder(), QStringList{"kept.png"});
}

void tst_frmLibrary::popupItems_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("at"); // an entry, or "" for the empty part of the list
    QTest::addColumn<bool>("noCategories");
    QTest::addColumn<bool>("categoryHidden"); // Delete pressed on the chosen category
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");

    // all is the menu for a click on an entry. addOnly is the menu for the empty part, where no
    // entry is chosen.
    const QStringList all{"&Add on", "&Rename on", "&Delete on"};
    const QStringList addOnly{"&Add on", "&Rename off", "&Delete off"};
    QTest::newRow("category entry") << "category"
                                    << "Nuts" << false << false << "Cat" << all;
    QTest::newRow("category list, empty part") << "category"
                                               << "" << false << false << "Cat" << addOnly;
    QTest::newRow("no categories at all") << "category"
                                          << "" << true << false << "Cat" << addOnly;
    QTest::newRow("product entry") << "product"
                                   << "Hex M10" << false << false << "Prod" << all;
    QTest::newRow("product list, empty part") << "product"
                                              << "" << false << false << "Prod" << addOnly;
    // Delete has hidden the chosen category, so no category is chosen, and the product menu does
    // not even offer Add.
    QTest::newRow("product list, no category chosen")
        << "product"
        << "" << false << true << "Prod" << QStringList{"&Add off", "&Rename off", "&Delete off"};
    // With no categories there is nothing to add a product to, so all three items are off.
    QTest::newRow("no categories, product list")
        << "product"
        << "" << true << false << "Prod" << QStringList{"&Add off", "&Rename off", "&Delete off"};
}

void tst_frmLibrary::popupItems() {
    QFETCH(QString, list);
    QFETCH(QString, at);
    QFETCH(bool, noCategories);
    QFETCH(bool, categoryHidden);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    if (noCategories)
        emptyTheLibrary();
    QVERIFY(openLibrary());
    // Delete on the category list hides the chosen category and leaves none chosen.
    if (categoryHidden)
        QTest::keyClick(categories(), Qt::Key_Delete);
    // The items start in the opposite state, so that each one is seen being set.
    for (QMenu* menu : {m_main->mnuCat(), m_main->mnuProd()})
        for (QAction* a : menu->actions())
            a->setEnabled(items.contains(a->text() + QLatin1String(" off")));

    // Noted before the click, to check that a click on the empty part keeps the category choice.
    const QString before = selected(categories());
    QTreeWidget* clicked = list == QLatin1String("category") ? categories() : products();
    const Popup popup = rightClick(clicked, at);
    QCOMPARE(popup.title, title);
    QCOMPARE(popup.items, items);
    // A right-click on an entry chooses it; on the empty part the choice stays.
    if (!at.isEmpty()) {
        QCOMPARE(selected(clicked), at);
    } else {
        QCOMPARE(selected(categories()), before);
        // No product was chosen before, and a click on the empty part must not choose one.
        QCOMPARE(selected(products()), QStringLiteral("(none)"));
    }
}

// The entry a menu acts on is the highlighted one; the Delete key hides only a category.
void tst_frmLibrary::rightClickChoosesTheEntryItActsOn() {
    QVERIFY(openLibrary());
    QCOMPARE(selected(categories()), QStringLiteral("Bolts"));
    // The stored rows as text, used later to show that no step changed the database.
    const QStringList before = tables();
    ScriptedMessages boxes;

    // The right-click alone changes the chosen category, and that refills the product list. The
    // menu is then closed without a choice.
    rightClick(categories(), QStringLiteral("Nuts"));
    QCOMPARE(selected(categories()), QStringLiteral("Nuts"));
    QCOMPARE(entries(products()), QStringList{"Square M8"});
    rightClick(products(), QStringLiteral("Square M8"));
    QCOMPARE(selected(products()), QStringLiteral("Square M8"));
    // Choosing the product shows its picture, blue for nut.png, and turns Browse on.
    QCOMPARE(shownPicture(image()), QColor(Qt::blue).name());
    QVERIFY(browse()->isEnabled());

    // Delete in the product list removes nothing, neither entry nor row nor picture.
    QTest::keyClick(products(), Qt::Key_Delete);
    QCOMPARE(entries(products()), QStringList{"Square M8"});
    QCOMPARE(tables(), before);
    QCOMPARE(libraryFolder(), QStringList({"hex.png", "nut.png"}));

    // While the question is asked, the category it names is the highlighted one.
    boxes.expect(QStringLiteral("Delete category with all products ?"), msg::Answer::No);
    // The answer is No, so only the highlighting is checked and nothing is deleted.
    rightClick(categories(), QStringLiteral("Bolts"), QStringLiteral("&Delete"));
    VERIFY_MESSAGES(boxes);
    QCOMPARE(selected(categories()), QStringLiteral("Bolts"));
    QCOMPARE(entries(products()), QStringList({"Flange M8", "Hex M10"}));
    QCOMPARE(tables(), before);

    // The Delete key then hides that same category, and only from the list.
    QTest::keyClick(categories(), Qt::Key_Delete);
    QCOMPARE(entries(categories()), QStringList{"Nuts"});
    QCOMPARE(tables(), before);
    VERIFY_MESSAGES(boxes);
}

void tst_frmLibrary::menuKeysOpenThePopups_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("chosen"); // the entry chosen with the arrow keys first, or ""
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("noCategories");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");

    const QStringList all{"&Add on", "&Rename on", "&Delete on"};
    // Each way the keyboard can open a context menu, as contextMenuKeys lists them, gets its own
    // three rows.
    for (const QString& way : contextMenuKeys::ways()) {
        QTest::addRow("%s, category", qPrintable(way)) << "category"
                                                       << "Nuts" << way << false << "Cat" << all;
        QTest::addRow("%s, product", qPrintable(way)) << "product"
                                                      << "Hex M10" << way << false << "Prod" << all;
        // With no categories, the menu opens on the empty category list and still offers Add.
        QTest::addRow("%s, no categories", qPrintable(way))
            << "category"
            << "" << way << true << "Cat" << QStringList{"&Add on", "&Rename off", "&Delete off"};
    }
}

// The keyboard opens the menus on the entry chosen in the list, which the menu then acts on.
void tst_frmLibrary::menuKeysOpenThePopups() {
    QFETCH(QString, list);
    QFETCH(QString, chosen);
    QFETCH(QString, way);
    QFETCH(bool, noCategories);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    if (noCategories)
        emptyTheLibrary();
    QVERIFY(openLibrary());
    QTreeWidget* target = list == QLatin1String("category") ? categories() : products();
    // Focus comes first, because the key presses go to the focused list.
    target->setFocus();
    if (!chosen.isEmpty()) {
        // Down from the top until the entry is chosen, as a user would.
        QTest::keyClick(target, Qt::Key_Home);
        // The loop is bounded by the entry count, so an entry that is never reached ends it, and
        // the comparison after it fails.
        for (int i = 0; i < target->topLevelItemCount() && selected(target) != chosen; ++i)
            QTest::keyClick(target, Qt::Key_Down);
        QCOMPARE(selected(target), chosen);
    }
    // With no choice given, the menu is only read and then closed.
    const Popup popup = popupOpenedBy([&] { contextMenuKeys::press(target, way); });
    QCOMPARE(popup.title, title);
    QCOMPARE(popup.items, items);

    // The menu opens on its first item a user can choose, and one Enter chooses it.
    ScriptedMessages adding;
    // The Add prompt names the list, "category" or "product". It is cancelled with no answer, so
    // nothing is added.
    adding.expectInput(QStringLiteral("Enter new %1 name: ").arg(list), std::nullopt);
    QString entered;
    // Queued before the keys so that it runs inside the menu's loop. It presses Enter on the
    // current item and keeps that item's text.
    QTimer::singleShot(0, this, [&entered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            entered = contextMenuKeys::enterOnCurrentItem(menu);
    });
    contextMenuKeys::press(target, way);
    // Add, the first item, must be current when the menu opens from the keyboard.
    QCOMPARE(entered, QStringLiteral("&Add"));
    VERIFY_MESSAGES(adding);

    // Rows with no chosen entry have nothing to rename.
    if (chosen.isEmpty())
        return;
    // Rename from the keyboard acts on the chosen entry.
    ScriptedMessages boxes;
    boxes.expectInput(QStringLiteral("New Name: "), QStringLiteral("Renamed"));
    // Rename from the keyboard-opened menu acts on the entry chosen with the arrow keys.
    popupOpenedBy([&] { contextMenuKeys::press(target, way); }, QStringLiteral("&Rename"));
    VERIFY_MESSAGES(boxes);
    QVERIFY(entries(target).contains(QStringLiteral("Renamed")));
    QVERIFY(!entries(target).contains(chosen));
}

void tst_frmLibrary::categoryRenamedWithItsProducts() {
    QVERIFY(openLibrary());
    ScriptedMessages boxes;
    // The name holds an apostrophe and an ampersand, to check that it is stored and shown exactly
    // as typed.
    boxes.expectInput(QStringLiteral("New Name: "), QStringLiteral("Nut's & washers"));
    rightClick(categories(), QStringLiteral("Nuts"), QStringLiteral("&Rename"));
    VERIFY_MESSAGES(boxes);
    // The first box shown is the rename prompt, with this title.
    QCOMPARE(boxes.shown.front().title, QStringLiteral("Rename Category"));

    // The category rows come first, then the product rows. Both products' category column follows
    // the rename, and Flange M8 still shows Null for no picture.
    QCOMPARE(tables(),
             QStringList({"Bolts", "Nut's & washers", "Bolts/Hex M10: hex.png",
                          "Bolts/Flange M8: Null", "Nut's & washers/Square M8: nut.png"}));
    // Renamed in its place, chosen, and its products listed.
    QCOMPARE(entries(categories()), QStringList({"Bolts", "Nut's & washers"}));
    QCOMPARE(selected(categories()), QStringLiteral("Nut's & washers"));
    QCOMPARE(entries(products()), QStringList{"Square M8"});

    // Cancel and an empty answer change nothing.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        boxes.expectInput(QStringLiteral("New Name: "), answer);
        rightClick(categories(), QStringLiteral("Bolts"), QStringLiteral("&Rename"));
        VERIFY_MESSAGES(boxes);
        QCOMPARE(entries(categories()), QStringList({"Bolts", "Nut's & washers"}));
    }
}

void tst_frmLibrary::categoryDeletedWithItsProducts_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered Yes") << true;
    QTest::newRow("answered No") << false;
}

void tst_frmLibrary::categoryDeletedWithItsProducts() {
    QFETCH(bool, yes);
    QVERIFY(openLibrary());
    // The rows before the question, to compare against when the answer is No.
    const QStringList before = tables();
    ScriptedMessages boxes;
    boxes.expect(QStringLiteral("Delete category with all products ?"),
                 yes ? msg::Answer::Yes : msg::Answer::No);
    rightClick(categories(), QStringLiteral("Bolts"), QStringLiteral("&Delete"));
    VERIFY_MESSAGES(boxes);
    QCOMPARE(boxes.shown.front().title, QStringLiteral("Confirm category deletion"));
    // The question offers Yes and No, shows no icon and has No as its default, so Enter alone does
    // not delete.
    QCOMPARE(int(boxes.shown.front().buttons), int(msg::Buttons::YesNo));
    QCOMPARE(int(boxes.shown.front().icon), int(msg::Icon::None));
    QVERIFY(boxes.shown.front().defaultNo);
    if (!yes) {
        QCOMPARE(tables(), before);
        QCOMPARE(entries(categories()), QStringList({"Bolts", "Nuts"}));
        return;
    }
    // Yes removes the category's row and the rows of all its products.
    QCOMPARE(tables(), QStringList({"Nuts", "Nuts/Square M8: nut.png"}));
    QCOMPARE(entries(categories()), QStringList{"Nuts"});
    // After the deletion no category stays chosen, and the product list is empty.
    QCOMPARE(selected(categories()), QStringLiteral("(none)"));
    QCOMPARE(entries(products()), QStringList());
    // The pictures stay in the folder.
    QCOMPARE(libraryFolder(), QStringList({"hex.png", "nut.png"}));
}

// Each row names the kind of product-table statement that fails, and the menu item whose work
// needs that statement.
void tst_frmLibrary::failureIsReportedAndChangesNothing_data() {
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("item");
    QTest::newRow("rename, products cannot be moved") << "UPDATE"
                                                      << "&Rename";
    QTest::newRow("delete, products cannot be deleted") << "DELETE"
                                                        << "&Delete";
}

void tst_frmLibrary::failureIsReportedAndChangesNothing() {
    QFETCH(QString, broken);
    QFETCH(QString, item);
    QVERIFY(openLibrary());
    // The failure is set up before the rows are noted, so before holds the state that must
    // survive.
    breakProductTable(broken);
    const QStringList before = tables();

    ScriptedMessages boxes;
    if (item == QLatin1String("&Rename"))
        boxes.expectInput(QStringLiteral("New Name: "), QStringLiteral("Screws"));
    else
        boxes.expect(QStringLiteral("Delete category with all products ?"), msg::Answer::Yes);
    // The error box must follow the prompt or question.
    boxes.expect(QStringLiteral("disk I/O error"));
    rightClick(categories(), QStringLiteral("Bolts"), item);
    VERIFY_MESSAGES(boxes);
    const msg::Message& error = boxes.shown.last();
    // Only the start of the text is fixed. The full text is printed when it differs.
    QVERIFY2(error.text.startsWith(QStringLiteral("Error: 3000\n")), qPrintable(error.text));
    QCOMPARE(int(error.icon), int(msg::Icon::Critical));

    // The category's row is unchanged as well, so the category and its products change together or
    // not at all.
    QCOMPARE(tables(), before);
    QCOMPARE(entries(categories()), QStringList({"Bolts", "Nuts"}));
    QCOMPARE(entries(products()), QStringList({"Flange M8", "Hex M10"}));
}

void tst_frmLibrary::nameClashesAreRefused_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    // Each name differs from an existing one only in letter case, except in the last row, so
    // clashes are found regardless of case.
    QTest::newRow("new category") << "category"
                                  << ""
                                  << "&Add"
                                  << "nuts"
                                  << "The category \"nuts\" already exists."
                                  << "New Category";
    QTest::newRow("category renamed onto another") << "category"
                                                   << "Nuts"
                                                   << "&Rename"
                                                   << "BOLTS"
                                                   << "The category \"BOLTS\" already exists."
                                                   << "Rename Category";
    QTest::newRow("new product")
        << "product"
        << ""
        << "&Add"
        << "hex m10"
        << "The product \"hex m10\" already exists in the category \"Bolts\"."
        << "New Product";
    // Product names clash only within one category, and the message names that category.
    QTest::newRow("product renamed onto another")
        << "product"
        << "Flange M8"
        << "&Rename"
        << "Hex M10"
        << "The product \"Hex M10\" already exists in the category \"Bolts\"."
        << "Rename Product";
}

void tst_frmLibrary::nameClashesAreRefused() {
    QFETCH(QString, list);
    QFETCH(QString, at);
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QVERIFY(openLibrary());
    QTreeWidget* clicked = list == QLatin1String("category") ? categories() : products();
    if (!at.isEmpty())
        click(clicked, at); // chosen before, so the right-click changes no choice
    const QStringList before = tables();
    // Both lists' entries are noted together, to check that neither list changed.
    const QStringList listed = entries(categories()) + entries(products());

    ScriptedMessages boxes;
    // The prompt text is left empty because it differs between rows; the row's name is the answer
    // typed in.
    boxes.expectInput(QString(), name);
    boxes.expect(message);
    rightClick(clicked, at, item);
    VERIFY_MESSAGES(boxes);
    // Exactly two boxes, the prompt and the refusal: no second prompt follows the refusal.
    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(boxes.shown.last().title, title);
    // A refusal shows the exclamation icon, and the stored rows and both lists stay as they were.
    QCOMPARE(int(boxes.shown.last().icon), int(msg::Icon::Exclamation));
    QCOMPARE(tables(), before);
    QCOMPARE(entries(categories()) + entries(products()), listed);
}

void tst_frmLibrary::deleteKeyHidesTheCategory() {
    QVERIFY(openLibrary());
    const QStringList before = tables();
    click(categories(), QStringLiteral("Nuts"));
    QCOMPARE(entries(products()), QStringList{"Square M8"});
    // Delete hides the chosen category from the list only; the comparison with before shows that
    // the rows stay.
    QTest::keyClick(categories(), Qt::Key_Delete);
    QCOMPARE(entries(categories()), QStringList{"Bolts"});
    QCOMPARE(selected(categories()), QStringLiteral("(none)"));
    QCOMPARE(entries(products()), QStringList());
    QCOMPARE(tables(), before);

    // Nothing chosen: Delete does nothing more.
    QTest::keyClick(categories(), Qt::Key_Delete);
    QCOMPARE(entries(categories()), QStringList{"Bolts"});

    // Reopening the window reads the categories again, so the hidden one comes back.
    m_library->closeWindow();
    QVERIFY(openLibrary());
    QCOMPARE(entries(categories()), QStringList({"Bolts", "Nuts"}));
}

void tst_frmLibrary::productAddedRenamedDeleted() {
    QVERIFY(openLibrary());
    ScriptedMessages boxes;

    // Added to the chosen category, at the end of the list, and chosen.
    boxes.expectInput(QStringLiteral("Enter new product name: "), QStringLiteral("O'Neil bolt"));
    // Added from the empty part of the product list while Bolts is chosen.
    rightClick(products(), QString(), QStringLiteral("&Add"));
    VERIFY_MESSAGES(boxes);
    QCOMPARE(entries(products()), QStringList({"Flange M8", "Hex M10", "O'Neil bolt"}));
    QCOMPARE(selected(products()), QStringLiteral("O'Neil bolt"));
    QVERIFY(browse()->isEnabled());
    // The new row comes last in the stored rows and has no picture.
    QCOMPARE(tables().last(), QStringLiteral("Bolts/O'Neil bolt: Null"));

    boxes.expectInput(QStringLiteral("New Name: "), QStringLiteral("O'Neil's bolt"));
    rightClick(products(), QStringLiteral("O'Neil bolt"), QStringLiteral("&Rename"));
    VERIFY_MESSAGES(boxes);
    QCOMPARE(entries(products()), QStringList({"Flange M8", "Hex M10", "O'Neil's bolt"}));
    QCOMPARE(tables().last(), QStringLiteral("Bolts/O'Neil's bolt: Null"));

    // A product whose picture no other product names takes its file along; no question asked.
    click(products(), QStringLiteral("Hex M10"));
    QCOMPARE(shownPicture(image()), QColor(Qt::red).name());
    rightClick(products(), QStringLiteral("Hex M10"), QStringLiteral("&Delete"));
    VERIFY_MESSAGES(boxes);
    // Still only the two prompts, so deleting a product asks no question.
    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(entries(products()), QStringList({"Flange M8", "O'Neil's bolt"}));
    QCOMPARE(shownPicture(image()), QStringLiteral("none"));
    QVERIFY(!browse()->isEnabled());
    // hex.png went with its product; nut.png stays.
    QCOMPARE(libraryFolder(), QStringList{"nut.png"});
    QCOMPARE(tables(), QStringList({"Bolts", "Nuts", "Bolts/Flange M8: Null",
                                    "Nuts/Square M8: nut.png", "Bolts/O'Neil's bolt: Null"}));
}

void tst_frmLibrary::browseStoresThePicture() {
    // A source outside the picture folder whose file name equals Square M8's picture.
    const QString source = m_home->filePath(QStringLiteral("drawings/nut.png"));
    QVERIFY(writeFile(source, kGreen));
    QVERIFY(openLibrary());
    ScriptedMessages files;
    files.expectFile(QStringLiteral("Select Image"), source);

    // Browse follows the chosen product.
    click(products(), QStringLiteral("Hex M10"));
    QVERIFY(browse()->isEnabled());
    QCOMPARE(shownPicture(image()), QColor(Qt::red).name());
    // Choosing another category drops the product choice, so Browse turns off and the picture
    // clears.
    click(categories(), QStringLiteral("Nuts"));
    QVERIFY(!browse()->isEnabled());
    QCOMPARE(shownPicture(image()), QStringLiteral("none"));
    click(categories(), QStringLiteral("Bolts"));
    click(products(), QStringLiteral("Flange M8"));
    QVERIFY(browse()->isEnabled());
    QCOMPARE(shownPicture(image()), QStringLiteral("none"));

    // "nut.png" is the name of Square M8's picture: Flange M8 gets a file of its own.
    QTest::mouseClick(browse(), Qt::LeftButton);
    VERIFY_MESSAGES(files);
    // The dialog opens a file and offers only these image types.
    QCOMPARE(files.fileRequests.front().filter,
             QStringLiteral("Image Files (*.bmp *.jpg *.jpeg *.png *.gif *.ico)"));
    QCOMPARE(int(files.fileRequests.front().mode), int(msg::FileRequest::Mode::Open));
    QCOMPARE(shownPicture(image()), QColor(Qt::green).name());
    // The copy gets a new name, with _2 before the extension, and the existing nut.png keeps its
    // blue content.
    QCOMPARE(tables(), QStringList({"Bolts", "Nuts", "Bolts/Hex M10: hex.png",
                                    "Bolts/Flange M8: nut_2.png", "Nuts/Square M8: nut.png"}));
    QCOMPARE(readFile(inLibrary("nut.png")), kBlue);
    QCOMPARE(readFile(inLibrary("nut_2.png")), kGreen);

    // Cancelled: nothing changes.
    files.expectFile(QStringLiteral("Select Image"), std::nullopt);
    // A cancelled dialog leaves Flange M8's row as it was.
    QTest::mouseClick(browse(), Qt::LeftButton);
    VERIFY_MESSAGES(files);
    // Index 3 is the Flange M8 row in this order.
    QCOMPARE(tables()[3], QStringLiteral("Bolts/Flange M8: nut_2.png"));
}

void tst_frmLibrary::browseFailureIsReported() {
    const QString source = m_home->filePath(QStringLiteral("drawings/notes.png"));
    // The bytes are no image but carry a .png name, so only reading the content can reject them.
    QVERIFY(writeFile(source, "meeting notes, not a picture"));
    QVERIFY(openLibrary());
    click(products(), QStringLiteral("Hex M10"));
    const QStringList before = tables();

    ScriptedMessages boxes;
    boxes.expectFile(QStringLiteral("Select Image"), source);
    boxes.expect(QStringLiteral("is not a picture that can be shown"));
    QTest::mouseClick(browse(), Qt::LeftButton);
    VERIFY_MESSAGES(boxes);
    QCOMPARE(int(boxes.shown.last().icon), int(msg::Icon::Critical));
    // Nothing is stored, no file is copied, and the old picture is still shown.
    QCOMPARE(tables(), before);
    QCOMPARE(libraryFolder(), QStringList({"hex.png", "nut.png"}));
    QCOMPARE(shownPicture(image()), QColor(Qt::red).name());
}

// Alt+B presses "&Browse"; Alt+W opens the main window's "&Window" menu, whether or not
// "&Browse" can be pressed.
void tst_frmLibrary::browseAndWindowMenuHaveTheirOwnKeys() {
    QVERIFY(openLibrary());
    ScriptedMessages files;
    files.expectFile(QStringLiteral("Select Image"), std::nullopt);
    // Waits until the main window is active, because the Alt shortcuts reach only an active
    // window.
    QTRY_VERIFY(QApplication::activeWindow() == m_main);
    click(products(), QStringLiteral("Hex M10"));
    // Alt+B reaches Browse, whose dialog is cancelled, and no popup is left open afterwards.
    QTest::keyClick(products(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(files.fileRequests.size(), 1);
    VERIFY_MESSAGES(files);
    QVERIFY(!QApplication::activePopupWidget());

    // With Browse first on and then off, Alt+W must open the Window menu and never start Browse.
    for (const bool browseEnabled : {true, false}) {
        if (!browseEnabled)
            click(categories(), QStringLiteral("Nuts"));
        QCOMPARE(browse()->isEnabled(), browseEnabled);
        // Sent to whatever has focus, where a real key press would go.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuWindow"));
        QApplication::activePopupWidget()->close();
        // Still one file request, so Alt+W did not trigger Browse.
        QCOMPARE(files.fileRequests.size(), 1);
    }
}

void tst_frmLibrary::arrowChoosesTheOnlyProduct_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Up") << int(Qt::Key_Up);
}

// The list of one product gets the cursor on that product, unselected; an arrow chooses it.
void tst_frmLibrary::arrowChoosesTheOnlyProduct() {
    QFETCH(int, key);
    QVERIFY(openLibrary());
    // The main window is activated so that the key reaches the focused list.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    click(categories(), QStringLiteral("Nuts"));
    QCOMPARE(entries(products()), QStringList{"Square M8"});
    // After the category change, one product is listed and none is chosen.
    QCOMPARE(selected(products()), QStringLiteral("(none)"));
    // The key must be delivered through the focused product list, and one arrow then chooses the
    // single product.
    QVERIFY(pressOnFocused(products(), Qt::Key(key)));
    QCOMPARE(selected(products()), QStringLiteral("Square M8"));
    QCOMPARE(shownPicture(image()), QColor(Qt::blue).name());
    QVERIFY(browse()->isEnabled());
}

void tst_frmLibrary::pictureOpensInTheViewer() {
    // Flange M8's stored picture name is made to point up out of the picture folder, for the last
    // check below.
    database::exec(database::main(),
                   QStringLiteral("UPDATE LIB_PRODUCT SET Image = '../Tolvaster.db' "
                                  "WHERE product = 'Flange M8'"));
    QVERIFY(openLibrary());
    // No product chosen.
    QTest::mouseClick(image(), Qt::LeftButton);
    // With no product chosen, a click opens nothing.
    QCOMPARE(m_opened, QStringList());

    click(products(), QStringLiteral("Hex M10"));
    QTest::mouseClick(image(), Qt::LeftButton);
    // A single click hands the viewer the file's full path in the picture folder.
    QCOMPARE(m_opened, QStringList{inLibrary("hex.png")});
    // A double click (press, release, double-click press, release) opens it once.
    QTest::mouseClick(image(), Qt::LeftButton);
    QTest::mouseDClick(image(), Qt::LeftButton);
    QTest::mouseRelease(image(), Qt::LeftButton);
    // Two in all: one from the earlier click and one for the whole double-click sequence.
    QCOMPARE(m_opened.size(), 2);

    // A stored name that points outside the picture folder is neither shown nor opened.
    click(products(), QStringLiteral("Flange M8"));
    // Browse stays on because a product is chosen, even though its picture is refused.
    QVERIFY(browse()->isEnabled());
    QCOMPARE(shownPicture(image()), QStringLiteral("none"));
    QTest::mouseClick(image(), Qt::LeftButton);
    QCOMPARE(m_opened.size(), 2);
}

void tst_frmLibrary::pictureWithoutViewerIsSaidSo_data() {
    QTest::addColumn<int>("key"); // 0: a click
    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_frmLibrary::pictureWithoutViewerIsSaidSo() {
    QFETCH(int, key);
    // In this test the viewer records the path and reports failure.
    systemViewer::setOpener([this](const QString& path) {
        m_opened << path;
        return false;
    });
    QVERIFY(openLibrary());
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    click(products(), QStringLiteral("Hex M10"));
    ScriptedMessages boxes;
    // The message names the full path of the picture in the library folder.
    boxes.expect(QStringLiteral("No picture viewer was found to open the picture (") +
                 inLibrary("hex.png") + QStringLiteral("). Install a picture viewer"));
    if (key == 0)
        QTest::mouseClick(image(), Qt::LeftButton);
    else
        QVERIFY(pressOnFocused(image(), Qt::Key(key)));
    VERIFY_MESSAGES(boxes);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.front().title, QStringLiteral("Product Library"));
    // The viewer was tried once, with the picture's path, before the message appeared.
    QCOMPARE(m_opened, QStringList{inLibrary("hex.png")});
}

void tst_frmLibrary::pictureOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    // Keypad Enter carries the keypad modifier, as it does from a real keyboard.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    // Ctrl+Enter and plain letters are not treated as opening keys.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
}

// The picture is the tab stop after the product list; Enter or Space there opens it as a click
// does.
void tst_frmLibrary::pictureOpensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    QVERIFY(openLibrary());
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    click(products(), QStringLiteral("Hex M10"));
    // The click gives the product list focus, and Tab then moves it on to the picture.
    QTRY_VERIFY(products()->hasFocus());
    QTest::keyClick(products(), Qt::Key_Tab);
    QTRY_VERIFY(image()->hasFocus());

    QVERIFY(pressOnFocused(image(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
    QCOMPARE(m_opened, opens ? QStringList{inLibrary("hex.png")} : QStringList());
    // Focus stays on the picture after the key, whether the picture opened or not.
    QVERIFY(image()->hasFocus());

    // Past the picture, Tab goes on to the buttons.
    QTest::keyClick(image(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), browse());
}

void tst_frmLibrary::filesDeletedBehindTheProgramsBack() {
    QVERIFY(openLibrary());
    click(products(), QStringLiteral("Hex M10"));
    QCOMPARE(shownPicture(image()), QColor(Qt::red).name());
    // Removes the picture folder while the window is still open.
    QVERIFY(QDir(libraryFiles::folder()).removeRecursively());

    // Clicked again: the picture is gone, silently, and nothing is opened.
    ScriptedMessages none;
    click(products(), QStringLiteral("Hex M10"));
    QCOMPARE(shownPicture(image()), QStringLiteral("none"));
    // Browse stays on, because the product is still chosen.
    QVERIFY(browse()->isEnabled());
    QTest::mouseClick(image(), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList());

    // A new picture makes the folder again; deleting the product of a missing file is no error.
    const QString source = m_home->filePath(QStringLiteral("drawings/hex.png"));
    QVERIFY(writeFile(source, kGreen));
    none.expectFile(QStringLiteral("Select Image"), source);
    QTest::mouseClick(browse(), Qt::LeftButton);
    // The copied picture shows green, so the folder was made again to hold it.
    QCOMPARE(shownPicture(image()), QColor(Qt::green).name());
    // Its file is then removed, so the deletion below meets a missing file.
    QVERIFY(QFile::remove(inLibrary("hex.png")));
    rightClick(products(), QStringLiteral("Hex M10"), QStringLiteral("&Delete"));
    // The deletion shows no box, even though the file is gone.
    VERIFY_MESSAGES(none);
    QCOMPARE(entries(products()), QStringList{"Flange M8"});
}

// Creates the application and runs the test slots in the order they are declared; the exit code
// reflects any failures.
QTEST_MAIN(tst_frmLibrary)
#include "tst_frmLibrary.moc"
