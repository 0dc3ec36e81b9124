// Calculate on the tool-design pages: the worked examples of every box, the two decimal ties,
// which boxes stay empty on missing or broken inputs, the first message and the limit notes,
// no NaN or infinity on any input, the angle format, the page data against the rules, and the
// printed sheet's rows.
#include "reference/core/DesignFormat.h"
#include "reference/core/DesignPages.h"
#include "reference/core/DesignRules.h"
#include "reference/core/DesignSheet.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace reference::design;

using Texts = QHash<QString, QString>;
Q_DECLARE_METATYPE(Texts)

namespace {

Texts texts(std::initializer_list<std::pair<QString, QString>> pairs) {
    Texts t;
    for (const auto& [k, v] : pairs)
        t.insert(k, v);
    return t;
}

DesignResult calc(const QString& form, const Texts& in) {
    return calculateDesign({form, in});
}

// The filled boxes are exactly `filled`, and a click names `message`.
void verifyOutcome(const DesignResult& r, const QStringList& filled, const QString& message) {
    const QStringList keys = r.boxes.keys();
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(filled.begin(), filled.end()));
    QCOMPARE(r.firstBrokenRule, message);
}

QByteArray describe(const QHash<QString, QString>& boxes) {
    QStringList parts;
    for (auto it = boxes.begin(); it != boxes.end(); ++it)
        parts << it.key() + "=" + it.value();
    parts.sort();
    return parts.join(", ").toUtf8();
}

} // namespace

class tst_DesignRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every box of every page at the worked example, as the page shows it.
    void workedExamples_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<Texts>("expected");
        QTest::newRow("cutter and quill")
            << "frmCutterQuill" << texts({{"txtW", "10"}, {"txtLc", "12"}, {"txtLb", "8"}})
            << texts({{"txtAmin", "0.10"},
                      {"txtAmax", "0.30"},
                      {"txtB", "1.00"},
                      {"txtC", "0.20"},
                      {"txtDq", "10.10"},
                      {"txtDc", "10.20"},
                      {"txtE", "25.00"},
                      {"txtR", "1.00"},
                      {"txtH", "4.00"},
                      {"txtJ", "5.00"}});
        QTest::newRow("deep hole (tie 5.625 -> 5.63)") << "frmDeepHole" << texts({{"txtD", "10"}})
                                                       << texts({{"txtD2", "9.60"},
                                                                 {"txtD3", "15.00"},
                                                                 {"txtD4", "18.75"},
                                                                 {"txtH1", "30.00"},
                                                                 {"txtH2", "22.50"},
                                                                 {"txtH3", "5.63"},
                                                                 {"txtAmin", "120"},
                                                                 {"txtAmax", "140"},
                                                                 {"txtBmin", "10"},
                                                                 {"txtBmax", "20"},
                                                                 {"txtCmin", "30"},
                                                                 {"txtCmax", "60"},
                                                                 {"txtDmin", "30"},
                                                                 {"txtDmax", "45"},
                                                                 {"txtX", "4.00"},
                                                                 {"txtR1", "2.50"},
                                                                 {"txtR2", "0.50"}});
        QTest::newRow("shallow hole")
            << "frmShallowHole" << texts({{"txtD", "10"}})
            << texts({{"txtD1min", "5.00"}, {"txtD1max", "7.00"},   {"txtD2", "9.60"},
                      {"txtD3", "15.00"},   {"txtD4", "18.75"},     {"txtHmin", "0.50"},
                      {"txtHmax", "1.50"},  {"txtH1", "15.00"},     {"txtH2", "22.50"},
                      {"txtH3", "5.63"},    {"txtAmin", "170-150"}, {"txtAmax", "120"},
                      {"txtBmin", "10"},    {"txtBmax", "20"},      {"txtCmin", "30"},
                      {"txtCmax", "60"},    {"txtDmin", "30"},      {"txtDmax", "45"},
                      {"txtRmin", "0.50"},  {"txtRmax", "1.00"},    {"txtR1", "2.50"},
                      {"txtR2", "0.50"}});
        QTest::newRow("piercing punch") << "frmPiercingPunch" << texts({{"txtD", "10"}})
                                        << texts({{"txtD1", "9.60"},
                                                  {"txtD2", "15.00"},
                                                  {"txtD3min", "18.75"},
                                                  {"txtHmin", "2.00"},
                                                  {"txtHmax", "3.00"},
                                                  {"txtH1", "30.00"},
                                                  {"txtH2", "5.63"},
                                                  {"txtAmin", "30"},
                                                  {"txtAmax", "60"},
                                                  {"txtRmin", "1.00"},
                                                  {"txtRmax", "2.00"},
                                                  {"txtR1", "0.94"},
                                                  {"txtR2", "0.50"}});
        QTest::newRow("open supported (tie 1.275 -> 1.28)")
            << "frmOpenExtrusionSupported" << texts({{"txtW", "10"}, {"txtD0", "8.5"}})
            << texts({{"txtPercent", "27.75"},
                      {"txtD1", "10.10"},
                      {"txtD2", "8.59"},
                      {"txtA", "15.00"},
                      {"txtC", "3.61"},
                      {"txtBmin", "1.28"},
                      {"txtBmax", "2.00"},
                      {"txtR", "1.00"},
                      {"txtXmin", "20"},
                      {"txtXmax", "30"},
                      {"txtY", "15"},
                      {"txtZmin", "20"},
                      {"txtZmax", "30"}});
        QTest::newRow("open unsupported")
            << "frmOpenExtrusionUnsupported" << texts({{"txtW", "10"}, {"txtD0", "8.5"}})
            << texts({{"txtPercent", "27.75"},
                      {"txtD1min", "10.10"},
                      {"txtD1max", "10.50"},
                      {"txtD2", "8.59"},
                      {"txtBmin", "1.28"},
                      {"txtBmax", "2.00"},
                      {"txtR", "1.00"},
                      {"txtX", "25"},
                      {"txtZmin", "20"},
                      {"txtZmax", "30"}});
        QTest::newRow("trapped") << "frmTrappedExtrusion"
                                 << texts({{"txtW", "10"}, {"txtH", "20"}, {"txtD0", "8.5"}})
                                 << texts({{"txtPercent", "27.75"},
                                           {"txtD1", "10.10"},
                                           {"txtD2", "8.59"},
                                           {"txtBmin", "1.28"},
                                           {"txtBmax", "2.00"},
                                           {"txtC", "3.00"},
                                           {"txtD", "2.50"},
                                           {"txtHCD", "19.50"},
                                           {"txtR", "1.00"},
                                           {"txtsr", "0.43"},
                                           {"txtR1e", "0.50"},
                                           {"txtZmin", "30"},
                                           {"txtZmax", "60"}});
        QTest::newRow("sliding die")
            << "frmSlidingDie" << texts({{"txtD", "20"}, {"txtsd", "12"}, {"txtJ", "15"}})
            << texts({{"txtPercent", "36.00"}, {"txtS", "9.60"}});
    }
    void workedExamples() {
        QFETCH(QString, form);
        QFETCH(Texts, inputs);
        QFETCH(Texts, expected);
        const DesignResult r = calc(form, inputs);
        QVERIFY2(r.boxes == expected, describe(r.boxes));
        QCOMPARE(r.firstBrokenRule, QString());
        QCOMPARE(r.limitNote, QString());
    }

    // The trapped page's second example: 55.5556 % shows as 55.56.
    void reductionShownToHundredths() {
        const DesignResult r =
            calc("frmTrappedExtrusion", texts({{"txtW", "12"}, {"txtH", "30"}, {"txtD0", "8"}}));
        QCOMPARE(r.boxes.value("txtPercent"), QStringLiteral("55.56"));
    }

    // Missing and broken inputs: which boxes are filled, the first message, the limit note.
    void guards_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("note");
        const QStringList cqW{"txtAmin", "txtAmax", "txtB", "txtC",
                              "txtDq",   "txtDc",   "txtE", "txtR"};
        QTest::newRow("cq empty") << "frmCutterQuill" << Texts() << QStringList()
                                  << "W > 0 is required"
                                  << "";
        QTest::newRow("cq W .") << "frmCutterQuill" << texts({{"txtW", "."}}) << QStringList()
                                << "W > 0 is required"
                                << "";
        QTest::newRow("cq W empty, slot still filled")
            << "frmCutterQuill" << texts({{"txtLc", "12"}, {"txtLb", "8"}}) << QStringList{"txtH"}
            << "W > 0 is required"
            << "";
        QTest::newRow("cq Lc, Lb not given: skipped")
            << "frmCutterQuill" << texts({{"txtW", "10"}}) << cqW << ""
            << "";
        QTest::newRow("cq Lc .") << "frmCutterQuill"
                                 << texts({{"txtW", "10"}, {"txtLc", "."}, {"txtLb", "8"}}) << cqW
                                 << "Lc > 0 is required"
                                 << "";
        QTest::newRow("cq Lb 0") << "frmCutterQuill"
                                 << texts({{"txtW", "10"}, {"txtLc", "12"}, {"txtLb", "0"}}) << cqW
                                 << "Lb > 0 is required"
                                 << "";
        QTest::newRow("cq blank longer than cutter: no slot, no message")
            << "frmCutterQuill" << texts({{"txtW", "10"}, {"txtLc", "8"}, {"txtLb", "12"}}) << cqW
            << ""
            << "";
        QTest::newRow("dh 0") << "frmDeepHole" << texts({{"txtD", "0"}}) << QStringList()
                              << "D > 0 is required"
                              << "";
        QTest::newRow("pp 1.2.3") << "frmPiercingPunch" << texts({{"txtD", "1.2.3"}})
                                  << QStringList() << "D > 0 is required"
                                  << "";
        QTest::newRow("sh beyond single precision")
            << "frmShallowHole" << texts({{"txtD", QString(45, '9')}}) << QStringList()
            << "D > 0 is required"
            << "";
        QTest::newRow("os D0 missing") << "frmOpenExtrusionSupported" << texts({{"txtW", "10"}})
                                       << QStringList() << "DØ > 0 is required"
                                       << "";
        QTest::newRow("os D0 >= W")
            << "frmOpenExtrusionSupported" << texts({{"txtW", "8.5"}, {"txtD0", "10"}})
            << QStringList() << "DØ < WØ is required"
            << "";
        QTest::newRow("ou W .") << "frmOpenExtrusionUnsupported"
                                << texts({{"txtW", "."}, {"txtD0", "8"}}) << QStringList()
                                << "WØ > 0 is required"
                                << "";
        const QStringList ouAll{"txtPercent", "txtD1min", "txtD1max", "txtD2",   "txtBmin",
                                "txtBmax",    "txtR",     "txtX",     "txtZmin", "txtZmax"};
        QTest::newRow("ou above 35 %") << "frmOpenExtrusionUnsupported"
                                       << texts({{"txtW", "10"}, {"txtD0", "7"}}) << ouAll << ""
                                       << "% <= 35 is required";
        const QStringList teNoH{"txtPercent", "txtD1", "txtD2", "txtBmin", "txtBmax",
                                "txtC",       "txtD",  "txtR",  "txtsr",   "txtR1e"};
        QTest::newRow("te H missing: no H-C+D, no constants")
            << "frmTrappedExtrusion" << texts({{"txtW", "10"}, {"txtD0", "8.5"}}) << teNoH
            << "H > 0 is required"
            << "";
        QTest::newRow("te front insert not positive")
            << "frmTrappedExtrusion" << texts({{"txtW", "10"}, {"txtH", "0.5"}, {"txtD0", "8.5"}})
            << (teNoH + QStringList{"txtZmin", "txtZmax"}) << ""
            << "";
        QTest::newRow("te above 75 %")
            << "frmTrappedExtrusion" << texts({{"txtW", "12"}, {"txtH", "30"}, {"txtD0", "4"}})
            << (teNoH + QStringList{"txtHCD", "txtZmin", "txtZmax"}) << ""
            << "% <= 75 is required";
        QTest::newRow("sd J missing") << "frmSlidingDie" << texts({{"txtD", "20"}, {"txtsd", "12"}})
                                      << QStringList{"txtPercent"} << "J > 0 is required"
                                      << "";
        QTest::newRow("sd hole not smaller")
            << "frmSlidingDie" << texts({{"txtD", "12"}, {"txtsd", "12"}, {"txtJ", "5"}})
            << QStringList() << "dØ < DØ is required"
            << "";
        QTest::newRow("sd hole below half")
            << "frmSlidingDie" << texts({{"txtD", "20"}, {"txtsd", "8"}, {"txtJ", "5"}})
            << QStringList{"txtPercent", "txtS"} << ""
            << "0.5 x DØ <= dØ <= 0.85 x DØ is required";
        QTest::newRow("sd hole too deep")
            << "frmSlidingDie" << texts({{"txtD", "20"}, {"txtsd", "12"}, {"txtJ", "40"}})
            << QStringList{"txtPercent", "txtS"} << ""
            << "J <= 3 x dØ is required";
    }
    void guards() {
        QFETCH(QString, form);
        QFETCH(Texts, inputs);
        QFETCH(QStringList, filled);
        QFETCH(QString, message);
        QFETCH(QString, note);
        const DesignResult r = calc(form, inputs);
        verifyOutcome(r, filled, message);
        QCOMPARE(r.limitNote, note);
    }

    // The sizing pages need their wire, blank or hole diameter to be at least 1 mm: below it
    // the page stays empty and a click names the rule; the "> 0" rule is still named first.
    void leastSize_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QString>("message");
        const QString w = QStringLiteral("W >= 1 is required");
        const QString wo = QStringLiteral("W\u00d8 >= 1 is required");
        const QString d = QStringLiteral("D >= 1 is required");
        auto everyBox = [](const char* form) { return designResultBoxes(form); };

        QTest::newRow("cq 0.99") << "frmCutterQuill" << texts({{"txtW", "0.99"}}) << QStringList()
                                 << w;
        QTest::newRow("cq 0.5, slot reads only Lc and Lb")
            << "frmCutterQuill" << texts({{"txtW", "0.5"}, {"txtLc", "12"}, {"txtLb", "8"}})
            << QStringList{"txtH"} << w;
        QTest::newRow("cq 1") << "frmCutterQuill"
                              << texts({{"txtW", "1"}, {"txtLc", "1.2"}, {"txtLb", "0.8"}})
                              << everyBox("frmCutterQuill") << "";
        QTest::newRow("cq 0: > 0 first")
            << "frmCutterQuill" << texts({{"txtW", "0"}}) << QStringList() << "W > 0 is required";
        QTest::newRow("cq W below 1 before Lc")
            << "frmCutterQuill" << texts({{"txtW", "0.9"}, {"txtLc", "."}}) << QStringList() << w;

        QTest::newRow("dh 0.2") << "frmDeepHole" << texts({{"txtD", "0.2"}}) << QStringList() << d;
        QTest::newRow("dh 0.999") << "frmDeepHole" << texts({{"txtD", "0.999"}}) << QStringList()
                                  << d;
        QTest::newRow("dh 1") << "frmDeepHole" << texts({{"txtD", "1"}}) << everyBox("frmDeepHole")
                              << "";
        QTest::newRow("dh .: > 0 first")
            << "frmDeepHole" << texts({{"txtD", "."}}) << QStringList() << "D > 0 is required";
        QTest::newRow("sh 0.99") << "frmShallowHole" << texts({{"txtD", "0.99"}}) << QStringList()
                                 << d;
        QTest::newRow("sh 1.") << "frmShallowHole" << texts({{"txtD", "1."}})
                               << everyBox("frmShallowHole") << "";
        QTest::newRow("pp 0.99") << "frmPiercingPunch" << texts({{"txtD", "0.99"}}) << QStringList()
                                 << d;
        QTest::newRow("pp 1") << "frmPiercingPunch" << texts({{"txtD", "1"}})
                              << everyBox("frmPiercingPunch") << "";
        QTest::newRow("pp 0: > 0 first")
            << "frmPiercingPunch" << texts({{"txtD", "0"}}) << QStringList() << "D > 0 is required";

        QTest::newRow("os 0.99") << "frmOpenExtrusionSupported"
                                 << texts({{"txtW", "0.99"}, {"txtD0", "0.9"}}) << QStringList()
                                 << wo;
        QTest::newRow("os 1") << "frmOpenExtrusionSupported"
                              << texts({{"txtW", "1"}, {"txtD0", "0.9"}})
                              << everyBox("frmOpenExtrusionSupported") << "";
        QTest::newRow("os 0.5, before D\u00d8")
            << "frmOpenExtrusionSupported" << texts({{"txtW", "0.5"}}) << QStringList() << wo;
        QTest::newRow("os 0: > 0 first")
            << "frmOpenExtrusionSupported" << texts({{"txtW", "0"}, {"txtD0", "0.9"}})
            << QStringList() << "W\u00d8 > 0 is required";
        QTest::newRow("ou 0.99") << "frmOpenExtrusionUnsupported"
                                 << texts({{"txtW", "0.99"}, {"txtD0", "0.9"}}) << QStringList()
                                 << wo;
        QTest::newRow("ou 1") << "frmOpenExtrusionUnsupported"
                              << texts({{"txtW", "1"}, {"txtD0", "0.9"}})
                              << everyBox("frmOpenExtrusionUnsupported") << "";
        QTest::newRow("te 0.99, before H")
            << "frmTrappedExtrusion" << texts({{"txtW", "0.99"}, {"txtD0", "0.9"}}) << QStringList()
            << wo;
        QTest::newRow("te 1") << "frmTrappedExtrusion"
                              << texts({{"txtW", "1"}, {"txtH", "5"}, {"txtD0", "0.9"}})
                              << everyBox("frmTrappedExtrusion") << "";
    }
    void leastSize() {
        QFETCH(QString, form);
        QFETCH(Texts, inputs);
        QFETCH(QStringList, filled);
        QFETCH(QString, message);
        const DesignResult r = calc(form, inputs);
        verifyOutcome(r, filled, message);
        // At the least size every dimension is still a positive size.
        for (auto it = r.boxes.begin(); it != r.boxes.end(); ++it) {
            bool number = false;
            const double v = it.value().toDouble(&number);
            QVERIFY2(!number || v > 0, qPrintable(it.key() + "=" + it.value()));
        }
    }

    // Whatever is typed, a filled box holds a finite number (or the nose-angle texts).
    void neverNanOrInfinity() {
        const QStringList samples{"",
                                  ".",
                                  "0",
                                  "0.",
                                  ".0001",
                                  "1e",
                                  "1.2.3",
                                  "7",
                                  "12.5",
                                  "99999",
                                  QString(39, '9'),
                                  "340282300000000000000000000000000000000"};
        for (const DesignPage& page : designPages()) {
            const QStringList boxes = designInputBoxes(page.formName);
            for (const QString& a : samples)
                for (const QString& b : samples) {
                    Texts in;
                    for (int i = 0; i < boxes.size(); ++i)
                        in.insert(boxes[i], i % 2 ? b : a);
                    for (const QString& shown : calc(page.formName, in).boxes) {
                        bool ok = false;
                        const double v = shown.toDouble(&ok);
                        QVERIFY2((ok && std::isfinite(v)) || shown == "170-150",
                                 qPrintable(page.formName + ": " + shown));
                    }
                }
        }
    }

    void angleFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 30.0 << "30";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("quarter rounds up") << 12.25 << "12.5";
        QTest::newRow("below quarter") << 12.2499 << "12";
        QTest::newRow("three quarters") << 12.75 << "13";
        QTest::newRow("small negative has no minus") << -0.2 << "0";
        QTest::newRow("nan") << std::nan("") << "";
        QTest::newRow("1e30 keeps its value") << 1e30 << "1000000000000000000000000000000";
        QTest::newRow("huge negative") << -2.5e20 << "-250000000000000000000";
    }
    void angleFormat() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(formatValue(value, Format::Angle), shown);
    }

    // The page data and the rules name the same boxes, so no box is shown without a rule.
    void pagesMatchRules() {
        QCOMPARE(designPages().size(), 8);
        for (const DesignPage& page : designPages()) {
            QStringList inputs, results;
            for (const DesignRow& row : page.rows) {
                if (row.kind == DesignRow::Kind::Input)
                    inputs << row.box;
                if (row.kind == DesignRow::Kind::Result)
                    results << row.box
                            << (row.secondBox.isEmpty() ? QStringList()
                                                        : QStringList{row.secondBox});
            }
            QCOMPARE(inputs, designInputBoxes(page.formName));
            const QStringList known = designResultBoxes(page.formName);
            QCOMPARE(QSet<QString>(results.begin(), results.end()),
                     QSet<QString>(known.begin(), known.end()));
            QCOMPARE(results.size(), known.size());
        }
    }

    // The sheet's result rows: ranges and alternatives joined, a remark that qualifies the unit
    // kept with it, a capitalised rest of a unit text as the row's name, the degree sign of an
    // angle before its remark, "<=" kept; notes broken into lines.
    void sheetRows() {
        const DesignPage* page = findDesignPage("frmShallowHole");
        QVERIFY(page);
        const DesignResult r = calc(page->formName, texts({{"txtD", "10"}}));
        Texts all = r.boxes;
        all.insert("txtD", "10");
        const forms::CalculationSheet sheet = designSheet(*page, all);
        QCOMPARE(sheet.title, page->title);
        QCOMPARE(sheet.inputs.size(), 1);
        QCOMPARE(sheet.inputs[0], (forms::SheetRow{"Dia. of Extrude Hole", "D", "10", "mm"}));
        QVERIFY(
            sheet.results.contains(forms::SheetRow{"", "D1", "5.00", "mm for A° = 170° to 150°"}));
        QVERIFY(sheet.results.contains(forms::SheetRow{"", "H", "0.50 to 1.50", "mm"}));
        QVERIFY(sheet.results.contains(
            forms::SheetRow{"", "H1", "<= 15.00", "mm or suit depth of hole"}));
        QVERIFY(sheet.results.contains(forms::SheetRow{"", "A°", "170-150 or 120", "°"}));
        QCOMPARE(sheet.drawingPath, QStringLiteral(":/reference/frmShallowHole.svg"));

        const forms::CalculationSheet open =
            designSheet(*findDesignPage("frmOpenExtrusionSupported"), {{"txtY", "25"}});
        QVERIFY(open.results.contains(forms::SheetRow{"", "Y°", "25", "° ( 25° max.)"}));
        const forms::CalculationSheet trapped =
            designSheet(*findDesignPage("frmTrappedExtrusion"), {{"txtHCD", "27.50"}});
        QVERIFY(trapped.results.contains(
            forms::SheetRow{"Height of front insert", "H-C+D", "27.50", "mm"}));

        const DesignPage* sliding = findDesignPage("frmSlidingDie");
        const forms::CalculationSheet sd = designSheet(*sliding, {});
        QVERIFY(sd.notes.size() > 8);
        for (const QString& line : sd.notes)
            QVERIFY2(line.size() <= 95, qPrintable(line));
        QVERIFY(sd.notes.join(' ').contains("The sliding die helps to minimize the overall load"));
        // A page not calculated prints its rows empty.
        QCOMPARE(sd.results.value(0), (forms::SheetRow{"Reduction in Area", "%Ra", "", "%"}));
    }

    // Every description and note of a page stands once on its sheet, whole: a label the page
    // repeats in both frames once, a label ending in a dash among the rows it leads into.
    void sheetHoldsEveryPageTextOnce_data() {
        QTest::addColumn<QString>("form");
        for (const DesignPage& page : designPages())
            QTest::newRow(qPrintable(page.formName)) << page.formName;
    }
    void sheetHoldsEveryPageTextOnce() {
        QFETCH(QString, form);
        const DesignPage* page = findDesignPage(form);
        QVERIFY(page);
        const forms::CalculationSheet sheet = designSheet(*page, {});
        QStringList parts;
        for (const auto* rows : {&sheet.inputs, &sheet.results})
            for (const forms::SheetRow& row : *rows)
                parts << row.name << row.unit;
        parts << sheet.notes.join(' ');
        const QString printed = parts.join('\n');
        for (const DesignRow& row : page->rows) {
            const QString text =
                row.kind == DesignRow::Kind::Input ? bareDescription(row) : row.text.simplified();
            if (text.isEmpty())
                continue;
            // The text as a whole, not the end of a longer one ("H =" in "LENGTH =").
            const QRegularExpression whole(QStringLiteral("(?<!\\S)") +
                                           QRegularExpression::escape(text) +
                                           QStringLiteral("(?!\\S)"));
            QVERIFY2(printed.count(whole) == 1, qPrintable(text + " in " + printed));
        }
    }

    // The cutter-and-quill results carry a name beside their letters; the label that leads
    // into Lc and Lb stands among the inputs, before them.
    void cutterAndQuillSheet() {
        const DesignPage* page = findDesignPage("frmCutterQuill");
        QVERIFY(page);
        const forms::CalculationSheet sheet = designSheet(*page, {});
        QCOMPARE(sheet.results.size(), 9);
        for (const forms::SheetRow& row : sheet.results)
            QVERIFY2(!row.name.isEmpty() && !row.letter.isEmpty(), qPrintable(row.letter));
        QCOMPARE(
            sheet.inputs.value(1),
            (forms::SheetRow{"For Blank (Cut-Off) Length less than Cutter length -", "", "", ""}));
        QCOMPARE(sheet.inputs.value(2).letter, QStringLiteral("Lc"));
        for (const QString& line : sheet.notes)
            QVERIFY2(!line.endsWith(QLatin1String(" -")), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(tst_DesignRules)
#include "tst_DesignRules.moc"
