// Laying out and drawing a table onto a recording page with exact text sizes: a 10-point line
// is 300 twips; with a vertical cell offset of 15 a row is 330 twips (22 px), a column of 1500
// twips is 100 px, the left margin of 600 twips 40 px and the cell offset of 30 twips 2 px.
#include "TablePrintTestSupport.h"

#include <QtTest>
#include <set>

using namespace tpt;

namespace {

const FontRef kFont = makeFont("Arial", 10);

// rows x cols, texts "r<row>c<col>", header row 0 "H<col>", every font kFont.
void setUp(clsTablePrint& t, int rows, int cols, int headerRows = 1, bool footer = false) {
    t.setCellXOffset(30);
    t.setCellYOffset(15);
    t.setHasFooter(footer);
    t.setHeaderRows(headerRows);
    t.setCols(cols);
    t.setRows(rows);
    t.setFontMatrix(-1, -1, kFont);
    t.setHeaderFont(-1, -1, kFont);
    if (footer)
        t.setFooterFont(-1, kFont);
    t.setMarginLeft(600);
    t.setColWidth(-1, 1500);
    for (int c = 0; c < cols; ++c) {
        t.setHeaderText(0, c, QStringLiteral("H%1").arg(c));
        for (int r = 0; r < rows; ++r)
            t.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
}

void draw(const clsTablePrint& t, DrawingTarget& page, long first = 0, long startPage = 1) {
    DrawingTarget* out = &page;
    t.DrawTable(out, first, startPage);
}

// Body rows drawn, by the text of column 0.
QStringList rowsDrawn(const RecordingTarget& page) {
    QStringList out;
    for (const QString& s : textsOnly(page))
        if (s.startsWith('r') && s.endsWith("c0"))
            out << s.chopped(2);
    return out;
}

// A page that fails to paint pictures.
class FailingPicturePage : public Page {
protected:
    void paintPicture(const PictureOp&) override { throw AppError::invalidProcedureCall(); }
};

// A picture of w x h pixels (15 twips a pixel).
PictureRef picture(int w, int h) {
    return makeVector(QSizeF(w * 15.0, h * 15.0), [](QPainter&) {});
}

} // namespace

Q_DECLARE_METATYPE(printing::FontRef)

class tst_TableDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneSmallTable();
    void rowHeight_data();
    void rowHeight();
    void textsAsGiven();
    void mergeDownTheBody();
    void mergeDownStopsAtThePageBreak();
    void mergeAlongABodyRow();
    void mergeAlongTheHeader_data();
    void mergeAlongTheHeader();
    void mergeDownTheHeader();
    void cellWaitingAtTheStartOfAHeaderRow();
    void footer();
    void oneColumnFooter();
    void pictures_data();
    void pictures();
    void pictureWithoutAnAlignmentKeepsTheLastX();
    void pictureInACellMergedDown();
    void pictureErrorsAreIgnored();
    void headerOnEveryPage();
    void withoutListenerNextPageDrawsFromMarginTop();
    void cancelAndResume();
    void topMarginAlreadySet();
    void listenersMayReplaceTheTarget();
    void aPageThatCanNeverHoldARowEndsTheDrawing_data();
    void aPageThatCanNeverHoldARowEndsTheDrawing();
    void headerTakingTheRoomDrawsNoRowTwice();
    void noBodyRows_data();
    void noBodyRows();
    void errors_data();
    void errors();
    void calcNumRowsPerPage_data();
    void calcNumRowsPerPage();
};

void tst_TableDrawing::oneSmallTable() {
    clsTablePrint t;
    setUp(t, 3, 2);
    t.setHeaderLineThickness(2);
    Page page;
    const FontRef own = page.Font();
    page.setCurrentY(1500);
    draw(t, page);

    QCOMPARE(boxes(page),
             (QStringList{
                 "40,100-140,122 w2", "140,100-240,122 w2",                       // header
                 "40,122-140,144 w1", "40,144-140,166 w1", "40,166-140,188 w1",   // col 0
                 "140,122-240,144 w1", "140,144-240,166 w1", "140,166-240,188 w1" // col 1
             }));
    // Texts lie inside the box by the cell offset, centred vertically: (22 - 20) / 2 = 1.
    QCOMPARE(texts(page),
             (QStringList{"H0@42,101,138,122", "H1@142,101,238,122", "r0c0@42,123,138,144",
                          "r1c0@42,145,138,166", "r2c0@42,167,138,188", "r0c1@142,123,238,144",
                          "r1c1@142,145,238,166", "r2c1@142,167,238,188"}));
    // The target afterwards.
    QCOMPARE(page.Font(), own);
    QCOMPARE(page.ScaleMode(), 1);
    QCOMPARE(page.FillStyle(), 1);
    QCOMPARE(page.DrawWidth(), 1);
    QCOMPARE(page.CurrentY(), 1500.0 + 4 * 330); // below the last row
    QCOMPARE(page.CurrentX(), 240.0 * 15);       // right edge of the last column
    QCOMPARE(lines(page), QStringList());
}

void tst_TableDrawing::rowHeight_data() {
    QTest::addColumn<float>("rowHeightMin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rowPixels");
    QTest::newRow("tallest text + 2 offsets") << 0.0f << "x" << 22;
    QTest::newRow("the minimum when taller") << 600.0f << "x" << 40;
    QTest::newRow("a line break counts both lines") << 0.0f << "two\nlines" << 42;
    QTest::newRow("a minimum below the text") << 100.0f << "x" << 22;
}

void tst_TableDrawing::rowHeight() {
    QFETCH(float, rowHeightMin);
    QFETCH(QString, text);
    QFETCH(int, rowPixels);
    clsTablePrint t;
    setUp(t, 2, 1);
    t.RowHeightMin = rowHeightMin;
    t.setTextMatrix(1, 0, text);
    Page page;
    draw(t, page);
    const QStringList b = boxes(page);
    QCOMPARE(b.value(1), QStringLiteral("40,22-140,%1 w1").arg(22 + rowPixels));
    QCOMPARE(b.value(2),
             QStringLiteral("40,%1-140,%2 w1").arg(22 + rowPixels).arg(22 + 2 * rowPixels));
}

// Ampersands are drawn as themselves, texts are clipped to the cell's inner rectangle.
void tst_TableDrawing::textsAsGiven() {
    clsTablePrint t;
    setUp(t, 1, 2);
    t.setTextMatrix(0, 0, "Tom & Jerry, a text far wider than its column");
    t.setColAlignment(1, 2);
    Page page;
    draw(t, page);
    QCOMPARE(texts(page).value(2),
             QStringLiteral("Tom & Jerry, a text far wider than its column@42,23,138,44"));
    QCOMPARE(texts(page).value(3), QStringLiteral("r0c1@142,23,238,44 0x802"));
}

void tst_TableDrawing::mergeDownTheBody() {
    clsTablePrint t;
    setUp(t, 3, 2);
    t.setTextMatrix(0, 0, "A");
    t.setTextMatrix(1, 0, "A");
    t.setTextMatrix(2, 0, "B");
    t.setMergeCol(0, true);
    Page page;
    draw(t, page);
    // Rows 0 and 1 share one box of two rows with A centred in it: 22 + (44 - 20) / 2 = 34.
    QCOMPARE(boxes(page).mid(2, 2), (QStringList{"40,22-140,66 w1", "40,66-140,88 w1"}));
    QCOMPARE(texts(page).mid(2, 2), (QStringList{"A@42,34,138,66", "B@42,67,138,88"}));
    // Column 1 is not merged.
    QCOMPARE(boxes(page).size(), 2 + 2 + 3);
}

void tst_TableDrawing::mergeDownStopsAtThePageBreak() {
    // Page 1 holds the header and rows 0-1, page 2 rows 2-4.
    clsTablePrint t;
    setUp(t, 5, 1);
    const QStringList col{"X", "A", "A", "B", "C"};
    for (int r = 0; r < 5; ++r)
        t.setTextMatrix(r, 0, col[r]);
    t.setMergeCol(0, true);
    Page page(QSizeF(16840, 1000));
    int breaks = 0;
    t.addNewPageListener([&](DrawingTarget*&, bool&, bool&, long last) {
        ++breaks;
        QCOMPARE(last, 1L);
    });
    draw(t, page);
    QCOMPARE(breaks, 1);
    QCOMPARE(textsOnly(page), (QStringList{"H0", "X", "A", "A", "B", "C"}));
    // Two single boxes for A: the last one on page 1, the first on page 2 (from the top).
    QCOMPARE(boxes(page).mid(1),
             (QStringList{"40,22-140,44 w1", "40,44-140,66 w1", "40,0-140,22 w1", "40,22-140,44 w1",
                          "40,44-140,66 w1"}));
}

void tst_TableDrawing::mergeAlongABodyRow() {
    clsTablePrint t;
    setUp(t, 2, 3);
    t.setTextMatrix(0, 0, "X");
    t.setTextMatrix(0, 1, "X");
    t.setTextMatrix(0, 2, "Y");
    t.setTextMatrix(1, 0, "X"); // row 1 is not merged
    t.setTextMatrix(1, 1, "X");
    t.setMergeRow(0, true);
    t.setColAlignment(1, 1);
    Page page;
    draw(t, page);
    // One box over columns 0 and 1, X in column 1's alignment across both.
    QCOMPARE(boxes(page).mid(3), (QStringList{"40,44-140,66 w1",                     // (1, 0)
                                              "40,22-240,44 w1", "140,44-240,66 w1", // col 1
                                              "240,22-340,44 w1", "240,44-340,66 w1"}));
    QCOMPARE(texts(page).mid(3),
             (QStringList{"X@42,45,138,66", "X@42,23,238,44 0x801", "X@142,45,238,66 0x801",
                          "Y@242,23,338,44", "r1c2@242,45,338,66"}));
}

void tst_TableDrawing::mergeAlongTheHeader_data() {
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QStringList>("header");
    QTest::newRow("CenterMergedHeader")
        << true << QStringList{"Size@42,1,238,22 0x801", "Weight@242,1,338,22 0x802"};
    QTest::newRow("column alignment")
        << false << QStringList{"Size@42,1,238,22", "Weight@242,1,338,22 0x802"};
}

void tst_TableDrawing::mergeAlongTheHeader() {
    QFETCH(bool, centre);
    QFETCH(QStringList, header);
    clsTablePrint t;
    setUp(t, 1, 3);
    t.setHeaderText(0, 0, "Size");
    t.setHeaderText(0, 1, "Size");
    t.setHeaderText(0, 2, "Weight");
    t.setColAlignment(2, 2);
    t.setMergeHeaderRow(0, true);
    t.CenterMergedHeader = centre;
    Page page;
    draw(t, page);
    QCOMPARE(boxes(page).mid(0, 2), (QStringList{"40,0-240,22 w1", "240,0-340,22 w1"}));
    QCOMPARE(texts(page).mid(0, 2), header);
}

void tst_TableDrawing::mergeDownTheHeader() {
    clsTablePrint t;
    setUp(t, 1, 2, 2);
    t.setHeaderText(0, 0, "Section");
    t.setHeaderText(1, 0, "Section");
    t.setHeaderText(0, 1, "Volume");
    t.setHeaderText(1, 1, "mm3");
    t.setMergeHeaderCol(0, true);
    t.setMergeHeaderCol(1, true);
    Page page;
    page.setCurrentY(1500);
    draw(t, page);
    QCOMPARE(boxes(page).mid(0, 3),
             (QStringList{"140,100-240,122 w1", "40,100-140,144 w1", "140,122-240,144 w1"}));
    QCOMPARE(texts(page).mid(0, 3), (QStringList{"Volume@142,101,238,122", "Section@42,112,138,144",
                                                 "mm3@142,123,238,144"}));
    QCOMPARE(boxes(page).value(3), QStringLiteral("40,144-140,166 w1")); // the body below
}

// A header cell waiting for the one below keeps its column: the next cell of the row starts
// in its own column, not over the waiting one.
void tst_TableDrawing::cellWaitingAtTheStartOfAHeaderRow() {
    clsTablePrint t;
    setUp(t, 1, 3, 2);
    t.setHeaderText(-1, 0, "S");
    t.setHeaderText(0, 1, "A");
    t.setHeaderText(1, 1, "B");
    t.setMergeHeaderCol(0, true);
    Page page;
    draw(t, page);
    QCOMPARE(boxes(page).mid(0, 5),
             (QStringList{"140,0-240,22 w1", "240,0-340,22 w1", "40,0-140,44 w1",
                          "140,22-240,44 w1", "240,22-340,44 w1"}));
}

void tst_TableDrawing::footer() {
    clsTablePrint t;
    setUp(t, 2, 3, 1, true);
    const FontRef bold = makeFont("Arial", 10, true);
    t.setFooterFont(-1, bold);
    t.setFooterText(0, "Total");
    t.setFooterText(1, "12");
    t.setFooterText(2, "3.5");
    t.setColAlignment(2, 2);
    t.setFooterLineThickness(2);
    Page page;
    page.setCurrentY(1500);
    draw(t, page);
    // One box in twips below the body (1500 + 330 header + 2 x 330 rows = 2490), inner borders.
    QCOMPARE(boxes(page).last(), QStringLiteral("40,166-340,188 w2"));
    QCOMPARE(lines(page), (QStringList{"2100,2490-2100,2820", "3600,2490-3600,2820"}));
    QCOMPARE(
        texts(page).mid(texts(page).size() - 3),
        (QStringList{"Total@42,167,138,188", "12@142,167,238,188", "3.5@242,167,338,188 0x802"}));
    const auto* last = std::get_if<TextOp>(&page.ops()[page.ops().size() - 2]);
    QVERIFY(last && last->font.Bold());
    QCOMPARE(page.CurrentY(), 2820.0);
    QCOMPARE(page.CurrentX(), 3600.0); // the last inner border: the left edge of the last column
    QCOMPARE(page.DrawWidth(), 2);
}

void tst_TableDrawing::oneColumnFooter() {
    clsTablePrint t;
    setUp(t, 1, 1, 1, true);
    Page page;
    draw(t, page);
    QCOMPARE(lines(page), QStringList());
    QCOMPARE(page.CurrentX(), 2100.0); // the table's right edge
    QCOMPARE(page.CurrentY(), 3 * 330.0);
}

void tst_TableDrawing::pictures_data() {
    QTest::addColumn<PictureRef>("pic");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("resize");
    QTest::addColumn<QString>("painted"); // "x,y part w x h" in twips
    QTest::addColumn<int>("rowPixels");

    const PictureRef small = picture(40, 10); // 600 x 150 twips
    const PictureRef big = picture(150, 30);  // 2250 x 450 twips
    // Row 1 starts at 330 + 330 = 660, its inner left edge is 42 px = 630 twips.
    QTest::newRow("left, centred in the row's height")
        << small << 0 << false << "630,750 600x150" << 22;
    QTest::newRow("centre") << small << 1 << false << "1050,750 600x150" << 22;
    QTest::newRow("right") << small << 2 << false << "1470,750 600x150" << 22;
    QTest::newRow("cut to the column and the row") << big << 0 << false << "630,660 1440x330" << 22;
    // Rows of 450 + 30 = 480 twips: row 1 starts at 330 + 480 = 810.
    QTest::newRow("the row grows to the picture") << big << 2 << true << "630,825 1440x450" << 32;
}

void tst_TableDrawing::pictures() {
    QFETCH(PictureRef, pic);
    QFETCH(int, alignment);
    QFETCH(bool, resize);
    QFETCH(QString, painted);
    QFETCH(int, rowPixels);
    clsTablePrint t;
    setUp(t, 2, 1);
    t.setColAlignment(0, alignment);
    t.ResizeCellsToPicHeight = resize;
    t.setPictureMatrix(1, 0, pic);
    Page page;
    draw(t, page);
    QCOMPARE(picturesPainted(page), QStringList{painted});
    QCOMPARE(boxes(page).value(2),
             QStringLiteral("40,%1-140,%2 w1").arg(22 + rowPixels).arg(22 + 2 * rowPixels));
}

// A column whose alignment is none of 0, 1 and 2 places its picture at the previous picture's
// x, and its text by the alignment bits alone.
void tst_TableDrawing::pictureWithoutAnAlignmentKeepsTheLastX() {
    clsTablePrint t;
    setUp(t, 1, 2);
    t.setColAlignment(0, 1);
    t.setColAlignment(1, 5 | DT_CALCRECT);
    t.setPictureMatrix(-1, -1, picture(40, 10));
    Page page;
    draw(t, page);
    QCOMPARE(picturesPainted(page), (QStringList{"1050,420 600x150", "1050,420 600x150"}));
    QCOMPARE(texts(page).last(), QStringLiteral("r0c1@142,23,238,44 0x801"));
}

void tst_TableDrawing::pictureInACellMergedDown() {
    clsTablePrint t;
    setUp(t, 2, 1);
    t.setTextMatrix(-1, 0, "A");
    t.setMergeCol(0, true);
    t.setPictureMatrix(1, 0, picture(40, 10));
    Page page;
    draw(t, page);
    // The cell spans rows 0 and 1 (330 to 990 twips); the picture sits in its middle.
    const auto* p = std::get_if<PictureOp>(&page.ops()[2]);
    QVERIFY(p);
    QCOMPARE(p->at.y(), 330.0 + (660 - 150) / 2.0);
    QVERIFY(p->at.y() + p->sourceTwips.height() <= 990.0);
}

void tst_TableDrawing::pictureErrorsAreIgnored() {
    clsTablePrint t;
    setUp(t, 2, 1);
    t.setPictureMatrix(0, 0, picture(4, 4));
    FailingPicturePage page;
    draw(t, page);
    QCOMPARE(rowsDrawn(page), (QStringList{"r0", "r1"}));
    QCOMPARE(boxes(page).size(), 3);
}

// 11907 - 600 - 600 = 10707 twips a page; with the header 31 rows of 330 fit.
void tst_TableDrawing::headerOnEveryPage() {
    clsTablePrint t;
    setUp(t, 70, 2);
    t.setMarginTop(600);
    t.setMarginBottom(600);
    t.PrintHeaderOnEveryPage = true;
    QList<std::shared_ptr<Page>> pages{std::make_shared<Page>()};
    QList<long> lastRows;
    t.addNewPageListener([&](DrawingTarget*& out, bool& topSet, bool&, long last) {
        lastRows << last;
        QCOMPARE(out, static_cast<DrawingTarget*>(pages.last().get()));
        pages << std::make_shared<Page>();
        out = pages.last().get();
        QVERIFY(!topSet);
    });
    pages[0]->setCurrentY(600);
    DrawingTarget* out = pages[0].get();
    t.DrawTable(out);
    QCOMPARE(out, static_cast<DrawingTarget*>(pages.last().get())); // the caller sees the swap
    QCOMPARE(lastRows, (QList<long>{30, 61}));
    QCOMPARE(pages.size(), 3);
    QStringList all;
    for (int i = 0; i < 3; ++i) {
        const QStringList shown = textsOnly(*pages[i]);
        QCOMPARE(shown.mid(0, 2), (QStringList{"H0", "H1"}));
        QCOMPARE(boxes(*pages[i]).first(), QStringLiteral("40,40-140,62 w1"));
        all << rowsDrawn(*pages[i]);
    }
    QCOMPARE(rowsDrawn(*pages[2]).size(), 8);
    QStringList expected;
    for (int r = 0; r < 70; ++r)
        expected << QStringLiteral("r%1").arg(r);
    QCOMPARE(all, expected);
    QCOMPARE(pages[2]->CurrentY(), 600.0 + 330 + 8 * 330);
}

void tst_TableDrawing::withoutListenerNextPageDrawsFromMarginTop() {
    clsTablePrint t;
    setUp(t, 40, 1);
    t.setMarginTop(900);
    Page page;
    page.setCurrentY(900);
    draw(t, page);
    // Page 1: header + 31 rows (11907 - 900 - 330 = 10677 / 330 = 32.35 -> 32 rows).
    const QStringList b = boxes(page);
    QCOMPARE(b.size(), 41);
    QCOMPARE(b[0], QStringLiteral("40,60-140,82 w1"));
    QCOMPARE(b[33], QStringLiteral("40,60-140,82 w1")); // row 32 over the header, no header again
    QCOMPARE(page.CurrentY(), 900.0 + 8 * 330);
}

void tst_TableDrawing::cancelAndResume() {
    clsTablePrint t;
    setUp(t, 40, 1);
    Page page;
    const FontRef own = page.Font();
    long lastPrinted = -99;
    const int id = t.addNewPageListener([&](DrawingTarget*&, bool&, bool& cancel, long last) {
        lastPrinted = last;
        cancel = true;
    });
    draw(t, page);
    QCOMPARE(lastPrinted, 34L); // (11907 - 330) / 330 = 35.08: rows 0-34
    QCOMPARE(page.CurrentY(), 36 * 330.0);
    QCOMPARE(rowsDrawn(page).size(), 35);
    QCOMPARE(page.Font(), own); // the target's own font is back
    t.removeNewPageListener(id);

    Page next;
    draw(t, next, lastPrinted + 1, 2);
    QCOMPARE(textsOnly(next).first(), QStringLiteral("r35c0")); // no header on page 2
    QCOMPARE(rowsDrawn(next).size(), 5);
}

void tst_TableDrawing::topMarginAlreadySet() {
    clsTablePrint t;
    setUp(t, 40, 1);
    t.PrintHeaderOnEveryPage = true;
    t.setMarginTop(600);
    Page page;
    t.addNewPageListener([&](DrawingTarget*& out, bool& topSet, bool&, long) {
        out->setCurrentY(3000);
        topSet = true;
    });
    draw(t, page);
    const QStringList b = boxes(page);
    QCOMPARE(b[36], QStringLiteral("40,200-140,222 w1")); // the second header
}

void tst_TableDrawing::listenersMayReplaceTheTarget() {
    clsTablePrint t;
    setUp(t, 40, 1);
    Page first, second;
    const FontRef firstOwn = first.Font();
    QStringList calls;
    t.addNewPageListener([&](DrawingTarget*& out, bool&, bool&, long) {
        calls << "a";
        out = &second;
    });
    t.addNewPageListener([&](DrawingTarget*& out, bool&, bool&, long) {
        calls << (out == &second ? "b sees the new target" : "b sees the old target");
    });
    draw(t, first);
    QCOMPARE(calls, (QStringList{"a", "b sees the new target"}));
    QCOMPARE(rowsDrawn(second).size(), 5);
    QCOMPARE(second.Font(), firstOwn); // the saved font goes to the target in use
    const auto* text = std::get_if<TextOp>(&second.ops().at(1));
    QVERIFY(text);
    QCOMPARE(text->font, *kFont);
}

void tst_TableDrawing::aPageThatCanNeverHoldARowEndsTheDrawing_data() {
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<float>("marginTop");
    QTest::addColumn<float>("marginBottom");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<float>("cellYOffset");
    QTest::addColumn<int>("breaks");
    QTest::newRow("margins and a row exceed the page")
        << 1000.0 << 400.0f << 400.0f << 1 << 15.0f << 1;
    QTest::newRow("the header fills the page") << 1300.0 << 0.0f << 0.0f << 3 << 15.0f << 1;
    QTest::newRow("a row height below 0") << 11907.0 << 0.0f << 0.0f << 1 << -200.0f << 0;
}

void tst_TableDrawing::aPageThatCanNeverHoldARowEndsTheDrawing() {
    QFETCH(double, pageHeight);
    QFETCH(float, marginTop);
    QFETCH(float, marginBottom);
    QFETCH(int, headerRows);
    QFETCH(float, cellYOffset);
    QFETCH(int, breaks);
    clsTablePrint t;
    setUp(t, 5, 1, headerRows);
    t.setCellYOffset(cellYOffset);
    t.setMarginTop(marginTop);
    t.setMarginBottom(marginBottom);
    t.PrintHeaderOnEveryPage = true;
    Page page(QSizeF(16840, pageHeight));
    const FontRef own = page.Font();
    page.setCurrentY(marginTop);
    int raised = 0;
    t.addNewPageListener([&](DrawingTarget*&, bool&, bool& cancel, long last) {
        QCOMPARE(last, -1L);
        cancel = ++raised > 10; // a safety net for the test, not the mend
    });
    draw(t, page);
    QCOMPARE(raised, breaks);
    QCOMPARE(rowsDrawn(page), QStringList());
    QCOMPARE(page.CurrentY(), double(marginTop));
    QCOMPARE(page.Font(), own);
}

// Starting low on page 1: a row would fit, but the two header rows take more than the room
// left. The page draws nothing and the rows go on from row 0 on the next page (34 rows below
// the header); none is drawn twice.
void tst_TableDrawing::headerTakingTheRoomDrawsNoRowTwice() {
    clsTablePrint t;
    setUp(t, 40, 1, 2);
    t.PrintHeaderOnEveryPage = true;
    Page page;
    page.setCurrentY(11907 - 500);
    QList<long> lastRows;
    t.addNewPageListener([&](DrawingTarget*&, bool&, bool&, long last) { lastRows << last; });
    draw(t, page);
    QCOMPARE(lastRows, (QList<long>{-1, 33}));
    QStringList expected;
    for (int r = 0; r < 40; ++r)
        expected << QStringLiteral("r%1").arg(r);
    QCOMPARE(rowsDrawn(page), expected);
}

void tst_TableDrawing::noBodyRows_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<long>("firstRow");
    QTest::newRow("Rows 0") << 0 << 0L;
    QTest::newRow("first row beyond the last") << 3 << 7L;
}

// The header and the footer, nothing between them.
void tst_TableDrawing::noBodyRows() {
    QFETCH(int, rows);
    QFETCH(long, firstRow);
    clsTablePrint t;
    setUp(t, rows, 2, 1, true);
    t.setHeaderText(0, 1, "");
    t.setFooterText(-1, "F");
    Page page;
    page.setCurrentY(1500);
    int raised = 0;
    t.addNewPageListener([&](DrawingTarget*&, bool&, bool&, long) { ++raised; });
    draw(t, page, firstRow);
    QCOMPARE(raised, 0);
    QCOMPARE(textsOnly(page), (QStringList{"H0", "", "F", "F"}));
    QCOMPARE(boxes(page).last(), QStringLiteral("40,122-240,144 w1"));
    QCOMPARE(page.CurrentY(), 1500.0 + 2 * 330);
}

void tst_TableDrawing::errors_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("number");
    QTest::newRow("a negative first row") << 0 << 9;
    QTest::newRow("a footer switched on without footer lists") << 1 << 9;
    QTest::newRow("no target") << 2 << 91;
    QTest::newRow("a line thickness of 0") << 3 << 380;
    QTest::newRow("the smallest first row there is") << 4 << 9;
}

void tst_TableDrawing::errors() {
    QFETCH(int, which);
    QFETCH(int, number);
    clsTablePrint t;
    setUp(t, 3, 2);
    Page page;
    DrawingTarget* out = &page;
    long first = 0;
    switch (which) {
    case 0:
        first = -1;
        break;
    case 1:
        t.setHasFooter(true);
        break;
    case 2:
        out = nullptr;
        break;
    case 3:
        t.setLineThickness(0);
        break;
    case 4:
        first = LONG_MIN;
        break;
    }
    QCOMPARE(errorOf([&] { t.DrawTable(out, first); }), number);
    QVERIFY(rowsDrawn(page).isEmpty());
}

void tst_TableDrawing::calcNumRowsPerPage_data() {
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<int>("withFooter"); // -1: as HasFooter
    QTest::addColumn<float>("rows");
    // The footer is off and its height -30: with it there is 30 more room.
    QTest::newRow("header, no footer") << 3290.0 << true << 0 << 8.0f;
    QTest::newRow("header and the footer of -30") << 3290.0 << true << 1 << 9.0f;
    QTest::newRow("footer as HasFooter (off)") << 3290.0 << true << -1 << 8.0f;
    QTest::newRow("no header") << 3290.0 << false << 0 << 9.0f;
    QTest::newRow("no room at all") << 200.0 << true << 0 << 0.0f;
}

void tst_TableDrawing::calcNumRowsPerPage() {
    QFETCH(double, pageHeight);
    QFETCH(bool, withHeader);
    QFETCH(int, withFooter);
    QFETCH(float, rows);
    clsTablePrint t;
    setUp(t, 3, 2);
    Page page(QSizeF(16840, pageHeight));
    page.setCurrentY(3000); // plays no part
    const float n = withFooter < 0 ? t.CalcNumRowsPerPage(&page, withHeader)
                                   : t.CalcNumRowsPerPage(&page, withHeader, withFooter == 1);
    QCOMPARE(n, rows);
    QCOMPARE(page.Font(), kFont); // left at the last font measured
    QVERIFY(page.ops().isEmpty());
}

QTEST_MAIN(tst_TableDrawing)
#include "tst_TableDrawing.moc"
