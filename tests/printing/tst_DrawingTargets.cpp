// The drawing targets: units, state, text measuring and DrawText, recording and replay, and
// what a painter target puts on a page image, a high-resolution image and a PDF.
#include "TablePrintTestSupport.h"
#include "printing/core/PainterTarget.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>
#include <cmath>

using namespace tpt;

namespace {

// The bounding box of the dark pixels of an image; null when there are none.
QRect inkOf(const QImage& img, const QRect& within = {}) {
    const QRect area = within.isNull() ? img.rect() : within & img.rect();
    int l = INT_MAX, t = INT_MAX, r = -1, b = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

bool dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < 128;
}

QImage imageAt(QSize size, double dpi) {
    QImage img(size, QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

} // namespace

class tst_DrawingTargets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scale_data();
    void scale();
    void scaleModeAppliesToEveryPosition();
    void refusedValues_data();
    void refusedValues();
    void textSizes();
    void drawTextMeasuresAndDraws();
    void lineAndPrintMoveTheCurrentPoint();
    void recordsTheFontAsItWas();
    void replayDrawsTheSame();
    void pageImageBoxesMeetOnOnePixelLine();
    void textIsClippedAndAligned_data();
    void textIsClippedAndAligned();
    void fontsKeepTheirSizeOnEveryDevice();
    void picturesAreCutToTheirPart_data();
    void picturesAreCutToTheirPart();
    void threePageTableToPdf();
};

void tst_DrawingTargets::scale_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("expected");
    QTest::newRow("an inch in twips") << 1440.0 << 1 << 5 << false << 1.0;
    QTest::newRow("a pixel is 15 twips") << 15.0 << 1 << 3 << false << 1.0;
    QTest::newRow("2540 HIMETRIC is an inch") << 2540.0 << 8 << 1 << true << 1440.0;
    QTest::newRow("pixels to HIMETRIC") << 96.0 << 3 << 8 << true << 2540.0;
    QTest::newRow("a centimetre in mm") << 1.0 << 7 << 6 << false << 10.0;
    QTest::newRow("a point in twips") << 1.0 << 2 << 1 << true << 20.0;
    QTest::newRow("a character across") << 1.0 << 4 << 1 << false << 120.0;
    QTest::newRow("a character down") << 1.0 << 4 << 1 << true << 240.0;
}

void tst_DrawingTargets::scale() {
    QFETCH(double, value);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, vertical);
    QFETCH(double, expected);
    Page page;
    const double got = vertical ? page.ScaleY(value, from, to) : page.ScaleX(value, from, to);
    QVERIFY2(std::fabs(got - expected) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
}

void tst_DrawingTargets::scaleModeAppliesToEveryPosition() {
    Page page;
    QCOMPARE(page.ScaleMode(), 1);
    QCOMPARE(page.ScaleWidth(), 16840.0);
    QCOMPARE(page.ScaleHeight(), 11907.0);
    page.setScaleMode(3);
    QCOMPARE(page.ScaleHeight(), 11907.0 / 15);
    page.setCurrentY(10);
    page.Line(1, 2, 3, 4, true);
    page.setScaleMode(1);
    QCOMPARE(page.CurrentX(), 45.0);
    QCOMPARE(page.CurrentY(), 60.0);
    QCOMPARE(describe(page.ops().at(0)), QStringLiteral("box 15,30 45,60 w1"));
}

void tst_DrawingTargets::refusedValues_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("number");
    QTest::newRow("scale mode 0") << 0 << 380;
    QTest::newRow("scale mode 9") << 1 << 380;
    QTest::newRow("line width 0") << 2 << 380;
    QTest::newRow("fill style 8") << 3 << 380;
    QTest::newRow("no font") << 4 << 91;
    QTest::newRow("no picture") << 5 << 91;
    QTest::newRow("a position that is not a number") << 6 << 6;
    QTest::newRow("an infinite line") << 7 << 6;
    QTest::newRow("converting from an unknown unit") << 8 << 5;
    QTest::newRow("a font size of 0") << 9 << 380;
}

// Nothing that is refused changes the target or reaches the page.
void tst_DrawingTargets::refusedValues() {
    QFETCH(int, which);
    QFETCH(int, number);
    Page page;
    const FontRef own = page.Font();
    const std::function<void()> actions[] = {
        [&] { page.setScaleMode(0); },           [&] { page.setScaleMode(9); },
        [&] { page.setDrawWidth(0); },           [&] { page.setFillStyle(8); },
        [&] { page.setFont(nullptr); },          [&] { page.PaintPicture(nullptr, 0, 0); },
        [&] { page.setCurrentX(std::nan("")); }, [&] { page.Line(0, 0, HUGE_VAL, 1); },
        [&] { page.ScaleX(1, 0, 1); },           [&] { page.Font()->setSize(0); },
    };
    QCOMPARE(errorOf(actions[which]), number);
    QCOMPARE(page.ScaleMode(), 1);
    QCOMPARE(page.DrawWidth(), 1);
    QCOMPARE(page.FillStyle(), 1);
    QCOMPARE(page.Font(), own);
    QCOMPARE(page.Font()->Size(), 8.0);
    QCOMPARE(page.CurrentX(), 0.0);
    QVERIFY(page.ops().isEmpty());
}

void tst_DrawingTargets::textSizes() {
    Page page;
    page.setFont(makeFont("Arial", 10));
    QCOMPARE(page.TextHeight("x"), 300.0);
    QCOMPARE(page.TextHeight(""), 300.0); // one empty line
    QCOMPARE(page.TextHeight("a\r\nb\rc\nd"), 1200.0);
    QCOMPARE(page.TextWidth("abcd\nab"), 4 * 5 * 15.0);
    page.Font()->setBold(true); // seen through the shared font
    QCOMPARE(page.TextWidth("abcd"), 4 * 6.25 * 15.0);
    page.setScaleMode(3);
    QCOMPARE(page.TextHeight("x\ny"), 40.0);
}

void tst_DrawingTargets::drawTextMeasuresAndDraws() {
    Page page;
    page.setFont(makeFont("Arial", 10));
    QCOMPARE(page.DrawText(TextRect{}, "one\ntwo", DT_CALCRECT | DT_NOPREFIX), 40);
    QVERIFY(page.ops().isEmpty());
    QCOMPARE(page.DrawText(TextRect{1, 2, 30, 40}, "&File && more", DT_RIGHT), 20);
    QCOMPARE(page.DrawText(TextRect{1, 2, 30, 40}, "R&D", DT_NOPREFIX | DT_CENTER), 20);
    QCOMPARE(texts(page), (QStringList{"File & more@1,2,30,40 0x2", "R&D@1,2,30,40 0x801"}));
}

void tst_DrawingTargets::lineAndPrintMoveTheCurrentPoint() {
    Page page;
    page.setFont(makeFont("Arial", 10));
    page.setDrawWidth(3);
    page.Line(100, 200, 400, 500);
    QCOMPARE(page.CurrentX(), 400.0);
    QCOMPARE(page.CurrentY(), 500.0);
    page.setCurrentX(567);
    page.setCurrentY(1134);
    page.Print("Name: \nsecond line");
    QCOMPARE(page.CurrentX(), 0.0);
    QCOMPARE(page.CurrentY(), 1134.0 + 600);
    QCOMPARE(page.ops().size(), 2);
    QCOMPARE(describe(page.ops()[0]), QStringLiteral("line 100,200 400,500 w3"));
    QCOMPARE(describe(page.ops()[1]),
             QStringLiteral("print 567,1134 Arial 10 'Name: \nsecond line'"));
}

// A font made bold after a text was drawn does not change that text.
void tst_DrawingTargets::recordsTheFontAsItWas() {
    Page page;
    const FontRef f = makeFont("Arial", 11);
    page.setFont(f);
    page.Print("label");
    f->setBold(true);
    page.Print("value");
    const auto* first = std::get_if<PrintOp>(&page.ops().at(0));
    const auto* second = std::get_if<PrintOp>(&page.ops().at(1));
    QVERIFY(first && second);
    QVERIFY(!first->font.Bold());
    QVERIFY(second->font.Bold());
}

// A recording replayed onto another target draws the same operations, and onto a page image
// the same pixels as drawing there directly.
void tst_DrawingTargets::replayDrawsTheSame() {
    const auto drawSome = [](DrawingTarget& t) {
        t.setFont(makeFont("DejaVu Sans", 12));
        t.setDrawWidth(2);
        t.Line(150, 150, 3000, 1500, true);
        t.DrawText(TextRect{12, 12, 190, 90}, "Replay\nme", DT_CENTER | DT_NOPREFIX);
        t.setCurrentX(300);
        t.setCurrentY(1800);
        t.Print("printed");
        t.PaintPicture(makeVector(QSizeF(600, 300),
                                  [](QPainter& p) { p.fillRect(0, 0, 600, 300, Qt::black); }),
                       3300, 300);
    };
    RecordingTarget rec;
    drawSome(rec);
    RecordingTarget copy;
    rec.replay(copy);
    QStringList a, b;
    for (const DrawOp& op : rec.ops())
        a << describe(op);
    for (const DrawOp& op : copy.ops())
        b << describe(op);
    QCOMPARE(b, a);
    QCOMPARE(copy.CurrentY(), 0.0); // replay leaves the state alone

    QImage direct = makePageImage(QSizeF(4500, 2700));
    QImage replayed = direct.copy();
    {
        QPainter p(&direct);
        PainterTarget t(p);
        drawSome(t);
    }
    {
        QPainter p(&replayed);
        rec.replay(p);
    }
    QVERIFY(!inkOf(direct).isNull());
    QCOMPARE(replayed, direct);
}

// Boxes drawn in pixels include both corners, so neighbouring cells share their border.
void tst_DrawingTargets::pageImageBoxesMeetOnOnePixelLine() {
    QImage img = makePageImage(a4LandscapeTwips());
    QCOMPARE(img.size(), QSize(1123, 794));
    {
        QPainter p(&img);
        PainterTarget t(p);
        QCOMPARE(t.ScaleHeight(), 794 * 15.0);
        t.setScaleMode(3);
        t.Line(40, 100, 140, 122, true);
        t.Line(140, 100, 240, 122, true);
    }
    QVERIFY(dark(img, 40, 100) && dark(img, 140, 122) && dark(img, 240, 122));
    QVERIFY(dark(img, 90, 100) && dark(img, 140, 111));
    QVERIFY(!dark(img, 139, 111) && !dark(img, 141, 111) && !dark(img, 90, 101));
    QVERIFY(!dark(img, 39, 100) && !dark(img, 241, 111) && !dark(img, 90, 123));
}

void tst_DrawingTargets::textIsClippedAndAligned_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::newRow("too wide, clipped") << "WWWWWWWWWWWWWWWWWWWW" << int(DT_NOPREFIX);
    QTest::newRow("centred") << "ab" << int(DT_CENTER);
    QTest::newRow("right") << "ab" << int(DT_RIGHT);
    QTest::newRow("two lines, the second clipped") << "ab\nab\nab" << int(DT_LEFT);
}

void tst_DrawingTargets::textIsClippedAndAligned() {
    QFETCH(QString, text);
    QFETCH(int, flags);
    const TextRect r{50, 20, 150, 50};
    QImage img = makePageImage(QSizeF(3000, 1500));
    {
        QPainter p(&img);
        PainterTarget t(p);
        t.setFont(makeFont("DejaVu Sans", 14));
        t.DrawText(r, text, flags);
    }
    const QRect inside(r.left, r.top, r.right - r.left, r.bottom - r.top);
    const QRect ink = inkOf(img);
    QVERIFY(!ink.isNull());
    QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                  .arg(ink.x())
                                                  .arg(ink.y())
                                                  .arg(ink.width())
                                                  .arg(ink.height())));
    const int leftGap = ink.left() - r.left, rightGap = r.right - 1 - ink.right();
    if (flags & DT_CENTER)
        QVERIFY(std::abs(leftGap - rightGap) <= 2);
    else if (flags & DT_RIGHT)
        QVERIFY(rightGap <= 3 && leftGap > 40);
    else
        QVERIFY(leftGap <= 3);
}

// A 40-point text has the same size on paper on a 96-dpi page and on a 288-dpi device: three
// times as many device pixels, not nine.
void tst_DrawingTargets::fontsKeepTheirSizeOnEveryDevice() {
    QRect inks[2];
    const double dpis[2] = {96, 288};
    for (int i = 0; i < 2; ++i) {
        const double k = dpis[i] / 96;
        QImage img = imageAt(QSize(int(300 * k), int(100 * k)), dpis[i]);
        {
            QPainter p(&img);
            PainterTarget t(p);
            t.setFont(makeFont("DejaVu Sans", 40));
            t.setCurrentX(150);
            t.setCurrentY(150);
            t.Print("HH");
            QCOMPARE(t.ScaleWidth(), 300 * 15.0);
        }
        inks[i] = inkOf(img);
        QVERIFY(!inks[i].isNull());
    }
    const double ratioH = double(inks[1].height()) / inks[0].height();
    const double ratioW = double(inks[1].width()) / inks[0].width();
    QVERIFY2(std::fabs(ratioH - 3) < 0.15 && std::fabs(ratioW - 3) < 0.15,
             qPrintable(QStringLiteral("%1 %2").arg(ratioH).arg(ratioW)));
    QVERIFY(std::abs(inks[1].left() - 3 * inks[0].left()) <= 4);
}

void tst_DrawingTargets::picturesAreCutToTheirPart_data() {
    QTest::addColumn<bool>("vector");
    QTest::newRow("bitmap") << false;
    QTest::newRow("vector drawing") << true;
}

// A 100 x 100 px picture painted at (100, 100) px with a part of 50 x 30 px.
void tst_DrawingTargets::picturesAreCutToTheirPart() {
    QFETCH(bool, vector);
    PictureRef pic;
    if (vector) {
        pic = makeVector(QSizeF(1500, 1500), [](QPainter& p) {
            p.fillRect(QRectF(-500, -500, 3000, 3000), Qt::black);
        });
    } else {
        QImage bmp = imageAt(QSize(100, 100), 96);
        bmp.fill(Qt::black);
        pic = makeBitmap(bmp);
    }
    QVERIFY(std::fabs(pic->Width() - 2645.833) < 1); // 100 px at 96 dpi, in HIMETRIC
    for (double dpi : {96.0, 192.0}) {
        const double k = dpi / 96;
        QImage img = imageAt(QSize(int(300 * k), int(300 * k)), dpi);
        {
            QPainter p(&img);
            PainterTarget t(p);
            t.PaintPicture(pic, 1500, 1500, 750, 450);
        }
        QCOMPARE(inkOf(img), QRect(int(100 * k), int(100 * k), int(50 * k), int(30 * k)));
    }
}

// Three pages of a table with merged cells, through a PDF writer at 1200 dpi. The file is kept
// in the test's data folder to be looked at.
void tst_DrawingTargets::threePageTableToPdf() {
    const QString path = QDir(qEnvironmentVariable("TOLVASTER_HOME", QDir::tempPath()))
                             .filePath(QStringLiteral("tableprint.pdf"));
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    PainterTarget target(painter);
    QVERIFY(std::fabs(target.ScaleWidth() - 16838) < 20);

    clsTablePrint t;
    t.setCellXOffset(30);
    t.setCellYOffset(15);
    t.setHeaderRows(2);
    t.setCols(9);
    t.setRows(80);
    t.setHasFooter(false);
    t.setRows(80);
    const FontRef font = makeFont("Arial", 9);
    const FontRef bold = copyFont(font);
    bold->setBold(true);
    t.setFontMatrix(-1, -1, font);
    t.setHeaderFont(-1, -1, bold);
    t.setHeaderLineThickness(2);
    t.setMarginTop(1701);
    t.setMarginLeft(567);
    t.setMarginBottom(567);
    t.PrintHeaderOnEveryPage = true;
    t.CenterMergedHeader = true;
    const QStringList top{"Section", "Part",   "Code",  "Diameter", "Diameter",
                          "Height",  "Radius", "Angle", "Volume"};
    const QStringList below{"Section", "Part",   "Code",  "1",  "2",
                            "Height",  "Radius", "Angle", "mm3"};
    const double widths[] = {900, 705, 720, 1230, 1245, 885, 930, 975, 1140};
    for (int c = 0; c < 9; ++c) {
        t.setHeaderText(0, c, top[c]);
        t.setHeaderText(1, c, below[c]);
        t.setMergeHeaderCol(c, true);
        t.setColWidth(c, widths[c]);
        t.setColAlignment(c, c < 3 ? 0 : 2);
    }
    t.setMergeHeaderRow(0, true);
    t.setMergeCol(0, true);
    for (int r = 0; r < 80; ++r) {
        t.setTextMatrix(r, 0, QString::number(r / 4 + 1));
        t.setTextMatrix(r, 1, QString::number(r % 4 + 1));
        t.setTextMatrix(r, 2, QString(QChar(u"BCDEGHLN"[r % 8])));
        t.setTextMatrix(r, 3, QString::number(10 + r * 0.25));
        t.setTextMatrix(r, 4, r % 5 ? QString::number(20.5 + r) : QString());
        t.setTextMatrix(r, 5, QString::number(12.125 * (r + 1)));
        t.setTextMatrix(r, 6, QStringLiteral("Tom & Jerry clipped here"));
        t.setTextMatrix(r, 7, QString::number(r % 90));
        t.setTextMatrix(r, 8, QString::number(1858.5 * (r + 1), 'g', 10));
    }
    t.setMergeRow(6, true);
    t.setTextMatrix(6, -1, QStringLiteral("one cell across the row"));
    t.setPictureMatrix(9, 2, makeVector(QSizeF(600, 200), [](QPainter& p) {
                           p.setPen(QPen(Qt::black, 20));
                           p.drawEllipse(QRectF(10, 10, 580, 180));
                       }));
    t.setTextMatrix(9, 2, QString());

    int pages = 1;
    t.addNewPageListener([&](DrawingTarget*& out, bool& topSet, bool&, long) {
        writer.newPage();
        ++pages;
        out->setCurrentY(1701);
        topSet = true;
    });
    target.setCurrentY(1701);
    DrawingTarget* out = &target;
    t.DrawTable(out);
    target.setFont(makeFont("Arial", 11, true));
    target.setCurrentX(567);
    target.setCurrentY(1134);
    target.Print(QStringLiteral("Three pages, %1 rows").arg(t.Rows()));
    painter.end();
    QCOMPARE(pages, 3);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                 bytes.count("/Type /Page/") + bytes.count("/Type /Page "),
             qsizetype(3));
    qInfo("PDF written to %s", qPrintable(path));
}

QTEST_MAIN(tst_DrawingTargets)
#include "tst_DrawingTargets.moc"
