// The tooling-material table's cell texts and tags, its scroll range, its clicks and the keys
// that move its current cell.
#include "reference/core/ToolingClick.h"
#include "reference/core/ToolingTable.h"

#include <QTest>

using namespace toolingTable;

namespace {

// A well-formed record whose field `field` is replaced.
Record recordWith(int field, const QVariant& value) {
    Record r{QStringLiteral("Punch"),
             QStringLiteral("a b c d e f g"),
             QStringLiteral("D2&x&y&z"),
             {},
             {},
             {},
             {},
             {},
             {}};
    r[field] = value;
    return r;
}

const QVariant kNull = QVariant(QMetaType(QMetaType::QString));

} // namespace

class tst_ToolingTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellText_data();
    void cellText();
    void shortRecord();
    void scrollMaximum_data();
    void scrollMaximum();
    void scrollBarClamps();
    void scrollShowsTheRow_data();
    void scrollShowsTheRow();
    void arrowsMoveTheCurrentCell_data();
    void arrowsMoveTheCurrentCell();
    void click_data();
    void click();
};

void tst_ToolingTable::cellText_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");

    const auto row = [](const char* name, int column, const QVariant& field, const char* text,
                        const char* tag) {
        QTest::newRow(name) << column << field << QString::fromUtf8(text) << QString::fromUtf8(tag);
    };
    // Column 1: one bar splits the text into two lines; otherwise shown as stored.
    row("type one bar", 1, "Cut-off|knife", "Cut-off\nknife", "");
    row("type two bars", 1, "a|b|c", "a|b|c", "");
    row("type no bar", 1, "Trimming die", "Trimming die", "");
    row("type null", 1, kNull, "", "");
    // Column 2: w1 / w2 / w3w4 w5 / w6 w7; the eighth word unseen; missing words count as "".
    row("words eight", 2, "w1 w2 w3 w4 w5 w6 w7 w8", "w1\nw2\nw3w4 w5\nw6 w7", "");
    row("words double blank", 2, "a  b c d e f", "a\n\nbc d\ne f", "");
    row("words too few", 2, "a b c", "a\nb\nc \n ", "");
    row("words null", 2, kNull, "\n\n \n ", "");
    // Column 3: five parts on five lines, other counts the first four.
    row("col3 five parts", 3, "D2&a&b&c&d", "D2\na\nb\nc\nd", "5");
    row("col3 six parts", 3, "D2&a&b&c&d&e", "D2\na\nb\nc", "5");
    row("col3 two parts", 3, "A2&a", "A2\na\n\n", "6");
    row("col3 M2(INSERT)", 3, "M2(INSERT)&a&b&c", "M2(INSERT)\na\nb\nc", "");
    row("col3 grade and blank", 3, "D2 &a&b&c", "D2 \na\nb\nc", "");
    row("col3 lower case", 3, "d2&a&b&c", "d2\na\nb\nc", "");
    // Columns 4 to 8: empty or Null leave the cell empty.
    row("col4 M2(INSERT)", 4, "M2(INSERT)&a&b&c", "M2(INSERT)\na\nb\nc", "7");
    row("col5 M2(INSERT)", 5, "M2(INSERT)&a&b&c", "M2(INSERT)\na\nb\nc", "7");
    row("col6 M2(INSERT)", 6, "M2(INSERT)&a&b&c", "M2(INSERT)\na\nb\nc", "");
    row("col5 O1,O7", 5, "O1,O7&a&b&c", "O1,O7\na\nb\nc", "15");
    row("col4 O1,O7", 4, "O1,O7&a&b&c", "O1,O7\na\nb\nc", "");
    row("col8 five parts", 8, "52100&a&b&c&d", "52100\na\nb\nc", "14");
    row("col7 one part", 7, "T42", "T42\n\n\n", "11");
    row("col6 empty", 6, "", "", "");
    row("col6 null", 6, kNull, "", "");
    // Column 9: two lines; the tag is the first part, or the id of the first word's grade.
    row("carbide grade", 9, "GM 5&11-14% Co", "GM 5\n11-14% Co", "GM 5");
    row("carbide D2 first word", 9, "D2 steel&x", "D2 steel\nx", "5");
    row("carbide one part", 9, "GM 3", "GM 3\n", "GM 3");
    row("carbide null", 9, kNull, "", "");
    row("carbide M2(INSERT)", 9, "M2(INSERT)&x", "M2(INSERT)\nx", "M2(INSERT)");
}

void tst_ToolingTable::cellText() {
    QFETCH(int, column);
    QFETCH(QVariant, field);
    QFETCH(QString, text);
    QFETCH(QString, tag);
    const Row row = buildRow(recordWith(column - 1, field));
    QCOMPARE(row[column - 1].text, text);
    QCOMPARE(row[column - 1].tag, tag);
}

void tst_ToolingTable::shortRecord() {
    // A record of three fields: the others count as Null; columns 1 and 2 never get a tag.
    const Row row = buildRow(Record{QStringLiteral("a|b"), QStringLiteral("1 2 3 4 5 6 7"),
                                    QStringLiteral("H13&x&y&z")});
    QCOMPARE(row[2].tag, QStringLiteral("3"));
    for (int c = 3; c < kColumns; ++c) {
        QVERIFY(row[c].text.isEmpty());
        QVERIFY(row[c].tag.isEmpty());
    }
    QVERIFY(row[0].tag.isEmpty());
    QVERIFY(row[1].tag.isEmpty());
    QVERIFY(buildRow(Record{})[2].text == QStringLiteral("\n\n\n"));
}

void tst_ToolingTable::scrollMaximum_data() {
    QTest::addColumn<double>("innerHeight");
    QTest::addColumn<int>("maximum");
    // (18000 - inner height + 270) / 120, halves to the even neighbour, never below 0.
    QTest::newRow("8000: 85.58") << 8000.0 << 86;
    QTest::newRow("8010: 85.5 to even") << 8010.0 << 86;
    QTest::newRow("8130: 84.5 to even") << 8130.0 << 84;
    QTest::newRow("8140: 84.42") << 8140.0 << 84;
    QTest::newRow("18270: nothing over") << 18270.0 << 0;
    QTest::newRow("18330: -0.5 to 0") << 18330.0 << 0;
    QTest::newRow("25000: negative kept at 0") << 25000.0 << 0;
    QTest::newRow("inner height 0: 152.25") << 0.0 << 152;
}

void tst_ToolingTable::scrollMaximum() {
    QFETCH(double, innerHeight);
    QFETCH(int, maximum);
    QCOMPARE(scrollLayout({QSizeF(14000, innerHeight), 255}).maximum, maximum);
}

void tst_ToolingTable::scrollBarClamps() {
    // Along the right edge over the full inner height.
    const ScrollLayout normal = scrollLayout({QSizeF(14000, 8000), 255});
    QCOMPARE(normal.bar, QRectF(14000 - 255, 0, 255, 8000));
    // A window thinner than the bar, or minimised: sizes at 0, never negative.
    const ScrollLayout thin = scrollLayout({QSizeF(100, 0), 255});
    QCOMPARE(thin.bar, QRectF(0, 0, 100, 0));
    const ScrollLayout none = scrollLayout({QSizeF(-30, -30), 255});
    QVERIFY(none.bar.width() >= 0 && none.bar.height() >= 0 && none.bar.left() >= 0);
}

void tst_ToolingTable::scrollShowsTheRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("innerHeight");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("shown");
    // Row r spans 1000 + 900 r to 1800 + 900 r twips, and its gap to 1900 + 900 r; a step is
    // 120 twips.
    QTest::newRow("in view: stays") << 5 << 8000.0 << 20 << 86 << 20;
    QTest::newRow("first row in view") << 0 << 8000.0 << 0 << 86 << 0;
    QTest::newRow("below: its bottom at the window's") << 8 << 8000.0 << 0 << 86 << 10;
    QTest::newRow("last row") << 18 << 8000.0 << 0 << 86 << 85;
    QTest::newRow("above: its top at the window's") << 3 << 8000.0 << 50 << 86 << 30;
    QTest::newRow("first row: with the header") << 0 << 8000.0 << 50 << 86 << 0;
    QTest::newRow("window shorter than a cell: the top") << 2 << 500.0 << 0 << 152 << 23;
    QTest::newRow("no further than the maximum") << 18 << 8000.0 << 0 << 80 << 80;
    QTest::newRow("nothing to scroll") << 18 << 20000.0 << 0 << 0 << 0;
}

void tst_ToolingTable::scrollShowsTheRow() {
    QFETCH(int, row);
    QFETCH(double, innerHeight);
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(int, shown);
    QCOMPARE(scrollValueShowing(row, innerHeight, value, maximum), shown);
}

void tst_ToolingTable::arrowsMoveTheCurrentCell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow");
    QTest::newRow("left") << 3 << 4 << int(Step::Left) << 2 << 4;
    QTest::newRow("right") << 3 << 4 << int(Step::Right) << 4 << 4;
    QTest::newRow("up") << 3 << 4 << int(Step::Up) << 3 << 3;
    QTest::newRow("down") << 3 << 4 << int(Step::Down) << 3 << 5;
    QTest::newRow("left edge") << 1 << 4 << int(Step::Left) << 1 << 4;
    QTest::newRow("right edge") << 9 << 4 << int(Step::Right) << 9 << 4;
    QTest::newRow("top edge") << 3 << 0 << int(Step::Up) << 3 << 0;
    QTest::newRow("bottom edge") << 3 << 18 << int(Step::Down) << 3 << 18;
}

void tst_ToolingTable::arrowsMoveTheCurrentCell() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, step);
    QFETCH(int, toColumn);
    QFETCH(int, toRow);
    QCOMPARE(moved({column, row}, Step(step)), (CellPosition{toColumn, toRow}));
}

void tst_ToolingTable::click_data() {
    using namespace toolingClick;
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("hide");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("id"); // "-" when gToolMatId keeps its value

    QTest::newRow("steel 3") << 3 << "3" << QStringList{kMaterialCarbide, kMaterialViewNew}
                             << kMaterialView << "3";
    QTest::newRow("steel 8 taller")
        << 5 << "8" << QStringList{kMaterialCarbide, kMaterialView} << kMaterialViewNew << "8";
    QTest::newRow("steel 14 taller")
        << 8 << "14" << QStringList{kMaterialCarbide, kMaterialView} << kMaterialViewNew << "14";
    QTest::newRow("08 is not 8") << 4 << "08" << QStringList{kMaterialCarbide, kMaterialViewNew}
                                 << kMaterialView << "08";
    QTest::newRow("blank 8 is not 8")
        << 4 << " 8" << QStringList{kMaterialCarbide, kMaterialViewNew} << kMaterialView << " 8";
    QTest::newRow("steel no tag") << 6 << "" << QStringList{kMaterialCarbide} << ""
                                  << "-";
    QTest::newRow("carbide") << 9 << "GM 5" << QStringList{kMaterialView, kMaterialViewNew}
                             << kMaterialCarbide << "-";
    QTest::newRow("carbide no tag") << 9 << "" << QStringList{} << ""
                                    << "-";
    QTest::newRow("column 1") << 1 << "x" << QStringList{} << ""
                              << "-";
    QTest::newRow("column 2") << 2 << "x" << QStringList{} << ""
                              << "-";
}

void tst_ToolingTable::click() {
    QFETCH(int, column);
    QFETCH(QString, tag);
    QFETCH(QStringList, hide);
    QFETCH(QString, show);
    QFETCH(QString, id);
    const toolingClick::Action a = toolingClick::clickCell(column, tag);
    QCOMPARE(a.hide, hide);
    QCOMPARE(a.show, show);
    QCOMPARE(a.id.value_or(QStringLiteral("-")), id);
}

QTEST_GUILESS_MAIN(tst_ToolingTable)
#include "tst_ToolingTable.moc"
