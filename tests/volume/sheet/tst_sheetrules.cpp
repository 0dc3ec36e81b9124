#include "volume/core/SheetRules.h"

#include <QTest>

using namespace volume;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

std::optional<QString> code(const char* c) {
    return c ? std::optional<QString>(QString::fromLatin1(c)) : std::nullopt;
}

} // namespace

class SheetRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editMayStart_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("key"); // empty: started without a key
        QTest::addColumn<std::optional<QString>>("rowCode");
        QTest::addColumn<bool>("starts");
        const auto none = std::optional<QString>();
        QTest::newRow("section digit") << int(Section) << "5" << none << true;
        QTest::newRow("section letter") << int(Section) << "A" << none << false;
        QTest::newRow("section by mouse") << int(Section) << "" << none << false;
        QTest::newRow("section backspace") << int(Section) << "\b" << none << true;
        QTest::newRow("part digit") << int(Part) << "5" << none << false;
        QTest::newRow("part blank") << int(Part) << " " << none << false;
        QTest::newRow("part letter") << int(Part) << "A" << none << true;
        QTest::newRow("part by mouse") << int(Part) << "" << none << true;
        QTest::newRow("code point") << int(Code) << "." << none << false;
        QTest::newRow("code letter") << int(Code) << "c" << none << true;
        QTest::newRow("diameter minus") << int(Diameter1) << "-" << code("C") << true;
        QTest::newRow("diameter letter") << int(Diameter1) << "x" << none << false;
        QTest::newRow("diameter by mouse") << int(Diameter1) << "" << none << false;
        QTest::newRow("B refuses Diameter 2") << int(Diameter2) << "1" << code("B") << false;
        QTest::newRow("B refuses Radius") << int(Radius) << "1" << code("B") << false;
        QTest::newRow("B refuses Angle") << int(Angle) << "1" << code("B") << false;
        QTest::newRow("B takes Height") << int(Height) << "1" << code("B") << true;
        QTest::newRow("E refuses Radius") << int(Radius) << "1" << code("E") << false;
        QTest::newRow("E takes Diameter 2") << int(Diameter2) << "1" << code("E") << true;
        QTest::newRow("D takes Radius") << int(Radius) << "1" << code("D") << true;
        QTest::newRow("D refuses Angle") << int(Angle) << "1" << code("D") << false;
        QTest::newRow("N refuses Radius") << int(Radius) << "1" << code("N") << false;
        QTest::newRow("N takes Angle") << int(Angle) << "1" << code("N") << true;
        QTest::newRow("no code takes every dimension") << int(Angle) << "1" << none << true;
        QTest::newRow("volume open for B") << int(Volume) << "1" << code("B") << true;
        QTest::newRow("backspace on a refused column") << int(Radius) << "\b" << code("B") << true;
    }
    void editMayStart() {
        QFETCH(int, column);
        QFETCH(QString, key);
        QFETCH(std::optional<QString>, rowCode);
        QFETCH(bool, starts);
        const QChar k = key.isEmpty() ? QChar() : key.front();
        QCOMPARE(rules::editMayStart(static_cast<Column>(column), k, rowCode), starts);
    }

    void afterEdit_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<std::optional<QString>>("rowCode");
        QTest::addColumn<bool>("hasVolume");
        QTest::addColumn<bool>("nextRow");
        QTest::addColumn<int>("to");
        const auto none = std::optional<QString>();
        QTest::newRow("section to part") << int(Section) << none << false << false << int(Part);
        QTest::newRow("part to code") << int(Part) << none << false << false << int(Code);
        QTest::newRow("code to diameter 1")
            << int(Code) << code("C") << false << false << int(Diameter1);
        QTest::newRow("empty code stays") << int(Code) << none << false << false << -1;
        QTest::newRow("C skips Diameter 2")
            << int(Diameter1) << code("C") << false << false << int(Height);
        QTest::newRow("E goes to Diameter 2")
            << int(Diameter1) << code("E") << false << false << int(Diameter2);
        QTest::newRow("O goes on to Radius")
            << int(Height) << code("O") << false << false << int(Radius);
        QTest::newRow("N stays at Height") << int(Height) << code("N") << false << false << -1;
        QTest::newRow("a volume ends the row") << int(Diameter1) << code("C") << true << true << -1;
        QTest::newRow("volume column ends the row")
            << int(Volume) << code("C") << false << true << -1;
    }
    void afterEdit() {
        QFETCH(int, column);
        QFETCH(std::optional<QString>, rowCode);
        QFETCH(bool, hasVolume);
        QFETCH(bool, nextRow);
        QFETCH(int, to);
        ShapeRow row;
        row.code = rowCode;
        if (hasVolume)
            row.volume = 100;
        const rules::Advance a = rules::afterEdit(static_cast<Column>(column), row);
        QCOMPARE(a.nextRow, nextRow);
        if (!nextRow)
            QCOMPARE(a.column, to);
    }

    void entryOrder() {
        ShapeRow row;
        // The new-row line and a row without a section keep the cursor in Section.
        QCOMPARE(rules::entryOrder(Code, nullptr).column, int(Section));
        QCOMPARE(rules::entryOrder(Height, &row).column, int(Section));
        row.section_no = 1;
        QCOMPARE(rules::entryOrder(Height, &row).column, int(Part));
        QCOMPARE(rules::entryOrder(Part, &row).column, -1);
        row.cavity = QStringLiteral("A");
        const rules::EntryOrder noCode = rules::entryOrder(Height, &row);
        QCOMPARE(noCode.column, int(Code));
        QVERIFY(noCode.showCodeList);
        row.code = QStringLiteral("N");
        const rules::EntryOrder onCode = rules::entryOrder(Code, &row);
        QCOMPARE(onCode.column, -1);
        QVERIFY(onCode.showCodeList);
        QCOMPARE(onCode.shownCode, std::optional<QString>(QStringLiteral("N")));
        QVERIFY(!rules::entryOrder(Angle, &row).showCodeList);
    }
};

QTEST_GUILESS_MAIN(SheetRulesTest)
#include "tst_sheetrules.moc"
