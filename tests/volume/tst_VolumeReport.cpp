// The volume report: title line, sections table, totals table and drawing, on one page and
// continued over several.
#include "TablePrintTestSupport.h"
#include "volume/core/VolumeReport.h"
#include "volume/core/VolumeSheet.h"

#include <QtTest>
#include <deque>
#include <memory>

using namespace tpt;
using volume::ShapeRow;

namespace {

const double kGridWidths[9] = {900, 705, 720, 1230, 1245, 885, 930, 975, 1140};

// A row as the grid shows it where its numbers fit their cells: in the general format.
volume::ReportRow row(qint64 section, const QString& part, const QString& code, double d1,
                      double height, double volume) {
    ShapeRow r;
    r.section_no = section;
    r.cavity = part;
    r.code = code;
    r.d1 = d1;
    r.height = height;
    r.volume = volume;
    QStringList shown;
    for (int c = 0; c < volume::kColumnCount; ++c)
        shown << volume::VolumeSheet::cellText(r, volume::Column(c));
    return {r, shown};
}

volume::VolumeReportInput sampleInput() {
    volume::VolumeReportInput in;
    in.productName = QStringLiteral("O'Neil M8");
    in.stations = QStringLiteral("4");
    in.equalizingStation = 2;
    in.wireDia = 7.3f;
    in.rows = {row(2, QStringLiteral("A"), QStringLiteral("C"), 12, 5, 565.71),
               row(1, QStringLiteral("b"), QStringLiteral("C"), 8, 20, 1005.71),
               row(1, QStringLiteral("A+"), QStringLiteral("C"), 4, 3, -37.71)};
    const QStringList captions = {"Section", "Part",   "Code",  "Diameter 1", "Diameter 2",
                                  "Height",  "Radius", "Angle", "Volume"};
    for (int c = 0; c < 9; ++c)
        in.gridColumns.append({captions[c], kGridWidths[c]});
    in.gridFont = makeFont(QStringLiteral("Arial"), 8);
    in.totalsColumns = {
        {"Section", 850}, {"Volume", 1130}, {"Weight", 1130}, {"CutOff Length", 1375}};
    in.totalsRows = {{"1", "968", "7.6", "23.1"},
                     {"2", "565.71", "4.4", "13.5"},
                     {"Total", "1533.71", "12", "36.6"}};
    in.totalsFont = makeFont(QStringLiteral("Arial"), 8);
    in.profile = makeVector(QSizeF(5145, 7740), [](QPainter&) {});
    return in;
}

// Pages handed out by the report, kept alive for the checks.
struct Pages {
    std::deque<std::unique_ptr<Page>> all;
    Pages() { all.push_back(std::make_unique<Page>()); }
    Page& first() { return *all.front(); }
    std::function<DrawingTarget&()> adder() {
        return [this]() -> DrawingTarget& {
            all.push_back(std::make_unique<Page>());
            return *all.back();
        };
    }
};

// Column 0 of the body texts of a page: every text drawn whose box starts at the left margin.
QStringList printed(const RecordingTarget& page) {
    QStringList out;
    for (const DrawOp& op : page.ops())
        if (const auto* p = std::get_if<PrintOp>(&op))
            out << QStringLiteral("%1@%2,%3%4")
                       .arg(p->text)
                       .arg(p->at.x())
                       .arg(p->at.y())
                       .arg(p->font.Bold() ? QStringLiteral(" bold") : QString());
    return out;
}

double topmostTextTwips(const RecordingTarget& page) {
    double top = 1e9;
    for (const DrawOp& op : page.ops())
        if (const auto* t = std::get_if<TextOp>(&op))
            top = std::min(top, t->rect.top * 15.0);
    return top;
}

} // namespace

class tst_VolumeReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onePage();
    void titleLine();
    void aLongTitleValueKeepsToItsColumn_data();
    void aLongTitleValueKeepsToItsColumn();
    void aTitleValueBeyondItsLinesEndsInAnEllipsis();
    void aNumberTooWideIsRoundedNotClipped();
    void longSheetContinuesOnFurtherPages();
    void totalsWithoutRows_data();
    void totalsWithoutRows();
};

void tst_VolumeReport::onePage() {
    Pages pages;
    volume::Print_Product(sampleInput(), pages.first(), pages.adder());
    QCOMPARE(pages.all.size(), size_t(1));
    const QStringList texts = textsOnly(pages.first());

    // Header, then the body column by column, rows sorted by section and part; Null cells empty.
    QCOMPARE(texts.mid(0, 9), QStringList({"Section", "Part", "Code", "Diameter 1", "Diameter 2",
                                           "Height", "Radius", "Angle", "Volume"}));
    QCOMPARE(texts.mid(9, 3), QStringList({"1", "1", "2"}));
    QCOMPARE(texts.mid(12, 3), QStringList({"A+", "b", "A"})); // "A+" < "b" as text
    QCOMPARE(texts.mid(21, 3), QStringList({"", "", ""}));     // Diameter 2 is Null everywhere
    QCOMPARE(texts.mid(33, 3), QStringList({"-37.71", "1005.71", "565.71"}));

    // The totals table, its "Total" row as the footer only.
    QCOMPARE(texts.mid(36, 4), QStringList({"Section", "Volume", "Weight", "CutOff Length"}));
    QCOMPARE(texts.mid(40), QStringList({"1", "2", "968", "565.71", "7.6", "4.4", "23.1", "13.5",
                                         "Total", "1533.71", "12", "36.6"}));

    // The sections table starts at 1701; the totals table 1134 below its last row.
    const QStringList allBoxes = boxes(pages.first());
    QVERIFY2(allBoxes.first().startsWith(QStringLiteral("38,113-")), qPrintable(allBoxes.first()));
    double sectionsBottom = 0, totalsTop = 1e9;
    for (const DrawOp& op : pages.first().ops())
        if (const auto* t = std::get_if<TextOp>(&op)) {
            if (t->text == QStringLiteral("565.71") && sectionsBottom == 0)
                sectionsBottom = t->rect.bottom * 15.0;
            if (t->text == QStringLiteral("CutOff Length"))
                totalsTop = t->rect.top * 15.0;
        }
    QVERIFY(totalsTop >= sectionsBottom + 1134 - 15);
    QVERIFY(totalsTop <= sectionsBottom + 1134 + 45);

    // The drawing sits 567 right of the sections table's last box (620 px: the margin and the
    // columns each rounded to whole pixels), level with the table's top.
    QCOMPARE(picturesPainted(pages.first()), QStringList{QStringLiteral("9867,1701 5145x7740")});
}

void tst_VolumeReport::titleLine() {
    Pages pages;
    volume::Print_Product(sampleInput(), pages.first(), pages.adder());
    // FixedMetrics: 11 pt is 5.5 px (82.5 twips) a character, bold 6.875 px. The first label is
    // measured regular, the others bold, because the font is still bold from the value before.
    const double regular = 82.5, bold = 103.125;
    QCOMPARE(printed(pages.first()),
             QStringList({QStringLiteral("Name: @567,1134"),
                          QStringLiteral("O'Neil M8@%1,1134 bold").arg(567 + 6 * regular),
                          QStringLiteral("No. Of Stations: @3402,1134"),
                          QStringLiteral("4@%1,1134 bold").arg(3402 + 17 * bold),
                          QStringLiteral("Equalizing Stations: @6237,1134"),
                          QStringLiteral("2@%1,1134 bold").arg(6237 + 21 * bold),
                          QStringLiteral("Bar/Wire Diameter: @9639,1134"),
                          QStringLiteral("7.3@%1,1134 bold").arg(9639 + 19 * bold)}));
}

// The product name with the fonts of the printed page: each line of it ends clear of
// "No. Of Stations:" and above the tables, and the lines together give the whole name (or,
// past the lines there is room for, its beginning and an ellipsis).
void tst_VolumeReport::aLongTitleValueKeepsToItsColumn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << "O'Neil M8" << true;
    QTest::newRow("wider than its column") << "M8x30 SHCS ISO 4762" << true;
    QTest::newRow("one word wider than its column") << "M8x30SHCSISO4762zincflake" << true;
    QTest::newRow("beyond the lines left above the tables")
        << "M8x30 SHCS ISO 4762 DIN 912 8.8 zinc flake coated black, lot 2231-77, customer order "
           "4471"
        << false;
}

void tst_VolumeReport::aLongTitleValueKeepsToItsColumn() {
    QFETCH(QString, name);
    QFETCH(bool, whole);
    volume::VolumeReportInput in = sampleInput();
    in.productName = name;
    RecordingTarget page(a4LandscapeTwips(), printing::TextMetrics::standard());
    std::deque<std::unique_ptr<RecordingTarget>> more;
    volume::Print_Product(in, page, [&]() -> DrawingTarget& {
        more.push_back(std::make_unique<RecordingTarget>(a4LandscapeTwips(),
                                                         printing::TextMetrics::standard()));
        return *more.back();
    });
    const double columnEnd = volume::reportLayout::kTitleX[1] - volume::reportLayout::kTitleGap;
    QStringList lines;
    for (const DrawOp& op : page.ops()) {
        const auto* p = std::get_if<PrintOp>(&op);
        if (!p || !p->font.Bold() || p->at.x() >= volume::reportLayout::kTitleX[1])
            continue;
        const double right = p->at.x() + 15 * page.metrics().width(p->font, p->text);
        const double bottom = p->at.y() + 15 * page.metrics().lineHeight(p->font);
        QVERIFY2(right <= columnEnd, qPrintable(QStringLiteral("\"%1\" ends at %2, past %3")
                                                    .arg(p->text)
                                                    .arg(right)
                                                    .arg(columnEnd)));
        QVERIFY2(bottom <= volume::reportLayout::kTablesTop, qPrintable(p->text));
        lines << p->text;
    }
    QVERIFY(!lines.isEmpty());
    const QString shown = lines.join(QLatin1Char(' '));
    if (whole) {
        QCOMPARE(QString(shown).remove(QLatin1Char(' ')), QString(name).remove(QLatin1Char(' ')));
    } else {
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY2(name.startsWith(shown.chopped(1)), qPrintable(shown));
    }
}

// With fixed metrics (11 pt: a bold character of 103.125 twips, a line of 330) one line fits
// above the tables, and the name's column from 1062 to 3289 takes 21 characters.
void tst_VolumeReport::aTitleValueBeyondItsLinesEndsInAnEllipsis() {
    volume::VolumeReportInput in = sampleInput();
    in.productName = QStringLiteral("M8x30 SHCS ISO 4762 DIN 912");
    Pages pages;
    volume::Print_Product(in, pages.first(), pages.adder());
    const QStringList title = printed(pages.first()).mid(0, 3);
    QCOMPARE(title,
             QStringList({QStringLiteral("Name: @567,1134"),
                          QStringLiteral("M8x30 SHCS ISO 4762%1@1062,1134 bold").arg(QChar(0x2026)),
                          QStringLiteral("No. Of Stations: @3402,1134")}));
}

void tst_VolumeReport::aNumberTooWideIsRoundedNotClipped() {
    volume::VolumeReportInput in = sampleInput();
    in.rows = {row(1, QStringLiteral("A+"), QStringLiteral("C"), 4, 3, -600.0 / 7)};
    in.gridColumns[8].widthTwips = 600; // 8 characters of 60 twips fit beside the offsets
    in.totalsColumns[1].widthTwips = 600;
    in.totalsRows = {{"1", "866.438857142857", "6.8", "11"},
                     {"Total", "866.438857142857", "6.8", "11"}};
    Pages pages;
    volume::Print_Product(in, pages.first(), pages.adder());
    const QStringList texts = textsOnly(pages.first());
    QCOMPARE(texts[9 + 8], QStringLiteral("-85.7143"));
    QCOMPARE(texts[9 + 3], QStringLiteral("4")); // numbers that fit keep every digit
    // The totals list's texts: the body in the list's font, the footer in bold (wider).
    QCOMPARE(texts.mid(18 + 4),
             QStringList({"1", "866.4389", "6.8", "11", "Total", "866.439", "6.8", "11"}));
}

void tst_VolumeReport::longSheetContinuesOnFurtherPages() {
    volume::VolumeReportInput in = sampleInput();
    in.rows.clear();
    for (int i = 0; i < 120; ++i)
        in.rows.append(row(1 + i / 10, QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("C"), 10, 1, 78.57));
    in.totalsRows.clear();
    for (int s = 1; s <= 40; ++s)
        in.totalsRows.append(
            {QStringLiteral("S%1").arg(s, 2, 10, QLatin1Char('0')), "785.7", "6.2", "10"});
    in.totalsRows.append({"Total", "31428", "246.7", "400"});
    Pages pages;
    volume::Print_Product(in, pages.first(), pages.adder());
    QVERIFY(pages.all.size() >= 3);

    // Every row printed exactly once, in order; every page of rows repeats the header.
    QStringList parts;
    for (const auto& page : pages.all) {
        const QStringList texts = textsOnly(*page);
        const qsizetype before = parts.size();
        for (const QString& t : texts)
            if (t.startsWith(QLatin1Char('P')) && t[1].isDigit())
                parts << t;
        if (parts.size() > before)
            QCOMPARE(texts.count(QStringLiteral("Part")), 1);
        // Nothing on a continuation page above the tables' top, where page one has its title.
        if (page.get() != &pages.first())
            QVERIFY(topmostTextTwips(*page) >= 1701);
        QVERIFY(printed(*page).isEmpty() == (page.get() != &pages.first()));
    }
    QCOMPARE(parts.size(), 120);
    QCOMPARE(parts.first(), QStringLiteral("P000"));
    QCOMPARE(parts.last(), QStringLiteral("P119"));
    QCOMPARE(QSet<QString>(parts.begin(), parts.end()).size(), 120);

    // Rows keep clear of the paper's bottom edge.
    for (const auto& page : pages.all)
        for (const DrawOp& op : page->ops())
            if (const auto* t = std::get_if<TextOp>(&op))
                QVERIFY(t->rect.bottom * 15.0 <= 11907 - 567 + 15 ||
                        t->text == QStringLiteral("Total"));
    // The totals table follows, continued with its headings; each line once, "Total" last.
    QStringList totals;
    for (const auto& page : pages.all) {
        const QStringList texts = textsOnly(*page);
        const qsizetype lines = std::count_if(texts.begin(), texts.end(), [](const QString& t) {
            return t.size() == 3 && t.startsWith(QLatin1Char('S'));
        });
        if (lines > 0)
            QCOMPARE(texts.count(QStringLiteral("CutOff Length")), 1);
        for (const QString& t : texts)
            if (t.size() == 3 && t.startsWith(QLatin1Char('S')))
                totals << t;
    }
    QCOMPARE(totals.size(), 40);
    QCOMPARE(QSet<QString>(totals.begin(), totals.end()).size(), 40);
    QVERIFY(textsOnly(*pages.all.back()).contains(QStringLiteral("Total")));
}

void tst_VolumeReport::totalsWithoutRows_data() {
    QTest::addColumn<QList<QStringList>>("totals");
    QTest::addColumn<QStringList>("expectedTotalsTexts");
    QTest::newRow("empty list: no totals table") << QList<QStringList>() << QStringList();
    QTest::newRow("only the Total row: header and footer")
        << QList<QStringList>{{"Total", "0", "0", "0"}}
        << QStringList({"Section", "Volume", "Weight", "CutOff Length", "Total", "0", "0", "0"});
}

void tst_VolumeReport::totalsWithoutRows() {
    QFETCH(QList<QStringList>, totals);
    volume::VolumeReportInput in = sampleInput();
    in.rows.clear();
    in.totalsRows = totals;
    Pages pages;
    volume::Print_Product(in, pages.first(), pages.adder());
    const QStringList texts = textsOnly(pages.first());
    QTEST(texts.mid(9), "expectedTotalsTexts");
    QCOMPARE(printed(pages.first()).size(), 8);
    QCOMPARE(picturesPainted(pages.first()).size(), 1);
}

QTEST_MAIN(tst_VolumeReport)
#include "tst_VolumeReport.moc"
