// The table's data: defaults, lay-out anew, writes to many cells, shared fonts and the errors.
#include "TablePrintTestSupport.h"

#include <QtTest>
#include <cmath>

using namespace tpt;

class tst_TablePrintModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newTable();
    void countsLayTheTableOutAnew();
    void refusedCounts_data();
    void refusedCounts();
    void zeroRows();
    void negativeIndexWritesEveryElement_data();
    void negativeIndexWritesEveryElement();
    void listWritesEveryColumn();
    void colFontIsTheColumnOfFontMatrix();
    void sharedFontChangesEveryCell();
    void footerListsFollowHasFooterAtTheNextLayOut();
    void subscriptOutOfRange_data();
    void subscriptOutOfRange();
    void valuesStoredAsTheyAre();
    void nonFiniteValuesOverflow();
};

void tst_TablePrintModel::newTable() {
    clsTablePrint t;
    QCOMPARE(t.Rows(), 5);
    QCOMPARE(t.Cols(), 2);
    QCOMPARE(t.HeaderRows(), 1);
    QVERIFY(t.HasFooter());
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(t.ColWidth(c), 15.0f);
        QCOMPARE(t.ColAlignment(c), 0);
        QVERIFY(!t.MergeCol(c));
        QVERIFY(!t.MergeHeaderCol(c));
        QCOMPARE(t.FooterText(c), QString());
        QVERIFY(!t.FooterFont(c));
        QCOMPARE(t.HeaderText(0, c), QString());
        QVERIFY(!t.HeaderFont(0, c));
    }
    for (int r = 0; r < 5; ++r) {
        QVERIFY(!t.MergeRow(r));
        QCOMPARE(t.TextMatrix(r, 1), QString());
        QVERIFY(!t.FontMatrix(r, 1));
        QVERIFY(!t.PictureMatrix(r, 1));
    }
    QVERIFY(!t.MergeHeaderRow(0));
    QCOMPARE(t.LineThickness(), short(1));
    QCOMPARE(t.HeaderLineThickness(), short(1));
    QCOMPARE(t.FooterLineThickness(), short(1));
    QCOMPARE(t.MarginTop(), 0.0f);
    QCOMPARE(t.CellXOffset(), 0.0f);
    QVERIFY(!t.PrintHeaderOnEveryPage && !t.CenterMergedHeader && !t.ResizeCellsToPicHeight);
    QCOMPARE(t.RowHeightMin, 0.0f);
}

void tst_TablePrintModel::countsLayTheTableOutAnew() {
    clsTablePrint t;
    const FontRef f = makeFont("Arial", 10);
    t.setTextMatrix(1, 1, "x");
    t.setFontMatrix(1, 1, f);
    t.setPictureMatrix(1, 1, makeBitmap(QImage(4, 4, QImage::Format_RGB32)));
    t.setHeaderText(0, 0, "h");
    t.setFooterText(0, "f");
    t.setColWidth(0, 900);
    t.setColAlignment(1, 2);
    t.setMergeCol(0, true);
    t.setMergeRow(2, true);
    t.setMarginTop(100);
    t.setMarginLeft(567);
    t.setCellXOffset(30);
    t.setCellYOffset(15);
    t.setLineThickness(3);
    t.PrintHeaderOnEveryPage = true;

    t.setCols(3);
    QCOMPARE(t.Cols(), 3);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(t.ColWidth(c), 15.0f);
        QCOMPARE(t.ColAlignment(c), 0);
        QVERIFY(!t.MergeCol(c));
        QCOMPARE(t.HeaderText(0, c), QString());
        QCOMPARE(t.FooterText(c), QString());
    }
    QCOMPARE(t.TextMatrix(1, 1), QString());
    QVERIFY(!t.FontMatrix(1, 1));
    QVERIFY(!t.PictureMatrix(1, 1));
    QVERIFY(!t.MergeRow(2));
    QCOMPARE(t.MarginTop(), 100.0f);
    QCOMPARE(t.MarginLeft(), 567.0f);
    QCOMPARE(t.CellXOffset(), 30.0f);
    QCOMPARE(t.CellYOffset(), 15.0f);
    QCOMPARE(t.LineThickness(), short(3));
    QVERIFY(t.PrintHeaderOnEveryPage);

    t.setTextMatrix(0, 0, "kept?");
    t.setHeaderRows(2);
    QCOMPARE(t.HeaderRows(), 2);
    QCOMPARE(t.TextMatrix(0, 0), QString());
    QCOMPARE(t.HeaderText(1, 2), QString());
    QVERIFY(!t.MergeHeaderRow(1));
}

void tst_TablePrintModel::refusedCounts_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("value");
    QTest::newRow("Rows -1") << "Rows" << -1;
    QTest::newRow("Cols 0") << "Cols" << 0;
    QTest::newRow("Cols -3") << "Cols" << -3;
    QTest::newRow("HeaderRows 0") << "HeaderRows" << 0;
}

// A refused count fails with 380 and leaves the table as it was.
void tst_TablePrintModel::refusedCounts() {
    QFETCH(QString, count);
    QFETCH(int, value);
    clsTablePrint t;
    t.setTextMatrix(4, 1, "kept");
    t.setColWidth(1, 700);
    try {
        if (count == "Rows")
            t.setRows(value);
        else if (count == "Cols")
            t.setCols(value);
        else
            t.setHeaderRows(value);
        QFAIL("the count was accepted");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), 380);
        QCOMPARE(e.description(), QStringLiteral("Invalid property value"));
    }
    QCOMPARE(t.Rows(), 5);
    QCOMPARE(t.Cols(), 2);
    QCOMPARE(t.HeaderRows(), 1);
    QCOMPARE(t.TextMatrix(4, 1), QStringLiteral("kept"));
    QCOMPARE(t.ColWidth(1), 700.0f);
}

void tst_TablePrintModel::zeroRows() {
    clsTablePrint t;
    t.setRows(0);
    QCOMPARE(t.Rows(), 0);
    QCOMPARE(errorOf([&] { t.TextMatrix(0, 0); }), 9);
    QCOMPARE(errorOf([&] { t.FontMatrix(0, 0); }), 9);
    QCOMPARE(errorOf([&] { t.MergeRow(0); }), 9);
    QCOMPARE(errorOf([&] { t.setTextMatrix(0, -1, "x"); }), 9);
    QCOMPARE(errorOf([&] { t.setColFont(0, makeFont("Arial", 9)); }), 0); // names no row
    QCOMPARE(errorOf([&] { t.setTextMatrix(-1, -1, "x"); }), 0);
    QCOMPARE(errorOf([&] { t.setPictureMatrix(-1, 7, PictureRef{}); }), 0);
    QCOMPARE(errorOf([&] { t.ColFont(0); }), 9);
    // The rest of the table is there as ever.
    t.setHeaderText(0, 1, "h");
    QCOMPARE(t.HeaderText(0, 1), QStringLiteral("h"));
}

void tst_TablePrintModel::negativeIndexWritesEveryElement_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("grid"); // rows of 3 cells, "." for empty
    QTest::newRow("a cell") << 3 << 1 << QStringList{"...", "...", "...", ".x.", "..."};
    QTest::newRow("column 2 of every row")
        << -1 << 2 << QStringList{"..x", "..x", "..x", "..x", "..x"};
    QTest::newRow("every column of row 3")
        << 3 << -1 << QStringList{"...", "...", "...", "xxx", "..."};
    QTest::newRow("every cell") << -1 << -1 << QStringList{"xxx", "xxx", "xxx", "xxx", "xxx"};
    QTest::newRow("any negative, not only -1")
        << -7 << -2 << QStringList{"xxx", "xxx", "xxx", "xxx", "xxx"};
}

// The same rule holds for texts, fonts and pictures.
void tst_TablePrintModel::negativeIndexWritesEveryElement() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QStringList, grid);
    clsTablePrint t;
    t.setCols(3);
    const FontRef f = makeFont("Arial", 10);
    const PictureRef p = makeBitmap(QImage(2, 2, QImage::Format_RGB32));
    t.setTextMatrix(row, col, "x");
    t.setFontMatrix(row, col, f);
    t.setPictureMatrix(row, col, p);
    QStringList texts, fonts, pictures;
    for (int r = 0; r < 5; ++r) {
        QString a, b, c;
        for (int k = 0; k < 3; ++k) {
            a += t.TextMatrix(r, k).isEmpty() ? "." : "x";
            b += t.FontMatrix(r, k) == f ? "x" : ".";
            c += t.PictureMatrix(r, k) == p ? "x" : ".";
        }
        texts << a;
        fonts << b;
        pictures << c;
    }
    QCOMPARE(texts, grid);
    QCOMPARE(fonts, grid);
    QCOMPARE(pictures, grid);
}

void tst_TablePrintModel::listWritesEveryColumn() {
    clsTablePrint t;
    t.setCols(4);
    t.setColWidth(-1, 1000);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(t.ColWidth(c), 1000.0f);
    t.setColWidth(-7, 250);
    t.setColWidth(2, 60);
    QCOMPARE(t.ColWidth(0), 250.0f);
    QCOMPARE(t.ColWidth(2), 60.0f);
    t.setColAlignment(-1, 2);
    t.setFooterText(-1, "T");
    const FontRef bold = makeFont("Arial", 10, true);
    t.setFooterFont(-1, bold);
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(t.ColAlignment(c), 2);
        QCOMPARE(t.FooterText(c), QStringLiteral("T"));
        QCOMPARE(t.FooterFont(c), bold);
    }
    t.setHeaderRows(2);
    t.setHeaderText(-1, 1, "H");
    QCOMPARE(t.HeaderText(0, 1), QStringLiteral("H"));
    QCOMPARE(t.HeaderText(1, 1), QStringLiteral("H"));
    QCOMPARE(t.HeaderText(1, 0), QString());
}

void tst_TablePrintModel::colFontIsTheColumnOfFontMatrix() {
    clsTablePrint t;
    t.setCols(3);
    const FontRef f = makeFont("Arial", 10);
    const FontRef g = makeFont("Arial", 12);
    t.setColFont(2, f);
    for (int r = 0; r < 5; ++r) {
        QCOMPARE(t.FontMatrix(r, 2), f);
        QVERIFY(!t.FontMatrix(r, 1));
    }
    t.setFontMatrix(0, 2, g);
    QCOMPARE(t.ColFont(2), g); // row 0 of the column
    t.setColFont(-1, f);       // every body cell
    QCOMPARE(t.FontMatrix(4, 0), f);
}

void tst_TablePrintModel::sharedFontChangesEveryCell() {
    clsTablePrint t;
    const FontRef f = makeFont("Arial", 10);
    t.setFontMatrix(-1, -1, f);
    t.setHeaderFont(-1, -1, f);
    f->setBold(true);
    QVERIFY(t.FontMatrix(4, 1)->Bold());
    QVERIFY(t.FontMatrix(0, 0)->Bold());
    QVERIFY(t.HeaderFont(0, 1)->Bold());
    // A copy is another object.
    const FontRef copy = copyFont(f);
    copy->setBold(false);
    QVERIFY(t.FontMatrix(2, 0)->Bold());
}

void tst_TablePrintModel::footerListsFollowHasFooterAtTheNextLayOut() {
    clsTablePrint t;
    t.setHasFooter(false); // after the last lay-out: the lists stay
    t.setFooterText(0, "still here");
    QCOMPARE(t.FooterText(0), QStringLiteral("still here"));

    t.setCols(4); // laid out without a footer
    QCOMPARE(errorOf([&] { t.setFooterText(0, "x"); }), 9);
    QCOMPARE(errorOf([&] { t.setFooterText(-1, "x"); }), 9);
    QCOMPARE(errorOf([&] { t.setFooterFont(-1, makeFont("Arial", 9)); }), 9);
    QCOMPARE(errorOf([&] { t.FooterFont(0); }), 9);

    t.setHasFooter(true);
    QCOMPARE(errorOf([&] { t.FooterText(0); }), 9);
    t.setRows(2);
    QCOMPARE(t.FooterText(3), QString());
}

void tst_TablePrintModel::subscriptOutOfRange_data() {
    QTest::addColumn<int>("which");
    int i = 0;
    QTest::newRow("TextMatrix read at (-1, 0)") << i++;
    QTest::newRow("TextMatrix read past the rows") << i++;
    QTest::newRow("TextMatrix write past the columns") << i++;
    QTest::newRow("FontMatrix write past the rows, all columns") << i++;
    QTest::newRow("TextMatrix write, all rows of a column past the last") << i++;
    QTest::newRow("HeaderText read at header row 1 of 1") << i++;
    QTest::newRow("HeaderFont write at header row 1 of 1") << i++;
    QTest::newRow("ColWidth read at -1") << i++;
    QTest::newRow("ColWidth write past the columns") << i++;
    QTest::newRow("ColAlignment read past the columns") << i++;
    QTest::newRow("MergeRow write at -1") << i++;
    QTest::newRow("MergeCol read at -1") << i++;
    QTest::newRow("MergeHeaderRow write past the header rows") << i++;
    QTest::newRow("MergeHeaderCol write at -1") << i++;
    QTest::newRow("FooterText read at -1") << i++;
    QTest::newRow("FooterFont write past the columns") << i++;
    QTest::newRow("ColFont read past the columns") << i++;
}

// Error 9 reaches the caller with its description, and nothing is changed.
void tst_TablePrintModel::subscriptOutOfRange() {
    QFETCH(int, which);
    clsTablePrint t;
    const FontRef f = makeFont("Arial", 10);
    const std::function<void()> actions[] = {
        [&] { t.TextMatrix(-1, 0); },
        [&] { t.TextMatrix(5, 0); },
        [&] { t.setTextMatrix(0, 2, "x"); },
        [&] { t.setFontMatrix(5, -1, f); },
        [&] { t.setTextMatrix(-1, 2, "x"); },
        [&] { t.HeaderText(1, 0); },
        [&] { t.setHeaderFont(1, 0, f); },
        [&] { t.ColWidth(-1); },
        [&] { t.setColWidth(2, 5); },
        [&] { t.ColAlignment(2); },
        [&] { t.setMergeRow(-1, true); },
        [&] { t.MergeCol(-1); },
        [&] { t.setMergeHeaderRow(1, true); },
        [&] { t.setMergeHeaderCol(-1, true); },
        [&] { t.FooterText(-1); },
        [&] { t.setFooterFont(2, f); },
        [&] { t.ColFont(2); },
    };
    try {
        actions[which]();
        QFAIL("no error");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), 9);
        QCOMPARE(e.description(), QStringLiteral("Subscript out of range"));
    }
    for (int r = 0; r < 5; ++r) {
        QVERIFY(!t.MergeRow(r));
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(t.TextMatrix(r, c), QString());
            QVERIFY(!t.FontMatrix(r, c));
        }
    }
    QCOMPARE(t.ColWidth(0), 15.0f);
    QCOMPARE(t.ColWidth(1), 15.0f);
    QVERIFY(!t.MergeCol(0) && !t.MergeCol(1) && !t.MergeHeaderCol(0) && !t.MergeHeaderCol(1));
    QVERIFY(!t.HeaderFont(0, 0) && !t.FooterFont(0) && !t.FooterFont(1));
}

void tst_TablePrintModel::valuesStoredAsTheyAre() {
    clsTablePrint t;
    t.setColWidth(0, -400);
    t.setMarginLeft(-20);
    t.setCellYOffset(-15);
    t.setLineThickness(-2);
    t.setColAlignment(1, 7);
    QCOMPARE(t.ColWidth(0), -400.0f);
    QCOMPARE(t.MarginLeft(), -20.0f);
    QCOMPARE(t.CellYOffset(), -15.0f);
    QCOMPARE(t.LineThickness(), short(-2));
    QCOMPARE(t.ColAlignment(1), 7);
    t.setColWidth(1, 0.1); // single precision
    QCOMPARE(double(t.ColWidth(1)), double(0.1f));
}

void tst_TablePrintModel::nonFiniteValuesOverflow() {
    clsTablePrint t;
    QCOMPARE(errorOf([&] { t.setColWidth(-1, std::nan("")); }), 6);
    QCOMPARE(errorOf([&] { t.setMarginTop(HUGE_VAL); }), 6);
    QCOMPARE(errorOf([&] { t.setCellXOffset(1e39); }), 6);
    QCOMPARE(errorOf([&] { t.setLineThickness(40000); }), 6);
    QCOMPARE(t.ColWidth(0), 15.0f);
    QCOMPARE(t.MarginTop(), 0.0f);
    QCOMPARE(t.LineThickness(), short(1));
}

QTEST_GUILESS_MAIN(tst_TablePrintModel)
#include "tst_TablePrintModel.moc"
