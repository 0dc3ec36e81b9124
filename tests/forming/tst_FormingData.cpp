// What the forming formulas read from the main database: the TORX table's dimensions (a new file
// has them, and a version-1 file with the user's rows is upgraded in place, keeping every row)
// and the material values.
#include "TestDatabase.h"
#include "forming/core/Materials.h"
#include "forming/core/Torx.h"
#include "platform/core/Database.h"
#include "workbench/core/MainDatabase.h"

#include <QFile>
#include <QtTest>

using namespace forming;

namespace {

QVariant scalar(const QString& sql, const QVariantList& values = {}) {
    database::Statement q = database::exec(database::main(), sql, values);
    return q.next() ? q.value(0) : QVariant();
}

QStringList names(const QVector<TorxSize>& sizes) {
    QStringList n;
    for (const TorxSize& t : sizes)
        n << t.sz;
    return n;
}

} // namespace

class tst_FormingData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void newFileHasTheDimensions();
    void versionOneFileIsUpgradedKeepingUserRows();
    void materialValues();

private:
    void makeVersionOneFile();
};

void tst_FormingData::cleanup() {
    testDatabase::close();
}

void tst_FormingData::newFileHasTheDimensions() {
    QSqlDatabase db = testDatabase::openFresh();
    QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);

    const QVector<TorxSize> external = torxSizes(db, QLatin1Char('E'));
    QCOMPARE(names(external), (QStringList{"E4", "E5", "E6", "E7", "E8", "E10", "E12", "E14", "E16",
                                           "E18", "E20", "E24"}));
    const QVector<TorxSize> internal = torxSizes(db, QLatin1Char('T'));
    QCOMPARE(internal.size(), 24);
    QCOMPARE(internal.first().sz, QStringLiteral("T1"));
    QCOMPARE(internal.last().sz, QStringLiteral("T100"));

    const std::optional<TorxSize> t30 = findTorx(db, QStringLiteral("t30"));
    QVERIFY(t30);
    QCOMPARE(t30->sz, QStringLiteral("T30"));
    QCOMPARE(t30->a, 5.6);
    QCOMPARE(t30->b, 4.05);
    QVERIFY(!t30->area && !t30->perim);
    // Every size of the hexalobular standard has A and B, with B / A within the series' range.
    for (const TorxSize& t : internal) {
        if (t.a > 0) {
            QVERIFY2(t.b / t.a > 0.70 && t.b / t.a < 0.735, qPrintable(t.sz));
        }
    }
    // Sizes without a known A are listed without dimensions.
    QCOMPARE(findTorx(db, QStringLiteral("T1"))->a, 0.0);
    QVERIFY(!findTorx(db, QStringLiteral("T31")));
}

// A file as version 1 wrote it: TORX with its one column, the sizes in insertion order.
void tst_FormingData::makeVersionOneFile() {
    QSqlDatabase db = testDatabase::openFresh();
    for (const char* sql :
         {"CREATE TABLE TORX_v1 (sz TEXT NOT NULL)",
          "INSERT INTO TORX_v1 (sz) SELECT sz FROM TORX ORDER BY rowid", "DROP TABLE TORX",
          "ALTER TABLE TORX_v1 RENAME TO TORX", "PRAGMA user_version = 1"})
        database::exec(db, QString::fromLatin1(sql));
    // The user's own rows.
    testDatabase::addProduct(QStringLiteral("O'Neil"));
    database::exec(db,
                   QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1, v2, v6, v7) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("O'Neil"), 1, QStringLiteral("te"), QStringLiteral("12"),
                    QStringLiteral(""), QStringLiteral("4"), QStringLiteral("X7")});
    database::exec(db, QStringLiteral("INSERT INTO TORX (sz) VALUES ('X7')"));
    database::exec(db, QStringLiteral("INSERT INTO TORX (sz) VALUES ('T31')"));
    database::exec(db, QStringLiteral("DELETE FROM TORX WHERE sz = 'T9'"));
    testDatabase::close();
}

void tst_FormingData::versionOneFileIsUpgradedKeepingUserRows() {
    makeVersionOneFile();
    QSqlDatabase db = mainDatabase::open();
    QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);

    // Every user row is there.
    QCOMPARE(testDatabase::count(QStringLiteral("select count(*) from product_data where name = ?"),
                                 {QStringLiteral("O'Neil")}),
             1);
    QCOMPARE(scalar(QStringLiteral("select v7 from LOAD_PRESS where name = ? and srno = 1"),
                    {QStringLiteral("O'Neil")})
                 .toString(),
             QStringLiteral("X7"));
    QCOMPARE(testDatabase::count(QStringLiteral("select count(*) from TORX")), 36 + 2 - 1);
    QVERIFY(!findTorx(db, QStringLiteral("T9"))); // deleted by the user, not brought back

    // The built-in sizes got their dimensions; the user's rows keep theirs empty and come last.
    const std::optional<TorxSize> t50 = findTorx(db, QStringLiteral("T50"));
    QVERIFY(t50);
    QCOMPARE(t50->a, 8.95);
    QCOMPARE(t50->b, 6.45);
    const QStringList internal = names(torxSizes(db, QLatin1Char('T')));
    QCOMPARE(internal.first(), QStringLiteral("T1"));
    QCOMPARE(internal.last(), QStringLiteral("T31"));
    QCOMPARE(internal.indexOf(QStringLiteral("T100")), internal.size() - 2);
    QCOMPARE(findTorx(db, QStringLiteral("T31"))->a, 0.0);
    QCOMPARE(findTorx(db, QStringLiteral("X7"))->sz, QStringLiteral("X7"));

    // Opening again leaves the upgraded file as it is.
    testDatabase::close();
    db = mainDatabase::open();
    // 12 external sizes and 17 internal ones have dimensions.
    QCOMPARE(testDatabase::count(QStringLiteral("select count(*) from TORX where a is not null")),
             29);
}

void tst_FormingData::materialValues() {
    QSqlDatabase db = testDatabase::openFresh();
    database::exec(db,
                   QStringLiteral("INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {QStringLiteral("O'Neil's steel"), 745, 0.2, 420, 0.8});
    database::exec(db, QStringLiteral("INSERT INTO MATERIAL (type) VALUES ('Unknown')"));

    const std::optional<MaterialValues> m = findMaterial(db, QStringLiteral("o'neil's STEEL"));
    QVERIFY(m);
    QCOMPARE(m->type, QStringLiteral("O'Neil's steel"));
    QCOMPARE(m->k, 745.0);
    QCOMPARE(m->n, 0.2);
    QCOMPARE(m->tensileStrength, 420.0);
    QCOMPARE(m->ef, 0.8);
    QVERIFY(hasFlowCurve(*m) && hasShearValues(*m));

    // A row without values is found but fails both material rules.
    const std::optional<MaterialValues> unknown = findMaterial(db, QStringLiteral("Unknown"));
    QVERIFY(unknown);
    QVERIFY(!hasFlowCurve(*unknown) && !hasShearValues(*unknown));
    QVERIFY(!findMaterial(db, QStringLiteral("Nothing")));
    QVERIFY(!findMaterial(db, QString()));

    const QStringList types = materialTypes(db);
    QVERIFY(types.contains(QStringLiteral("O'Neil's steel")));
    QStringList sorted = types;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(types, sorted);
}

QTEST_GUILESS_MAIN(tst_FormingData)
#include "tst_FormingData.moc"
