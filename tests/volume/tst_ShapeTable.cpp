// The table that carries each shape code's volume, missing dimension and outline.
#include "volume/core/ShapeTable.h"

#include <QtTest>

using namespace volume;

class TestShapeTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneEntryPerCodeInListOrder();
    void lookupIsExact_data();
    void lookupIsExact();
};

// The sheet accepts the codes of kShapeCodes; each must reach exactly one complete entry.
void TestShapeTable::oneEntryPerCodeInListOrder() {
    QByteArray codes;
    for (const ShapeEntry& entry : shapeTable()) {
        codes += entry.code;
        QVERIFY2(entry.volume && entry.outline, &entry.code);
        QCOMPARE(findShape(QString(QLatin1Char(entry.code))), &entry);
    }
    QCOMPARE(codes, QByteArray(kShapeCodes));
}

void TestShapeTable::lookupIsExact_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<char>("found"); // 0: no entry

    QTest::newRow("B") << QStringLiteral("B") << 'B';
    QTest::newRow("Z") << QStringLiteral("Z") << 'Z';
    QTest::newRow("lower case") << QStringLiteral("b") << char(0);
    QTest::newRow("two letters") << QStringLiteral("BB") << char(0);
    QTest::newRow("blank first") << QStringLiteral(" B") << char(0);
    QTest::newRow("empty") << QString() << char(0);
    QTest::newRow("not a shape") << QStringLiteral("A") << char(0);
    // U+0142 has the low byte of "B": only the whole character may match.
    QTest::newRow("wide character") << QString(QChar(0x0142)) << char(0);
}

void TestShapeTable::lookupIsExact() {
    QFETCH(QString, code);
    QFETCH(char, found);
    const ShapeEntry* entry = findShape(code);
    QCOMPARE(entry ? entry->code : char(0), found);
}

QTEST_APPLESS_MAIN(TestShapeTable)
#include "tst_ShapeTable.moc"
