// The piercing and cut-off forms' rows: what the restore takes from v1..v8 and what closing
// writes back.
#include "FormingTestSupport.h"
#include "forming/core/CutOffRow.h"
#include "forming/core/PiercingRow.h"

#include <QtTest>

using namespace forming;
using formingTest::makeRow;

namespace {

const QString kProductMaterial = QStringLiteral("C15C");

} // namespace

Q_DECLARE_METATYPE(forming::PiercingFormState)
Q_DECLARE_METATYPE(forming::CutOffFormState)

class tst_ShearingRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void piercingRestore_data();
    void piercingRestore();
    void cutOffRestore_data();
    void cutOffRestore();
    void storedRowsRestoreTheSameState();
};

void tst_ShearingRows::piercingRestore_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<PiercingFormState>("expected");

    QTest::newRow("only the code: boxes empty, the product's material")
        << QStringList{} << PiercingFormState{"", "", "", kProductMaterial};
    QTest::newRow("30, 12, 4 with an empty material")
        << QStringList{"30", "12", "4", ""} << PiercingFormState{"30", "12", "4", kProductMaterial};
    QTest::newRow("a stored material wins")
        << QStringList{"30", "12", "4", "EX1"} << PiercingFormState{"30", "12", "4", "EX1"};
    QTest::newRow("texts as stored, also when not numbers")
        << QStringList{"", "1.2.3", ".", "unknown steel"}
        << PiercingFormState{"", "1.2.3", ".", "unknown steel"};
    QTest::newRow("v5 to v8 are not read") << QStringList{"30", "12", "4", "", "9", "9", "9", "9"}
                                           << PiercingFormState{"30", "12", "4", kProductMaterial};
}

void tst_ShearingRows::piercingRestore() {
    QFETCH(QStringList, inputs);
    QFETCH(PiercingFormState, expected);
    // The boxes hold text before the restore: an empty element must empty them.
    const PiercingFormState before{"1", "2", "3", kProductMaterial};
    QCOMPARE(restorePiercingState(makeRow("pi", inputs), before), expected);
}

void tst_ShearingRows::cutOffRestore_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<CutOffFormState>("expected");

    QTest::newRow("only the code: d empty, Round, the product's material")
        << QStringList{} << CutOffFormState{"", kProductMaterial, 0};
    QTest::newRow("v3 1 chooses Hex")
        << QStringList{"10", "", "1"} << CutOffFormState{"10", kProductMaterial, 1};
    QTest::newRow("v3 0 chooses Round")
        << QStringList{"10", "EX1", "0"} << CutOffFormState{"10", "EX1", 0};
    QTest::newRow("v4 to v8 are not read") << QStringList{"10", "EX1", "1", "7", "8", "x", "y", "z"}
                                           << CutOffFormState{"10", "EX1", 1};
    // An option element is used only when it is exactly an index of the group.
    for (const char* bad : {"2", "-1", "1.0", "01", " 1", "1.", "Hex"})
        QTest::addRow("v3 '%s' keeps Round", bad) << QStringList{"10", "", QString::fromLatin1(bad)}
                                                  << CutOffFormState{"10", kProductMaterial, 0};
}

void tst_ShearingRows::cutOffRestore() {
    QFETCH(QStringList, inputs);
    QFETCH(CutOffFormState, expected);
    const CutOffFormState before{"5", kProductMaterial, 0};
    QCOMPARE(restoreCutOffState(makeRow("cu", inputs), before), expected);
}

void tst_ShearingRows::storedRowsRestoreTheSameState() {
    const PiercingFormState piercing{"30", "12.", ".", "EX1"};
    const OperationInputs pi = storePiercingState(piercing);
    QCOMPARE(pi, (OperationInputs{"30", "12.", ".", "EX1", "", "", "", ""}));
    QCOMPARE(restorePiercingState(makeRow("pi", QStringList(pi.begin(), pi.end())), {}), piercing);

    const CutOffFormState cutOff{"10", "EX1", 1};
    const OperationInputs cu = storeCutOffState(cutOff);
    QCOMPARE(cu, (OperationInputs{"10", "EX1", "1", "", "", "", "", ""}));
    QCOMPARE(restoreCutOffState(makeRow("cu", QStringList(cu.begin(), cu.end())), {}), cutOff);
}

QTEST_APPLESS_MAIN(tst_ShearingRows)
#include "tst_ShearingRows.moc"
