#include "forms/core/CalculationSheet.h"
#include "printing/core/RecordingTarget.h"

#include "printing/core/Units.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace forms;
using printing::RecordingTarget;
using printing::TextOp;

namespace {

QList<TextOp> texts(const RecordingTarget& target) {
    QList<TextOp> found;
    for (const printing::DrawOp& op : target.ops())
        if (const auto* text = std::get_if<TextOp>(&op))
            found.append(*text);
    return found;
}

const TextOp* find(const QList<TextOp>& ops, const QString& text) {
    for (const TextOp& op : ops)
        if (op.text == text)
            return &op;
    return nullptr;
}

QList<printing::PictureOp> pictures(const RecordingTarget& target) {
    QList<printing::PictureOp> found;
    for (const printing::DrawOp& op : target.ops())
        if (const auto* picture = std::get_if<printing::PictureOp>(&op))
            found.append(*picture);
    return found;
}

CalculationSheet exampleSheet() {
    CalculationSheet sheet;
    sheet.title = QStringLiteral("Forging Load And Presure In Backward Extrusion (In Cup)");
    sheet.product = QStringLiteral("O'Neil & Sons");
    sheet.date = QStringLiteral("2024-05-17");
    sheet.materialLines = {QStringLiteral("Material: EX1"),
                           QStringLiteral("Flow curve: K = 745 N/Sq. mm, n = 0.2")};
    sheet.inputs = {{"Diameter / Across Flat", "D", "20", "mm"},
                    {"Diameter / Across Flat", "d", "12", "mm"},
                    {"Punch Movement", "h", "10", "mm"},
                    {"Blank type", "", "Round", ""}};
    sheet.results = {{"Extrusion Reduction Ratio", "", "36", "%"},
                     {"Extrusion Pin Pressure", "", "1901.95618", "N/Sq. mm"},
                     {"Extrusion (Machine) Load", "", "21.9347", "Tonnes"}};
    sheet.constants = {{"Friction coefficient", "", "0.1", ""},
                       {"Indentation factor", "", "3", ""}};
    sheet.drawingPath = QStringLiteral(":/drawings/BE.svg");
    return sheet;
}

// The page in the pixels of DrawText.
QRect pagePixels(const RecordingTarget& target) {
    return QRect(0, 0, int(target.ScaleWidth() / 15), int(target.ScaleHeight() / 15));
}

} // namespace

class CalculationSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPartIsOnThePage() {
        RecordingTarget target;
        const CalculationSheet sheet = exampleSheet();
        drawCalculationSheet(sheet, target);
        const QList<TextOp> ops = texts(target);

        const TextOp* title = find(ops, sheet.title);
        QVERIFY(title);
        QVERIFY(title->font.Bold());
        QVERIFY(find(ops, QStringLiteral("Product: O'Neil & Sons")));
        QVERIFY(find(ops, QStringLiteral("Date: 2024-05-17")));
        for (const QString& line : sheet.materialLines)
            QVERIFY2(find(ops, line), qPrintable(line));
        for (const QString& heading :
             QStringList{"Material", "Inputs", "Results", "Constants used"})
            QVERIFY2(find(ops, heading), qPrintable(heading));
        for (const auto& rows : {sheet.inputs, sheet.results, sheet.constants})
            for (const SheetRow& row : rows)
                for (const QString& part : {row.name, row.letter, row.value, row.unit})
                    if (!part.isEmpty())
                        QVERIFY2(find(ops, part), qPrintable(part));

        // "&" is printed as itself, and every text lies on the page.
        for (const TextOp& op : ops) {
            QVERIFY(op.flags & printing::DT_NOPREFIX);
            const QRect r(QPoint(op.rect.left, op.rect.top),
                          QPoint(op.rect.right - 1, op.rect.bottom - 1));
            QVERIFY2(pagePixels(target).contains(r), qPrintable(op.text));
        }

        // The drawing at its own size (400 px), in the right column below the head.
        const QList<printing::PictureOp> drawn = pictures(target);
        QCOMPARE(drawn.size(), 1);
        QVERIFY(drawn[0].at.x() > sheetLayout::kLeftColumnRight);
        QCOMPARE(printing::units::himetricToTwips(drawn[0].picture->Width()), 6000.0);
        QVERIFY(drawn[0].at.x() + 6000 <= target.ScaleWidth() - sheetLayout::kMargin + 1);
    }

    // Values line up on their right edge, rows follow each other downwards.
    void tableColumns() {
        RecordingTarget target;
        const CalculationSheet sheet = exampleSheet();
        drawCalculationSheet(sheet, target);
        const QList<TextOp> ops = texts(target);
        const TextOp* first = find(ops, QStringLiteral("36"));
        const TextOp* second = find(ops, QStringLiteral("1901.95618"));
        const TextOp* third = find(ops, QStringLiteral("21.9347"));
        QVERIFY(first && second && third);
        QVERIFY(first->flags & printing::DT_RIGHT);
        QCOMPARE(second->rect.right, first->rect.right);
        QVERIFY(first->rect.top < second->rect.top && second->rect.top < third->rect.top);
        QVERIFY(second->rect.top >= first->rect.bottom);
        // The results come below the inputs.
        QVERIFY(find(ops, QStringLiteral("Results"))->rect.top >
                find(ops, QStringLiteral("10"))->rect.top);
    }

    // A value wider than its cell is rounded to the digits that fit, in exponent form once its
    // whole part does not fit; a long letter widens its column; neither is cut.
    void cellsFitTheirTexts_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("drawnValue"); // a pattern
        QTest::newRow("fits unchanged") << "D"
                                        << "12.50"
                                        << "^12\\.50$";
        QTest::newRow("0.00 of a float's 1e28") << "C"
                                                << "10000000150474700000000000000.00"
                                                << "^1\\.0000000\\d*E\\+28$";
        QTest::newRow("general 1e30") << "E"
                                      << "1E+30"
                                      << "^1E\\+30$";
        QTest::newRow("a range of huge values")
            << "A"
            << "1000000000000000000000.00 to 2000000000000000000000.00"
            << "^1E\\+21 to 2E\\+21$";
        QTest::newRow("a long letter") << "H-C+D"
                                       << "27.50"
                                       << "^27\\.50$";
        QTest::newRow("a letter with a leading blank is lined up") << " B"
                                                                   << "3"
                                                                   << "^3$";
    }
    void cellsFitTheirTexts() {
        QFETCH(QString, letter);
        QFETCH(QString, value);
        QFETCH(QString, drawnValue);
        CalculationSheet sheet = exampleSheet();
        sheet.results.append({QStringLiteral("Height"), letter, value, QStringLiteral("mm")});
        RecordingTarget target;
        drawCalculationSheet(sheet, target);
        const QList<TextOp> ops = texts(target);
        const TextOp* name = find(ops, QStringLiteral("Height"));
        const TextOp* l = find(ops, letter.trimmed());
        QVERIFY(name && l);
        // The value is the right-aligned text on the row of the name.
        const TextOp* v = nullptr;
        for (const TextOp& op : ops)
            if (op.rect.top == name->rect.top && (op.flags & printing::DT_RIGHT))
                v = &op;
        QVERIFY(v);
        QVERIFY2(QRegularExpression(drawnValue).match(v->text).hasMatch(), qPrintable(v->text));
        for (const TextOp* op : {v, l}) {
            target.setFont(std::make_shared<printing::StdFont>(op->font));
            QVERIFY2(target.TextWidth(op->text) <= (op->rect.right - op->rect.left) * 15,
                     qPrintable(op->text));
        }
        // The letters of inputs and results stand in one column, left of the values.
        QCOMPARE(l->rect.left, find(ops, QStringLiteral("h"))->rect.left);
        QVERIFY(l->rect.right <= v->rect.left);
    }

    // A value in the general format prints with at most 7 significant digits and no trailing
    // zeros, however many digits its box shows; a value in a fixed format prints as computed,
    // unless its whole part alone has more digits than single precision carries.
    void valuesWithoutSinglePrecisionNoise_data() {
        QTest::addColumn<QString>("computed");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("printed");
        const bool general = false, fixed = true;
        QTest::newRow("a float's 39.84") << "39.8400000035763" << general << "39.84";
        QTest::newRow("a float's 27.75") << "27.75000270208" << general << "27.75";
        QTest::newRow("a float's 6.05") << "6.05000019073486" << general << "6.05";
        QTest::newRow("eleven digits") << "1584.34744835" << general << "1584.347";
        QTest::newRow("a float's 1E+29") << "1.00000001504747E+29" << general << "1E+29";
        QTest::newRow("rounded at the 7th digit") << "1901.95617675781" << general << "1901.956";
        QTest::newRow("a negative value") << "-0.333333343267441" << general << "-0.3333333";
        QTest::newRow("small") << "0.000123456791043" << general << "0.0001234568";
        QTest::newRow("tiny, in exponent form")
            << "1.23456789012345E-30" << general << "1.234568E-30";
        QTest::newRow("a whole number") << "36" << general << "36";
        QTest::newRow("typed with a trailing zero") << "12.50" << general << "12.50";
        QTest::newRow("a limit") << "<= 30.0000001192093" << general << "<= 30";
        QTest::newRow("a range") << "3.84000000357628 to 4.75" << general << "3.84 to 4.75";
        QTest::newRow("a dashed range") << "3.84000000357628-4.75" << general << "3.84-4.75";
        QTest::newRow("fixed 0.00 keeps its zeros") << "12.50" << fixed << "12.50";
        QTest::newRow("fixed 0.0000 of a float") << "0.1000" << fixed << "0.1000";
        QTest::newRow("fixed 0.0000 with 8 digits") << "1584.3474" << fixed << "1584.3474";
        QTest::newRow("fixed 0.00 of a float's 1e28")
            << "10000000150474700000000000000.00" << fixed << "1E+28";
        QTest::newRow("a fixed limit") << "<= 30.00" << fixed << "<= 30.00";
        QTest::newRow("a fixed range")
            << "1234.5678 to 2345.6789" << fixed << "1234.5678 to 2345.6789";
        QTest::newRow("text") << "Round" << general << "Round";
        QTest::newRow("empty") << "" << fixed << "";
    }
    void valuesWithoutSinglePrecisionNoise() {
        QFETCH(QString, computed);
        QFETCH(bool, fixed);
        QFETCH(QString, printed);
        QCOMPARE(sheetValue(computed, fixed), printed);
    }

    // A row of a name alone leads into the rows below it: it spans the table instead of
    // being cut at the letter column.
    void leadingLabelSpansTheTable() {
        CalculationSheet sheet = exampleSheet();
        const QString lead = QStringLiteral("For Blank (Cut-Off) Length less than Cutter length -");
        sheet.results.append({lead, {}, {}, {}});
        sheet.results.append({QStringLiteral("Depth of the stock-stopper slot"),
                              QStringLiteral("H"), QStringLiteral("4"), QStringLiteral("mm")});
        RecordingTarget target;
        drawCalculationSheet(sheet, target);
        const QList<TextOp> ops = texts(target);
        const TextOp* label = find(ops, lead);
        const TextOp* letter = find(ops, QStringLiteral("H"));
        QVERIFY(label && letter);
        target.setFont(std::make_shared<printing::StdFont>(label->font));
        QVERIFY(target.TextWidth(lead) <= (label->rect.right - label->rect.left) * 15);
        QVERIFY(label->rect.right > letter->rect.left);
        QVERIFY(label->rect.bottom <= letter->rect.top);
    }

    // A sheet of no product has no "Product:" line; its file name is its title alone.
    void sheetOfNoProduct() {
        CalculationSheet sheet = exampleSheet();
        QCOMPARE(sheetDocumentName(sheet),
                 QStringLiteral("O'Neil & Sons - Forging Load And Presure In Backward Extrusion "
                                "(In Cup)"));
        sheet.product.clear();
        RecordingTarget target;
        drawCalculationSheet(sheet, target);
        for (const TextOp& op : texts(target))
            QVERIFY2(!op.text.startsWith(QStringLiteral("Product:")), qPrintable(op.text));
        QVERIFY(find(texts(target), QStringLiteral("Date: 2024-05-17")));
        QCOMPARE(sheetDocumentName(sheet), sheet.title);
    }

    // A sheet with more rows than the page holds stays on its page; without a drawing the
    // constants move up into its place.
    // A drawing larger than the sheet's drawing box (the pages of the tooling reference are up
    // to 700 px wide) is scaled down to the box, keeping its shape, and stays on the page.
    void largeDrawingIsScaledIntoItsBox() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"500\" "
                   "viewBox=\"0 0 600 500\"><rect x=\"0\" y=\"0\" width=\"600\" "
                   "height=\"500\" fill=\"none\" stroke=\"black\"/></svg>");
        file.close();

        const printing::PictureRef picture = sheetDrawing(path);
        QVERIFY(picture);
        const double w = printing::units::himetricToTwips(picture->Width());
        const double h = printing::units::himetricToTwips(picture->Height());
        QCOMPARE(qRound(w), qRound(sheetLayout::kDrawingSize));
        QCOMPARE(qRound(h), qRound(sheetLayout::kDrawingSize * 5 / 6));

        CalculationSheet sheet = exampleSheet();
        sheet.drawingPath = path;
        RecordingTarget target;
        drawCalculationSheet(sheet, target);
        const QList<printing::PictureOp> drawn = pictures(target);
        QCOMPARE(drawn.size(), 1);
        QVERIFY(drawn.first().at.x() + w <= target.ScaleWidth() - sheetLayout::kMargin + 1);
    }

    void longSheetAndNoDrawing() {
        CalculationSheet sheet = exampleSheet();
        sheet.drawingPath.clear();
        for (int i = 0; i < 80; ++i)
            sheet.constants.append(
                {QStringLiteral("Constant %1").arg(i), {}, QString::number(i), {}});
        RecordingTarget target;
        drawCalculationSheet(sheet, target);
        QVERIFY(pictures(target).isEmpty());
        const QList<TextOp> ops = texts(target);
        const int bottom = int((target.ScaleHeight() - sheetLayout::kMargin) / 15);
        for (const TextOp& op : ops)
            QVERIFY2(op.rect.bottom <= bottom + 1, qPrintable(op.text));
        QVERIFY(find(ops, QStringLiteral("Constant 0")));
        QVERIFY(!find(ops, QStringLiteral("Constant 79")));
        QVERIFY(find(ops, QStringLiteral("Constants used"))->rect.top * 15 < 2500);

        // A path that names no drawing draws none either.
        sheet.drawingPath = QStringLiteral(":/drawings/NONE.svg");
        RecordingTarget other;
        drawCalculationSheet(sheet, other);
        QVERIFY(pictures(other).isEmpty());
    }
};

QTEST_MAIN(CalculationSheetTest)
#include "tst_CalculationSheet.moc"
