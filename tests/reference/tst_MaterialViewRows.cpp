// The rows the steel views build from their records, and the reading of those records.
#include "MaterialViewFixture.h"
#include "reference/core/MaterialViewRecords.h"
#include "reference/core/MaterialViewRows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace materialViews;
Q_DECLARE_METATYPE(materialViews::Variant)

namespace {

using materialViewFixture::kNull;

// id, standard, designation, number, C, Si, Mn, Cr, Mo, Ni, V, W, Co, seq
const QVariantList kD2 = {"5",     "AISI",    "D2",  "T30402", "1.40-1.60", "<=0.6", "<=0.6",
                          "11-13", "0.7-1.2", kNull, "<=1.1",  kNull,       kNull,   1};

ListRows headerRows() {
    return {{"       C", "       Si", "       Mn", "       Cr", "       Mo", "       Ni",
             "       V", "       W", "       Co"},
            QStringList(9, "       %")};
}

const QStringList kPropertiesHeader = {"Heat Treatment:", "    Hardening    °C", "    Quench Media",
                                       "    Temperature  °C", "    Hardness HRc"};

} // namespace

class tst_MaterialViewRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compositionRows_data();
    void compositionRows();
    void propertiesRows_data();
    void propertiesRows();
    void noRecordsGiveHeaderRowsOnly();
    void recordsKeepTheirOrder();
    void recordsMatchTheIdExactly_data();
    void recordsMatchTheIdExactly();
    void unreadableDatabaseThrows();
};

void tst_MaterialViewRows::compositionRows_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QVariantList>("record");
    QTest::addColumn<QStringList>("main");
    QTest::addColumn<QStringList>("composition");

    const QStringList d2Main = {"AISI", "D2", "T30402"};
    const QStringList d2Values = {"    <=0.6", "    <=0.6", "    11-13", "    0.7-1.2",
                                  " ",         "    <=1.1", " ",         " "};
    QTest::newRow("full record, standard view")
        << Variant::Standard << kD2 << d2Main << (QStringList{"    1.40-1.60"} + d2Values);
    QTest::newRow("full record, new view: carbon as stored")
        << Variant::New << kD2 << d2Main << (QStringList{"1.40-1.60"} + d2Values);

    QVariantList noSi = kD2;
    noSi[5] = kNull;
    QStringList noSiValues = d2Values;
    noSiValues[0] = " ";
    QTest::newRow("Null Si, carbon still shown")
        << Variant::Standard << noSi << d2Main << (QStringList{"    1.40-1.60"} + noSiValues);
    QTest::newRow("Null Si, new view")
        << Variant::New << noSi << d2Main << (QStringList{"1.40-1.60"} + noSiValues);

    QVariantList noC = kD2;
    noC[4] = kNull;
    QTest::newRow("Null carbon: empty cell")
        << Variant::Standard << noC << d2Main << (QStringList{""} + d2Values);
    QTest::newRow("Null carbon, new view: empty cell")
        << Variant::New << noC << d2Main << (QStringList{""} + d2Values);
    QVariantList emptyC = kD2;
    emptyC[4] = "";
    QTest::newRow("empty-text carbon")
        << Variant::Standard << emptyC << d2Main << (QStringList{""} + d2Values);

    // An equivalent's row: designation and number only.
    const QVariantList equivalent = {"5",   "EN",  "X153CrMoV12", "1.2379", kNull, kNull, kNull,
                                     kNull, kNull, kNull,         kNull,    kNull, kNull, 2};
    QTest::newRow("equivalent without percentages")
        << Variant::Standard << equivalent << QStringList{"EN", "X153CrMoV12", "1.2379"}
        << (QStringList{""} + QStringList(8, " "));

    QTest::newRow("numbers, zero counts as a value")
        << Variant::Standard
        << QVariantList{5, "AISI", "D2", "", 1.5, 0, 0.25, 12, kNull, kNull, kNull, kNull, kNull}
        << QStringList{"AISI", "D2", " "}
        << QStringList{"    1.5", "    0", "    0.25", "    12", " ", " ", " ", " ", " "};

    QTest::newRow("empty descriptive values")
        << Variant::Standard << QVariantList{"5", kNull, "", kNull, "1"}
        << QStringList{"", " ", " "} << (QStringList{"    1"} + QStringList(8, " "));
    QTest::newRow("record cut short after the id")
        << Variant::Standard << QVariantList{"5"} << QStringList{"", " ", " "}
        << (QStringList{""} + QStringList(8, " "));
    QTest::newRow("record cut short, new view")
        << Variant::New << QVariantList{"5"} << QStringList{"", " ", " "}
        << (QStringList{""} + QStringList(8, " "));
}

void tst_MaterialViewRows::compositionRows() {
    QFETCH(Variant, variant);
    QFETCH(QVariantList, record);
    QFETCH(QStringList, main);
    QFETCH(QStringList, composition);

    const ViewRows rows = buildViewRows({variant, {record}, {}});
    QCOMPARE(rows.compositionMain, ListRows{main});
    QCOMPARE(rows.composition, headerRows() + ListRows{composition});
    QCOMPARE(rows.properties, ListRows{kPropertiesHeader});
}

void tst_MaterialViewRows::propertiesRows_data() {
    QTest::addColumn<QVariantList>("record");
    QTest::addColumn<QStringList>("row");

    QTest::newRow("all values") << QVariantList{"5", "1010-1025", "air", "200-540", "61-54", 1}
                                << QStringList{"", " 1010-1025", "              air", "    200-540",
                                               "         61-54"};
    QTest::newRow("no hardening temperature, a quench medium")
        << QVariantList{"5", kNull, "oil", "200", "60", 1}
        << QStringList{"", " ", "              oil", "    200", "         60"};
    QTest::newRow("hardening temperature, no quench medium")
        << QVariantList{"5", "1010", "", kNull, kNull, 1}
        << QStringList{"", " 1010", " ", " ", " "};
    QTest::newRow("numbers") << QVariantList{"5", 1020, "air", 0, 58.5}
                             << QStringList{"", " 1020", "              air", "    0",
                                            "         58.5"};
    QTest::newRow("record cut short")
        << QVariantList{"5", "980"} << QStringList{"", " 980", " ", " ", " "};
}

void tst_MaterialViewRows::propertiesRows() {
    QFETCH(QVariantList, record);
    QFETCH(QStringList, row);
    const ViewRows rows = buildViewRows({Variant::Standard, {}, {record}});
    QCOMPARE(rows.properties, (ListRows{kPropertiesHeader, row}));
}

void tst_MaterialViewRows::noRecordsGiveHeaderRowsOnly() {
    for (const Variant variant : {Variant::Standard, Variant::New}) {
        const ViewRows rows = buildViewRows({variant, {}, {}});
        QVERIFY(rows.compositionMain.isEmpty());
        QCOMPARE(rows.composition, headerRows());
        QCOMPARE(rows.properties, ListRows{kPropertiesHeader});
    }
}

void tst_MaterialViewRows::recordsKeepTheirOrder() {
    QVariantList second = kD2;
    second[1] = "JIS";
    second[2] = "SKD11";
    second[4] = "1.5";
    const ViewRows rows = buildViewRows({Variant::Standard, {kD2, second}, {}});
    QCOMPARE(rows.compositionMain.size(), 2);
    QCOMPARE(rows.compositionMain.at(0).at(0), QString("AISI"));
    QCOMPARE(rows.compositionMain.at(1).at(1), QString("SKD11"));
    QCOMPARE(rows.composition.size(), 4);
    QCOMPARE(rows.composition.at(2).at(0), QString("    1.40-1.60"));
    QCOMPARE(rows.composition.at(3).at(0), QString("    1.5"));
}

// Grade 8 with its equivalent stored before it (the rows come back by seq), and grade 18.
static QSqlDatabase toolingFixture() {
    using namespace materialViewFixture;
    QSqlDatabase db = materialViewFixture::open("rows_fixture");
    addComposition(db, {"8", "JIS", "SKH54", " ", kNull, kNull, kNull, kNull, kNull, kNull, kNull,
                        kNull, kNull, 2});
    addComposition(db, {"8", "AISI", "M4", "T11304", "1.25-1.40", kNull, kNull, "3.75-4.75",
                        "4.25-5.50", kNull, "3.75-4.50", "5.25-6.50", kNull, 1});
    addComposition(db, {"18", "AISI", "X", " ", "1", kNull, kNull, kNull, kNull, kNull, kNull,
                        kNull, kNull, 1});
    addProperties(db, {"8", "1190-1230", "salt/oil", "540-560", "64-65", 1});
    return db;
}

void tst_MaterialViewRows::recordsMatchTheIdExactly_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("compositions");
    QTest::addColumn<int>("properties");
    QTest::newRow("8") << "8" << 2 << 1;
    QTest::newRow("18 is not 8") << "18" << 1 << 0;
    QTest::newRow("08") << "08" << 0 << 0;
    QTest::newRow(" 8") << " 8" << 0 << 0;
    QTest::newRow("8 ") << "8 " << 0 << 0;
    QTest::newRow("wildcard %") << "%" << 0 << 0;
    QTest::newRow("wildcard _") << "_" << 0 << 0;
    QTest::newRow("quote") << "8' OR '1'='1" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void tst_MaterialViewRows::recordsMatchTheIdExactly() {
    QFETCH(QString, id);
    QFETCH(int, compositions);
    QFETCH(int, properties);
    {
        const QSqlDatabase db = toolingFixture();
        QVERIFY(db.isOpen());
        const ViewInput in = readViewRecords(db, id, Variant::New);
        QCOMPARE(in.variant, Variant::New);
        QCOMPARE(in.compositions.size(), compositions);
        QCOMPARE(in.properties.size(), properties);
        if (compositions == 2) {
            QCOMPARE(in.compositions.at(0).at(2).toString(), QString("M4"));
            QCOMPARE(in.compositions.at(1).at(2).toString(), QString("SKH54"));
            QVERIFY(in.compositions.at(1).at(4).isNull());
            QCOMPARE(in.properties.at(0).at(2).toString(), QString("salt/oil"));
        }
    }
    QSqlDatabase::removeDatabase("rows_fixture");
}

// A table that cannot be read, or no open database, is an error, not an empty grade.
void tst_MaterialViewRows::unreadableDatabaseThrows() {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows_broken");
        db.setDatabaseName(":memory:");
        QVERIFY(db.open());
        QSqlQuery(db).exec("CREATE TABLE material_composition (id TEXT, c TEXT)"); // no seq
        QVERIFY_THROWS_EXCEPTION(AppError, readViewRecords(db, "1", Variant::Standard));
        QVERIFY_THROWS_EXCEPTION(AppError, readViewRecords(QSqlDatabase(), "1", Variant::Standard));
    }
    QSqlDatabase::removeDatabase("rows_broken");
}

QTEST_GUILESS_MAIN(tst_MaterialViewRows)
#include "tst_MaterialViewRows.moc"
