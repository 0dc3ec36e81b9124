// Reading typed inputs and stored option indices, and the extrusion form's row <-> state mapping:
// the restore of a first activation and what closing writes back.
#include "forming/core/ExtrusionRow.h"
#include "forms/core/InputValue.h"

#include <QtTest>
#include <limits>

using namespace forming;

Q_DECLARE_METATYPE(forming::ExtrusionFormState)

namespace {

// A row of the list: the code, then v1..v7.
LoadRow row(const QString& code, const QStringList& inputs) {
    LoadRow r;
    r[0] = code;
    for (int i = 0; i < inputs.size(); ++i)
        r[kFirstInput + i] = inputs[i];
    return r;
}

// The form before its restore: the product's material, the design options, the first Torx size.
ExtrusionFormState defaults(const QString& firstTorx = QStringLiteral("E4")) {
    ExtrusionFormState s;
    s.material = QStringLiteral("C15C");
    s.torx = firstTorx;
    return s;
}

ExtrusionFormState state(const QString& D, const QString& d, const QString& h,
                         const QString& material, int blank, int section, const QString& torx) {
    return {D, d, h, material, blank, section, torx};
}

char* describe(const ExtrusionFormState& s) {
    return QTest::toString(QStringLiteral("D '%1' d '%2' h '%3' material '%4' blank %5 section %6 "
                                          "torx '%7'")
                               .arg(s.D, s.d, s.h, s.material)
                               .arg(s.blankType)
                               .arg(s.sectionType)
                               .arg(s.torx));
}

} // namespace

namespace QTest {
template <> char* toString(const ExtrusionFormState& s) {
    return describe(s);
}
} // namespace QTest

class tst_ExtrusionRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readInput_data();
    void readInput();
    void optionIndex_data();
    void optionIndex();
    void restore_data();
    void restore();
    void storeThenRestoreKeepsTheState_data();
    void storeThenRestoreKeepsTheState();
};

void tst_ExtrusionRow::readInput_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("value");
    const int notGiven = forms::InputValue::NotGiven, invalid = forms::InputValue::Invalid,
              valid = forms::InputValue::Valid;
    QTest::newRow("empty") << "" << notGiven << 0.0;
    QTest::newRow("point alone") << "." << invalid << 0.0;
    QTest::newRow("two points") << "1.2.3" << invalid << 0.0;
    QTest::newRow("minus") << "-1" << invalid << 0.0;
    QTest::newRow("exponent") << "1e3" << invalid << 0.0;
    QTest::newRow("comma") << "1,5" << invalid << 0.0;
    QTest::newRow("beyond single precision")
        << "4" + QString(39, QLatin1Char('0')) << invalid << 0.0;
    QTest::newRow("whole") << "12" << valid << 12.0;
    QTest::newRow("trailing point") << "12." << valid << 12.0;
    QTest::newRow("leading point") << ".5" << valid << 0.5;
    QTest::newRow("zero is valid") << "0" << valid << 0.0;
    QTest::newRow("read as single precision") << "10.2" << valid << double(10.2f);
}

void tst_ExtrusionRow::readInput() {
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(double, value);
    const forms::InputValue v = forms::readInput(text);
    QCOMPARE(int(v.state), state);
    if (v.state == forms::InputValue::Valid)
        QCOMPARE(v.value, value);
    QCOMPARE(v.isPositive(), v.state == forms::InputValue::Valid && value > 0);
}

void tst_ExtrusionRow::optionIndex_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("index"); // -1: not an index of the group
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("past the group") << "5" << -1;
    QTest::newRow("7") << "7" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("leading zero") << "04" << -1;
    QTest::newRow("blank") << " 1" << -1;
    QTest::newRow("decimal") << "1.0" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("text") << "Hex" << -1;
}

void tst_ExtrusionRow::optionIndex() {
    QFETCH(QString, element);
    QFETCH(int, index);
    const std::optional<int> got = forms::optionIndex(element, 5);
    QCOMPARE(got.value_or(-1), index);
}

void tst_ExtrusionRow::restore_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("inputs"); // v1..v7
    QTest::addColumn<ExtrusionFormState>("expected");

    QTest::newRow("only the code")
        << "oe" << QStringList{} << state("", "", "", "C15C", 0, 0, "E4");
    QTest::newRow("texts as stored, even malformed")
        << "te" << QStringList{"12", "1.2.3", ".", ""}
        << state("12", "1.2.3", ".", "C15C", 0, 0, "E4");
    QTest::newRow("stored material wins") << "be" << QStringList{"20", "12", "10", "Brass 70/30"}
                                          << state("20", "12", "10", "Brass 70/30", 0, 0, "E4");
    QTest::newRow("te Torx E10 empties d")
        << "te" << QStringList{"12", "8", "12", "", "0", "4", "E10"}
        << state("12", "", "12", "C15C", 0, 4, "E10");
    QTest::newRow("Torx with an empty size shows it empty")
        << "be" << QStringList{"10", "8", "6", "", "", "4", ""}
        << state("10", "", "6", "C15C", 0, 4, "");
    QTest::newRow("be Square keeps d and the listed size")
        << "be" << QStringList{"20", "12", "10", "", "", "2", "T30"}
        << state("20", "12", "10", "C15C", 0, 2, "E4");
    QTest::newRow("be blank Hex") << "be" << QStringList{"20", "12", "10", "", "1"}
                                  << state("20", "12", "10", "C15C", 1, 0, "E4");
    QTest::newRow("section 7 keeps Round") << "fe" << QStringList{"20", "12", "15", "", "", "7"}
                                           << state("20", "12", "15", "C15C", 0, 0, "E4");
    QTest::newRow("blank 3 keeps Round") << "fe" << QStringList{"20", "12", "15", "", "3"}
                                         << state("20", "12", "15", "C15C", 0, 0, "E4");
    QTest::newRow("section ' 4' is no index and not Torx")
        << "te" << QStringList{"12", "8", "12", "", "", " 4", "E10"}
        << state("12", "8", "12", "C15C", 0, 0, "E4");
    QTest::newRow("oe with stored Torx counts as Round")
        << "oe" << QStringList{"12", "8", "20", "", "", "4", "E10"}
        << state("12", "8", "20", "C15C", 0, 0, "E4");
    QTest::newRow("oe with stored Bi-Hex counts as Round")
        << "oe" << QStringList{"12", "8", "20", "", "", "3"}
        << state("12", "8", "20", "C15C", 0, 0, "E4");
    QTest::newRow("oe Square") << "oe" << QStringList{"12", "8", "20", "", "2", "2"}
                               << state("12", "8", "20", "C15C", 2, 2, "E4");
}

void tst_ExtrusionRow::restore() {
    QFETCH(QString, code);
    QFETCH(QStringList, inputs);
    QFETCH(ExtrusionFormState, expected);
    QCOMPARE(restoreExtrusionState(code, row(code, inputs), defaults()), expected);
}

void tst_ExtrusionRow::storeThenRestoreKeepsTheState_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<ExtrusionFormState>("formState");
    QTest::addColumn<QStringList>("stored"); // v1..v8
    QTest::newRow("oe typed values")
        << "oe" << state("12", "10.2", "20", "AISI 1020", 1, 2, "E4")
        << QStringList{"12", "10.2", "20", "AISI 1020", "1", "2", "E4", ""};
    QTest::newRow("te Torx") << "te" << state("12", "", "12", "C35", 0, 4, "E12")
                             << QStringList{"12", "", "12", "C35", "0", "4", "E12", ""};
    QTest::newRow("be malformed texts kept")
        << "be" << state("1.2.3", ".", "", "C15C", 2, 3, "E4")
        << QStringList{"1.2.3", ".", "", "C15C", "2", "3", "E4", ""};
    QTest::newRow("material cleared by the user")
        << "fe" << state("20", "12", "15", "", 0, 1, "E4")
        << QStringList{"20", "12", "15", "", "0", "1", "E4", ""};
}

void tst_ExtrusionRow::storeThenRestoreKeepsTheState() {
    QFETCH(QString, code);
    QFETCH(ExtrusionFormState, formState);
    QFETCH(QStringList, stored);
    const OperationInputs inputs = storeExtrusionState(formState);
    QCOMPARE(QStringList(inputs.begin(), inputs.end()), stored);

    LoadRow r;
    r[0] = code;
    std::copy(inputs.begin(), inputs.end(), r.begin() + kFirstInput);
    ExtrusionFormState expected = formState;
    // An empty material element leaves the product's material, as on any first activation.
    if (expected.material.isEmpty())
        expected.material = defaults().material;
    QCOMPARE(restoreExtrusionState(code, r, defaults()), expected);
}

QTEST_APPLESS_MAIN(tst_ExtrusionRow)
#include "tst_ExtrusionRow.moc"
