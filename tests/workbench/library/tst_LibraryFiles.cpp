// The picture files of the library, in a temporary data folder: which stored names may touch a
// file, where a chosen picture is copied to, and which files a deleted product takes along.
#include "FullDisk.h"
#include "LibraryTestSupport.h"
#include "TestDatabase.h"
#include "platform/core/DataFolder.h"
#include "workbench/core/LibraryFiles.h"
#include "workbench/core/LibraryRepository.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace libraryTest;

namespace {

const QByteArray kRed = picture(Qt::red);
const QByteArray kBlue = picture(Qt::blue);
const QByteArray kGreen = picture(Qt::green);

// The picture (bytes) of a product as it is stored.
QByteArray storedPicture(qint64 id) {
    const auto p = LibraryRepository().product(id);
    return p ? readFile(inLibrary(p->image)) : QByteArray();
}

} // namespace

class LibraryFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("TOLVASTER_HOME", m_home->path().toLocal8Bit());
        testDatabase::openFresh();
        addCategory(QStringLiteral("Bolts"));
        m_pictures = m_home->filePath(QStringLiteral("pictures"));
    }
    void cleanup() {
        testDatabase::close();
        m_home.reset();
    }

    void plainNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("file name") << "hex bolt.png" << true;
        QTest::newRow("hidden file name") << ".layout.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("this folder") << "." << false;
        QTest::newRow("up and out") << "../Tolvaster.db" << false;
        QTest::newRow("two dots inside") << "x..png" << false;
        QTest::newRow("sub-folder") << "old/x.png" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("Windows path") << "C:\\pictures\\x.png" << false;
        QTest::newRow("backslash up") << "..\\x.png" << false;
    }

    void plainNames() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(libraryFiles::isPlainName(name), plain);
        QCOMPARE(libraryFiles::pathOf(name).isEmpty(), !plain);
        if (plain)
            QCOMPARE(libraryFiles::pathOf(name),
                     QDir(dataFolder::path()).filePath("Library/" + name));
        // A chosen file's name can always be stored.
        QVERIFY(libraryFiles::isPlainName(libraryFiles::storableName(name)));
    }

    void uniqueNames_data() {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{"b.png"} << "a.png"
                              << "a.png";
        QTest::newRow("taken") << QStringList{"a.png"} << "a.png"
                               << "a_2.png";
        QTest::newRow("taken twice") << QStringList{"a.png", "a_2.png"} << "a.png"
                                     << "a_3.png";
        QTest::newRow("two suffixes") << QStringList{"a.tar.gz"} << "a.tar.gz"
                                      << "a.tar_2.gz";
        QTest::newRow("no suffix") << QStringList{"layout"} << "layout"
                                   << "layout_2";
    }

    void uniqueNames() {
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(
            libraryFiles::uniqueName(name, [&](const QString& n) { return taken.contains(n); }),
            expected);
    }

    void pictureIsCopiedThenRecorded() {
        const qint64 id = addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"));
        QVERIFY(writeFile(m_pictures + "/hex.png", kRed));
        LibraryRepository repo;
        QCOMPARE(libraryFiles::attachPicture(repo, id, m_pictures + "/hex.png"),
                 QStringLiteral("hex.png"));
        QCOMPARE(tables(), QStringList({"Bolts", "Bolts/Hex: hex.png"}));
        QCOMPARE(readFile(inLibrary("hex.png")), kRed);
        QCOMPARE(readFile(m_pictures + "/hex.png"), kRed);
    }

    void sameFileNameOfAnotherProduct() {
        const qint64 hex = addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"));
        const qint64 flange = addProduct(QStringLiteral("Bolts"), QStringLiteral("Flange"));
        const qint64 nut = addProduct(QStringLiteral("Bolts"), QStringLiteral("Nut"));
        QVERIFY(writeFile(m_pictures + "/a/layout.png", kRed));
        QVERIFY(writeFile(m_pictures + "/b/layout.png", kBlue));
        QVERIFY(writeFile(m_pictures + "/c/LAYOUT.PNG", kGreen));
        LibraryRepository repo;
        QCOMPARE(libraryFiles::attachPicture(repo, hex, m_pictures + "/a/layout.png"),
                 QStringLiteral("layout.png"));
        QCOMPARE(libraryFiles::attachPicture(repo, flange, m_pictures + "/b/layout.png"),
                 QStringLiteral("layout_2.png"));
        // Names compare without regard to case.
        QCOMPARE(libraryFiles::attachPicture(repo, nut, m_pictures + "/c/LAYOUT.PNG"),
                 QStringLiteral("LAYOUT_3.PNG"));
        QCOMPARE(storedPicture(hex), kRed);
        QCOMPARE(storedPicture(flange), kBlue);
        QCOMPARE(storedPicture(nut), kGreen);

        // A product's own file of that name is simply replaced.
        QVERIFY(writeFile(m_pictures + "/d/layout_2.png", kGreen));
        QCOMPARE(libraryFiles::attachPicture(repo, flange, m_pictures + "/d/layout_2.png"),
                 QStringLiteral("layout_2.png"));
        QCOMPARE(storedPicture(flange), kGreen);
        QCOMPARE(storedPicture(hex), kRed);
        QCOMPARE(libraryFolder(), QStringList({"LAYOUT_3.PNG", "layout.png", "layout_2.png"}));
    }

    void fileChosenFromThePictureFolder() {
        const qint64 hex = addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"));
        const qint64 flange = addProduct(QStringLiteral("Bolts"), QStringLiteral("Flange"));
        QVERIFY(writeFile(m_pictures + "/hex.png", kRed));
        LibraryRepository repo;
        QCOMPARE(libraryFiles::attachPicture(repo, hex, m_pictures + "/hex.png"),
                 QStringLiteral("hex.png"));

        // The product's own file chosen again: not copied onto itself.
        QCOMPARE(libraryFiles::attachPicture(repo, hex, inLibrary("hex.png")),
                 QStringLiteral("hex.png"));
        QCOMPARE(storedPicture(hex), kRed);
        // Another product gets a copy of it under a name of its own.
        QCOMPARE(libraryFiles::attachPicture(repo, flange, inLibrary("hex.png")),
                 QStringLiteral("hex_2.png"));
        QCOMPARE(storedPicture(flange), kRed);
        QCOMPARE(readFile(inLibrary("hex.png")), kRed);
        QCOMPARE(libraryFolder(), QStringList({"hex.png", "hex_2.png"}));
    }

    void chosenNameIsMadePlain() {
        const qint64 id = addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"));
        QVERIFY(writeFile(m_pictures + "/old\\hex..png", kRed));
        LibraryRepository repo;
        QCOMPARE(libraryFiles::attachPicture(repo, id, m_pictures + "/old\\hex..png"),
                 QStringLiteral("old_hex.png"));
        QCOMPARE(storedPicture(id), kRed);
    }

    void failuresRecordNothing_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("not a picture") << "not a picture";
        QTest::newRow("no such file") << "no such file";
        QTest::newRow("copy fails") << "copy fails";
        QTest::newRow("full disk") << "full disk";
        QTest::newRow("full disk, over the product's own picture") << "full disk, own picture";
        QTest::newRow("row cannot be written") << "row cannot be written";
        QTest::newRow("product gone") << "product gone";
    }

    void failuresRecordNothing() {
        QFETCH(QString, failure);
        const qint64 hex =
            addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"), QStringLiteral("old.png"));
        QVERIFY(writeFile(inLibrary("old.png"), kBlue));
        QString source = m_pictures + "/new.png";
        QVERIFY(writeFile(source, kRed));
        qint64 id = hex;
        if (failure == QLatin1String("not a picture"))
            QVERIFY(writeFile(source, "just text, named like a picture"));
        else if (failure == QLatin1String("no such file"))
            source = m_pictures + "/missing.png";
        else if (failure == QLatin1String("copy fails"))
            QVERIFY(QDir().mkpath(inLibrary("new.png"))); // a folder where the copy would go
        else if (failure == QLatin1String("full disk, own picture"))
            QVERIFY(writeFile(source = m_pictures + "/old.png", kRed));
        else if (failure == QLatin1String("row cannot be written"))
            breakProductTable(QStringLiteral("UPDATE"));
        else if (failure == QLatin1String("product gone"))
            id = 99;
        const QStringList rows = tables();
        const QStringList files = libraryFolder();

        LibraryRepository repo;
        {
            const FileSizeLimit limit(failure.startsWith("full disk") ? 32 : RLIM_INFINITY);
            QVERIFY(limit.active());
            QVERIFY_THROWS_EXCEPTION(AppError, libraryFiles::attachPicture(repo, id, source));
        }
        QCOMPARE(tables(), rows);
        QCOMPARE(libraryFolder(), files);
        QCOMPARE(storedPicture(hex), kBlue);
    }

    void deletedProductTakesItsUnsharedPicture_data() {
        QTest::addColumn<QString>("image");      // of the deleted product
        QTest::addColumn<QString>("otherImage"); // of a product that stays
        QTest::addColumn<bool>("fileDeleted");
        QTest::newRow("own picture") << "hex.png"
                                     << "nut.png" << true;
        QTest::newRow("shared picture") << "hex.png"
                                        << "hex.png" << false;
        QTest::newRow("shared in other capitals") << "hex.png"
                                                  << "HEX.png" << false;
        QTest::newRow("no picture") << ""
                                    << "nut.png" << false;
    }

    void deletedProductTakesItsUnsharedPicture() {
        QFETCH(QString, image);
        QFETCH(QString, otherImage);
        QFETCH(bool, fileDeleted);
        const qint64 hex = addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"),
                                      image.isEmpty() ? QVariant() : QVariant(image));
        addProduct(QStringLiteral("Nuts"), QStringLiteral("Nut"), otherImage);
        QVERIFY(writeFile(inLibrary("hex.png"), kRed));
        QVERIFY(writeFile(inLibrary("nut.png"), kBlue));

        LibraryRepository repo;
        QVERIFY(libraryFiles::deleteProduct(repo, hex));
        QCOMPARE(tables(), QStringList({"Bolts", "Nuts/Nut: " + otherImage}));
        QCOMPARE(QFileInfo::exists(inLibrary("hex.png")), !fileDeleted);
        QVERIFY(QFileInfo::exists(inLibrary("nut.png")));
        // Gone already: nothing more happens.
        QVERIFY(!libraryFiles::deleteProduct(repo, hex));
    }

    void storedNameOutsideThePictureFolder_data() {
        QTest::addColumn<QString>("image");
        QTest::newRow("parent folder") << "../Tolvaster.db";
        QTest::newRow("backslashes") << "..\\Tolvaster.db";
        QTest::newRow("sub-folder") << "keep/hex.png";
        QTest::newRow("absolute") << "PLACEHOLDER";
    }

    void storedNameOutsideThePictureFolder() {
        QFETCH(QString, image);
        const QString outside = m_home->filePath("keep/hex.png");
        QVERIFY(writeFile(outside, kRed));
        QVERIFY(writeFile(inLibrary("keep/hex.png"), kRed));
        if (image == QLatin1String("PLACEHOLDER"))
            image = outside;
        const qint64 hex = addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"), image);

        LibraryRepository repo;
        QVERIFY(libraryFiles::deleteProduct(repo, hex));
        QCOMPARE(tables(), QStringList{"Bolts"});
        QVERIFY(QFileInfo::exists(dataFolder::filePath("Tolvaster.db")));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo::exists(inLibrary("keep/hex.png")));
    }

    void pictureFileStaysWhenTheRowCannotBeDeleted() {
        const qint64 hex = addProduct(QStringLiteral("Bolts"), QStringLiteral("Hex"), "hex.png");
        QVERIFY(writeFile(inLibrary("hex.png"), kRed));
        breakProductTable(QStringLiteral("DELETE"));
        LibraryRepository repo;
        QVERIFY_THROWS_EXCEPTION(AppError, libraryFiles::deleteProduct(repo, hex));
        QCOMPARE(tables(), QStringList({"Bolts", "Bolts/Hex: hex.png"}));
        QCOMPARE(readFile(inLibrary("hex.png")), kRed);
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_pictures;
};

QTEST_GUILESS_MAIN(LibraryFilesTest)
#include "tst_LibraryFiles.moc"
