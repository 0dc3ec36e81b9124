// The library tables: names with quotes, name clashes, and a category renamed or deleted with
// its products as one change.
#include "LibraryTestSupport.h"
#include "TestDatabase.h"
#include "workbench/core/LibraryRepository.h"

#include <QTest>
#include <functional>

using namespace libraryTest;
using Result = LibraryRepository::Result;
Q_DECLARE_METATYPE(LibraryRepository::Result)

namespace {

// Bolts: "Hex M10" (id 1), "Flange M8" (id 2); Nuts: "Hex M10" (id 3).
void fillLibrary() {
    addCategory(QStringLiteral("Bolts"));
    addCategory(QStringLiteral("Nuts"));
    addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex M10"), QStringLiteral("hex.png"));
    addProduct(QStringLiteral("Bolts"), QStringLiteral("Flange M8"));
    addProduct(QStringLiteral("Nuts"), QStringLiteral("Hex M10"), QStringLiteral("nut.png"));
}

QStringList productNames(const QString& category) {
    QStringList names;
    for (const LibraryProduct& p : LibraryRepository().products(category))
        names << p.product;
    return names;
}

} // namespace

class LibraryRepositoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testDatabase::openFresh(); }
    void cleanupTestCase() { testDatabase::close(); }

    void namesWithQuotes() {
        LibraryRepository repo;
        const QString category = QStringLiteral("O'Neil's \"special\"");
        QCOMPARE(repo.addCategory(category), Result::Done);
        qint64 id = 0;
        QCOMPARE(repo.addProduct(category, QStringLiteral("Bolt 'A'"), &id), Result::Done);
        QCOMPARE(repo.setImage(id, QStringLiteral("it's.png")), Result::Done);
        QCOMPARE(repo.renameProduct(id, QStringLiteral("Bolt 'B'; DROP TABLE LIB_PRODUCT")),
                 Result::Done);
        QCOMPARE(repo.renameCategory(category, QStringLiteral("D'Arcy")), Result::Done);
        QVERIFY(repo.imageInUse(QStringLiteral("it's.png")));

        QCOMPARE(repo.categories(), QStringList{QStringLiteral("D'Arcy")});
        QCOMPARE(tables(), QStringList({QStringLiteral("D'Arcy"),
                                        QStringLiteral("D'Arcy/Bolt 'B'; DROP TABLE LIB_PRODUCT: "
                                                       "it's.png")}));
        QCOMPARE(repo.removeCategory(QStringLiteral("D'Arcy")), Result::Done);
        QCOMPARE(tables(), QStringList());
    }

    void listsInNameOrder() {
        for (const char* c : {"screws", "Bolts", "nuts"})
            addCategory(QLatin1String(c));
        for (const char* p : {"hex", "Flange", "button", "Allen"})
            addProduct(QStringLiteral("Bolts"), QLatin1String(p));
        addProduct(QStringLiteral("nuts"), QStringLiteral("Square"));
        QCOMPARE(LibraryRepository().categories(),
                 QStringList(
                     {QStringLiteral("Bolts"), QStringLiteral("nuts"), QStringLiteral("screws")}));
        // The category is found whatever its capitals.
        QCOMPARE(productNames(QStringLiteral("BOLTS")),
                 QStringList({QStringLiteral("Allen"), QStringLiteral("button"),
                              QStringLiteral("Flange"), QStringLiteral("hex")}));
    }

    void clashes_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("target"); // a category name or a product id
        QTest::addColumn<QString>("name");
        QTest::addColumn<LibraryRepository::Result>("expected");

        QTest::newRow("new category, name exists") << "addCategory"
                                                   << ""
                                                   << "Nuts" << Result::NameTaken;
        QTest::newRow("new category, name exists in other capitals") << "addCategory"
                                                                     << ""
                                                                     << "NUTS" << Result::NameTaken;
        QTest::newRow("new category, free name") << "addCategory"
                                                 << ""
                                                 << "Screws" << Result::Done;
        QTest::newRow("category renamed onto another") << "renameCategory"
                                                       << "Bolts"
                                                       << "nuts" << Result::NameTaken;
        QTest::newRow("category renamed to its own name in capitals") << "renameCategory"
                                                                      << "Bolts"
                                                                      << "BOLTS" << Result::Done;
        QTest::newRow("category renamed that is gone") << "renameCategory"
                                                       << "Washers"
                                                       << "Rings" << Result::NotFound;
        QTest::newRow("new product, name exists in the category") << "addProduct"
                                                                  << "Bolts"
                                                                  << "hex m10" << Result::NameTaken;
        QTest::newRow("new product, name exists in another category") << "addProduct"
                                                                      << "Bolts"
                                                                      << "Nut only" << Result::Done;
        QTest::newRow("new product, name of another category's product")
            << "addProduct"
            << "Nuts"
            << "Flange M8" << Result::Done;
        QTest::newRow("product renamed onto a product of its category")
            << "renameProduct"
            << "2"
            << "HEX M10" << Result::NameTaken;
        QTest::newRow("product renamed to another category's product name")
            << "renameProduct"
            << "3"
            << "Flange M8" << Result::Done;
        QTest::newRow("product renamed to its own name in capitals") << "renameProduct"
                                                                     << "1"
                                                                     << "HEX m10" << Result::Done;
        QTest::newRow("product renamed that is gone") << "renameProduct"
                                                      << "99"
                                                      << "Any" << Result::NotFound;
    }

    void clashes() {
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(LibraryRepository::Result, expected);
        fillLibrary();
        const QStringList before = tables();

        LibraryRepository repo;
        Result result = Result::Done;
        if (action == QLatin1String("addCategory"))
            result = repo.addCategory(name);
        else if (action == QLatin1String("renameCategory"))
            result = repo.renameCategory(target, name);
        else if (action == QLatin1String("addProduct"))
            result = repo.addProduct(target, name);
        else
            result = repo.renameProduct(target.toLongLong(), name);
        QCOMPARE(result, expected);

        if (expected != Result::Done) {
            QCOMPARE(tables(), before);
            return;
        }
        const QStringList after = tables();
        QVERIFY(after != before);
        QVERIFY2(after.join(QLatin1Char('\n')).contains(name), qPrintable(after.join(", ")));
    }

    void renamedCategoryTakesItsProducts() {
        fillLibrary();
        QCOMPARE(
            LibraryRepository().renameCategory(QStringLiteral("bolts"), QStringLiteral("Screws")),
            Result::Done);
        QCOMPARE(tables(), QStringList({QStringLiteral("Screws"), QStringLiteral("Nuts"),
                                        QStringLiteral("Screws/Hex M10: hex.png"),
                                        QStringLiteral("Screws/Flange M8: Null"),
                                        QStringLiteral("Nuts/Hex M10: nut.png")}));
        QCOMPARE(productNames(QStringLiteral("Screws")),
                 QStringList({QStringLiteral("Flange M8"), QStringLiteral("Hex M10")}));
        QCOMPARE(productNames(QStringLiteral("Bolts")), QStringList());
    }

    void deletedCategoryTakesItsProducts() {
        fillLibrary();
        QCOMPARE(LibraryRepository().removeCategory(QStringLiteral("Bolts")), Result::Done);
        QCOMPARE(tables(),
                 QStringList({QStringLiteral("Nuts"), QStringLiteral("Nuts/Hex M10: nut.png")}));
        QCOMPARE(LibraryRepository().removeCategory(QStringLiteral("Bolts")), Result::NotFound);
    }

    void failureInTheMiddleChangesNothing_data() {
        QTest::addColumn<QString>("broken"); // the statement on LIB_PRODUCT that fails
        QTest::addColumn<bool>("rename");
        QTest::newRow("rename: the products cannot be moved") << "UPDATE" << true;
        QTest::newRow("delete: the products cannot be deleted") << "DELETE" << false;
    }

    void failureInTheMiddleChangesNothing() {
        QFETCH(QString, broken);
        QFETCH(bool, rename);
        fillLibrary();
        const QStringList before = tables();
        breakProductTable(broken);

        LibraryRepository repo;
        // The category's own row is written first; the failure on its products undoes it.
        if (rename)
            QVERIFY_THROWS_EXCEPTION(
                AppError, repo.renameCategory(QStringLiteral("Bolts"), QStringLiteral("Screws")));
        else
            QVERIFY_THROWS_EXCEPTION(AppError, repo.removeCategory(QStringLiteral("Bolts")));
        QCOMPARE(tables(), before);
        // The connection is usable afterwards: no transaction was left open.
        QCOMPARE(repo.addCategory(QStringLiteral("Washers")), Result::Done);
        QCOMPARE(repo.categories().size(), 3);
    }

    void pictureNamesCompareWithoutCase() {
        fillLibrary();
        LibraryRepository repo;
        QVERIFY(repo.imageInUse(QStringLiteral("HEX.PNG")));
        QVERIFY(!repo.imageInUse(QStringLiteral("hex.png"), 1)); // only product 1 names it
        QVERIFY(repo.imageInUse(QStringLiteral("nut.png"), 1));
        QCOMPARE(repo.setImage(2, {}), Result::Done);
        QCOMPARE(repo.product(2)->image, QString());
        QCOMPARE(repo.setImage(99, QStringLiteral("x.png")), Result::NotFound);
    }
};

QTEST_GUILESS_MAIN(LibraryRepositoryTest)
#include "tst_LibraryRepository.moc"
