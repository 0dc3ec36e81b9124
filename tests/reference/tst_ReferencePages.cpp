// The reference pages' texts and the printed sheet of a page.
#include "printing/core/RecordingTarget.h"
#include "printing/core/TextMetrics.h"
#include "reference/core/DesignGuidelines.h"
#include "reference/core/ReferencePages.h"
#include "reference/core/ReferenceSheet.h"

#include <QFile>
#include <QtTest>

using namespace reference;

class tst_ReferencePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageTable_data();
    void pageTable();
    void drawingsExist();
    void guidelines();
    void captions_data();
    void captions();
    void wrapping();
    void sheetOfDieCasePage();
};

void tst_ReferencePages::pageTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QStringList>("keyTexts"); // head + text of entries, or label texts
    QTest::newRow("die cases")
        << "frmDieCaseAndInsertRatio"
        << "Die Case and Insert Ratios For Cold Forming"
        << "Die Case and Insert Ratios For Cold Formimg " << QSizeF(14625, 8490)
        << QStringList{
               "Design Guidelines:", "For Die with multiple bore - D1 should be taken as follows -",
               "Note - To calculate D2 && D3 and interference between die "
               "and cases for given D1 && D4 use ",
               "'Single Case Die' and 'Double Case Die' Program"};
    QTest::newRow("basic") << "frmBasicInsertTechniques"
                           << "Basic Insert Techniques"
                           << "Basic Insert Techniques" << QSizeF(5625, 10770)
                           << QStringList{"   STRAIGHT INSERT DESIGN                   TAPER "
                                          "INSERT DESIGN"};
    QTest::newRow("single straight")
        << "frmSingleStraightInsert"
        << "Single Straight Insert"
        << "Single Straight Insert" << QSizeF(13755, 7920)
        << QStringList{"L = |Length of suit part being made.",
                       "Note:|When L/D1 become less than 1 the possibility of inset comming out of "
                       "diecase comming out of die case, under working load, increases and "
                       "trapered O.D. insert should be considered."};
    QTest::newRow("multiple straight")
        << "frmMultipleStraightInsert"
        << "Multiple Straight Insert - Transverse Division"
        << "Multiple Straight Insert - Transverse Division" << QSizeF(15015, 10170)
        << QStringList{"D2 = |D1 - 0.025 mm TO 0.12 mm",
                       "Note:|Relation between diameters D1,D2,D3 & D4 depend on total amount of "
                       "calculated press fit, amount of work being done in each insert, I.D. "
                       "geometry, total number of insert involved, material of each insert.",
                       "Note:|When L/D1 become less than 1, the possibility of the insert comming "
                       "out of die case,under working load increases and in such case trapered "
                       "O.D. insert should be considered. Refer \"design parameters for multiple "
                       "tapered insert - transverse division\""};
    QTest::newRow("multiple tapered")
        << "frmMultipleTaperedInsert"
        << "Multiple Tapered Insert - Transverse Division"
        << "Multiple Tapered Insert - Transverse Division" << QSizeF(14490, 8610)
        << QStringList{"|For press fit, interference amount can be added either to insert or "
                       "diecase.",
                       "D4 = |D3 + 2 (Tan A\u00B0x L2 )"};
    QTest::newRow("two piece") << "frmtwopieceinsert"
                               << "Multiple Insert - Longitudinal Division"
                               << "Multiple Insert - Longitudinal Division" << QSizeF(14100, 8685)
                               << QStringList{"D2 = |Determined by part to be formed.",
                                              "D3 = |D1 + 2 ( Tan A\u00B0 x L1 )"};
    QTest::newRow("venting") << "frmVenting"
                             << "Venting Of Cold Forming Tool"
                             << "Venting Of Cold Forming Tool" << QSizeF(14985, 8580)
                             << QStringList{"|Venting for air and oil is one of most important "
                                            "features of sound tool design. The absence of vents "
                                            "can have a tremendously negative effect on shape of "
                                            "the part coming from die cavity and overall life of "
                                            "tooling."};
}

void tst_ReferencePages::pageTable() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QSizeF, client);
    QFETCH(QStringList, keyTexts);
    const ReferencePage* page = referencePage(name);
    QVERIFY(page);
    QCOMPARE(page->caption, caption);
    QCOMPARE(page->title, title);
    QCOMPARE(page->client, client);
    QStringList texts;
    for (const ParameterEntry& entry : page->parameters)
        texts << entry.head + QLatin1Char('|') + entry.text;
    for (const PageLabel& label : page->labels)
        texts << label.text;
    for (const QString& key : keyTexts)
        QVERIFY2(texts.contains(key), qPrintable(key));
    // Everything the page shows lies inside its client area.
    const QRectF area(QPointF(0, 0), client);
    QVERIFY(area.contains(page->titleFrame));
    QVERIFY(area.contains(page->buttons));
    for (const PagePicture& picture : page->pictures)
        QVERIFY2(area.contains(picture.place.adjusted(-15, -15, 15, 15)), qPrintable(picture.name));
    for (const PageLabel& label : page->labels)
        QVERIFY2(area.contains(label.place), qPrintable(label.name));
}

void tst_ReferencePages::drawingsExist() {
    QCOMPARE(referencePages().size(), 7);
    for (const ReferencePage& page : referencePages()) {
        for (const PagePicture& picture : page.pictures) {
            QVERIFY2(QFile::exists(picture.path), qPrintable(picture.path));
            QVERIFY(picture.path.contains(page.name));
        }
    }
    const ReferencePage* dieCase = referencePage(QStringLiteral("frmDieCaseAndInsertRatio"));
    QCOMPARE(dieCase->fixedTop, 50.0);
    // The cased dies are stretched from 400 x 220 pixels to 5940 x 2880 twips.
    QCOMPARE(dieCase->pictures[0].pixels, QSizeF(400, 220));
    QCOMPARE(dieCase->pictures[0].place.size(), QSizeF(5940, 2880));
    QCOMPARE(dieCase->pictures[1].place.size(), QSizeF(849 * 15, 210 * 15));
    QCOMPARE(dieCase->pictures[1].captions.size(), 5);
    const QStringList rules = {QStringLiteral("D1 = B"), QStringLiteral("D1 = A"),
                               QStringLiteral("D1 = (2 x A + B) / 3"), QStringLiteral("D1 = A"),
                               QStringLiteral("D1 = 0.8 x A")};
    for (int i = 0; i < rules.size(); ++i)
        QVERIFY(dieCase->pictures[1].captions[i].text.contains(rules[i]));
}

void tst_ReferencePages::guidelines() {
    const DesignGuidelines& table = designGuidelines();
    QCOMPARE(table.header,
             (QStringList{"Internal Pressure\nN/Sq.mm", "Number of Die Cases\nRequired",
                          "D4 \u00F7 D1\nApprox.", "Diameters D2 && D3\nApprox. Given by"}));
    QCOMPARE(table.rows.size(), 3);
    QCOMPARE(table.rows[0], (QStringList{"up to  1000", "None", "4  to  5", ""}));
    QCOMPARE(table.rows[1], (QStringList{"1000  to  1600", "One", "4  to  6",
                                         "D2 = 0.9 * (D4*D1)     to D2 = (D4*D1)"}));
    QCOMPARE(table.rows[2],
             (QStringList{"1600  to  2000", "Two", "4  to  6",
                          "D1 : D2 : D3 : D4 = 1 : 1.6 to 1.8 : 2.5 to 3.2 : 4 to 6"}));
    // The raised halves follow each closing bracket of that cell.
    const QString cell = table.rows[table.raisedRow][table.raisedColumn];
    const auto chars = [](const QString& s) { return double(s.size()); };
    QCOMPARE(bracketEnds(cell, chars), (QVector<double>{18, 38}));
    QCOMPARE(cell.mid(17, 1), QStringLiteral(")"));
}

void tst_ReferencePages::captions_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("doubled") << "Diameters D2 && D3"
                             << "Diameters D2 & D3";
    QTest::newRow("access key") << "E&xit"
                                << "Exit";
    QTest::newRow("plain") << "Design Guidelines:"
                           << "Design Guidelines:";
    QTest::newRow("trailing") << "a&"
                              << "a";
}

void tst_ReferencePages::captions() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(shownCaption(stored), shown);
}

void tst_ReferencePages::wrapping() {
    const auto chars = [](const QString& s) { return double(s.size()); };
    QCOMPARE(wrapLines("one two three four", 9, chars), (QStringList{"one two", "three", "four"}));
    QCOMPARE(wrapLines("unbreakableword x", 5, chars), (QStringList{"unbreakableword", "x"}));
    QCOMPARE(wrapLines("", 5, chars), QStringList{""});
}

void tst_ReferencePages::sheetOfDieCasePage() {
    const ReferencePage* page = referencePage(QStringLiteral("frmDieCaseAndInsertRatio"));
    printing::RecordingTarget target;
    drawReferenceSheet(*page, target);
    QStringList texts;
    int pictures = 0;
    QVector<printing::TextOp> halves;
    printing::TextOp formula;
    for (const printing::DrawOp& op : target.ops()) {
        if (const auto* text = std::get_if<printing::TextOp>(&op)) {
            texts << text->text;
            if (text->text == kRaisedHalf)
                halves << *text;
            if (text->text.startsWith(QStringLiteral("D2 = 0.9")))
                formula = *text;
        }
        if (const auto* picture = std::get_if<printing::PictureOp>(&op)) {
            ++pictures;
            QVERIFY(picture->at.x() >= 0 && picture->at.y() >= 0);
            QVERIFY(picture->at.x() + picture->sourceTwips.width() <= target.ScaleWidth());
            QVERIFY(picture->at.y() + picture->sourceTwips.height() <= target.ScaleHeight());
        }
    }
    QCOMPARE(pictures, 2);
    // Every text of the guidelines table fits between its column lines.
    const DesignGuidelines& table = designGuidelines();
    QStringList tableTexts;
    for (const QString& head : table.header)
        tableTexts << shownCaption(head);
    for (const QStringList& row : table.rows)
        for (const QString& cell : row)
            if (!cell.isEmpty())
                tableTexts << shownCaption(cell);
    const auto metrics = printing::TextMetrics::standard();
    int fitted = 0;
    for (const printing::DrawOp& op : target.ops()) {
        const auto* text = std::get_if<printing::TextOp>(&op);
        if (!text || !tableTexts.contains(text->text))
            continue;
        ++fitted;
        for (const QString& line : text->text.split(QLatin1Char('\n')))
            QVERIFY2(metrics->width(text->font, line) + 2 <= text->rect.right - text->rect.left,
                     qPrintable(line));
    }
    QCOMPARE(fitted, tableTexts.size());
    for (const QString& expected :
         {QStringLiteral("Die Case and Insert Ratios For Cold Formimg"),
          QStringLiteral("Design Guidelines:"),
          QStringLiteral("Note - To calculate D2 & D3 and interference between die and cases for "
                         "given D1 & D4 use "),
          QStringLiteral("Diameters D2 & D3\nApprox. Given by"), QStringLiteral("None")})
        QVERIFY2(texts.contains(expected), qPrintable(expected));
    // Two raised halves, not smaller than the line and set above it, after the brackets.
    QCOMPARE(halves.size(), 2);
    for (const printing::TextOp& half : halves) {
        QVERIFY(half.rect.top < formula.rect.top);
        QVERIFY(half.font.Size() >= formula.font.Size());
        QVERIFY(half.rect.left > formula.rect.left && half.rect.left < formula.rect.right);
    }
    QVERIFY(halves[0].rect.left < halves[1].rect.left);
}

QTEST_MAIN(tst_ReferencePages)
#include "tst_ReferencePages.moc"
