// Section areas, perimeters and trimmed lengths, and the flow-stress helpers, against hand values.
#include "FormingTestSupport.h"
#include "forming/core/FlowStress.h"
#include "forming/core/Sections.h"

#include <QtTest>
#include <cmath>
#include <numbers>

using namespace forming;
using formingTest::kEmpty;

Q_DECLARE_METATYPE(forming::Section)

namespace {

// NaN area: the section is not computable.
void compareSize(const std::optional<SectionSize>& size, double area, double perimeter) {
    QCOMPARE(size.has_value(), !std::isnan(area));
    if (!size)
        return;
    COMPARE_RESULT(std::optional<double>(size->area), area);
    COMPARE_RESULT(std::optional<double>(size->perimeter), perimeter);
}

} // namespace

class tst_Sections : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void regularSections_data();
    void regularSections();
    void dShape_data();
    void dShape();
    void torx_data();
    void torx();
    void trimmedLength_data();
    void trimmedLength();
    void flowStress();
    void shapeFactor_data();
    void shapeFactor();
};

void tst_Sections::regularSections_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("perimeter");
    const double pi = std::numbers::pi;
    QTest::newRow("round 10") << Section::Round << 10.0 << 78.5398 << 10 * pi;
    QTest::newRow("round 12 (blank of the examples)")
        << Section::Round << 12.0 << 113.0973 << 12 * pi;
    QTest::newRow("hex 8") << Section::Hex << 8.0 << 55.4256 << 27.7128;
    QTest::newRow("square 5") << Section::Square << 5.0 << 25.0 << 20.0;
    QTest::newRow("bi-hex 1") << Section::BiHex << 1.0 << 0.928203 << 3.712813;
    QTest::newRow("bi-hex 13") << Section::BiHex << 13.0 << 0.928203 * 169 << 3.712813 * 13;
    QTest::newRow("zero size") << Section::Hex << 0.0 << kEmpty << kEmpty;
    QTest::newRow("negative size") << Section::Round << -3.0 << kEmpty << kEmpty;
    QTest::newRow("NaN size") << Section::Square << std::nan("") << kEmpty << kEmpty;
    QTest::newRow("infinite size") << Section::Square << HUGE_VAL << kEmpty << kEmpty;
    QTest::newRow("D-Shape needs its flat") << Section::DShape << 10.0 << kEmpty << kEmpty;
}

void tst_Sections::regularSections() {
    QFETCH(Section, section);
    QFETCH(double, s);
    QFETCH(double, area);
    QFETCH(double, perimeter);
    compareSize(regularSection(section, s), area, perimeter);
}

void tst_Sections::dShape_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("perimeter");
    const double pi = std::numbers::pi;
    QTest::newRow("F = d is the circle") << 12.0 << 12.0 << pi * 36 << 12 * pi;
    QTest::newRow("F = d/2 is the half circle") << 12.0 << 6.0 << pi * 18 << 6 * pi + 12;
    QTest::newRow("trimming example, d 12 F 10") << 12.0 << 10.0 << 100.707407 << 36.5506;
    QTest::newRow("F above d") << 12.0 << 12.5 << kEmpty << kEmpty;
    QTest::newRow("F zero") << 12.0 << 0.0 << kEmpty << kEmpty;
}

void tst_Sections::dShape() {
    QFETCH(double, d);
    QFETCH(double, F);
    QFETCH(double, area);
    QFETCH(double, perimeter);
    compareSize(dShapeSection(d, F), area, perimeter);
}

void tst_Sections::torx_data() {
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("storedArea");
    QTest::addColumn<double>("storedPerim");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("perimeter");
    const double none = 0;
    QTest::newRow("T30 from A and B") << 5.6 << 4.05 << none << none << 16.7441 << 18.1207;
    QTest::newRow("no B: 0.72 A") << 5.6 << none << none << none
                                  << 0.94 * std::numbers::pi / 4 * 5.6 * 0.72 * 5.6 << 18.1207;
    QTest::newRow("stored area and perimeter win") << 5.6 << 4.05 << 17.0 << 19.0 << 17.0 << 19.0;
    QTest::newRow("no A") << none << 4.05 << 17.0 << 19.0 << kEmpty << kEmpty;
}

void tst_Sections::torx() {
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, storedArea);
    QFETCH(double, storedPerim);
    QFETCH(double, area);
    QFETCH(double, perimeter);
    auto stored = [](double v) { return v > 0 ? std::optional<double>(v) : std::nullopt; };
    compareSize(torxSection(A, B, stored(storedArea), stored(storedPerim)), area, perimeter);
}

void tst_Sections::trimmedLength_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("length");
    QTest::newRow("hex, corners not reached") << Section::Hex << 13.0 << 14.5 << 0.0 << 38.5357;
    QTest::newRow("hex, full") << Section::Hex << 13.0 << 16.0 << 0.0 << 45.0333;
    QTest::newRow("square, corners not reached")
        << Section::Square << 10.0 << 12.0 << 0.0 << 4 * std::sqrt(44.0);
    QTest::newRow("square, full") << Section::Square << 10.0 << 15.0 << 0.0 << 40.0;
    QTest::newRow("bi-hex 13 / 14.5") << Section::BiHex << 13.0 << 14.5 << 0.0 << 35.2713;
    QTest::newRow("bi-hex 13 / 17") << Section::BiHex << 13.0 << 17.0 << 0.0 << 48.2666;
    QTest::newRow("bi-hex inside the inner corners")
        << Section::BiHex << 13.0 << 13.4 << 0.0 << 0.0;
    QTest::newRow("round, whole profile")
        << Section::Round << 10.0 << 11.0 << 0.0 << 10 * std::numbers::pi;
    QTest::newRow("D-Shape 12 F 10 in 13") << Section::DShape << 12.0 << 13.0 << 10.0 << 36.5506;
    QTest::newRow("D = s shears nothing") << Section::Hex << 13.0 << 13.0 << 0.0 << kEmpty;
    QTest::newRow("D below s") << Section::Round << 13.0 << 12.0 << 0.0 << kEmpty;
    QTest::newRow("D-Shape without its flat") << Section::DShape << 12.0 << 13.0 << 0.0 << kEmpty;
}

void tst_Sections::trimmedLength() {
    QFETCH(Section, section);
    QFETCH(double, s);
    QFETCH(double, D);
    QFETCH(double, F);
    QFETCH(double, length);
    COMPARE_RESULT(forming::trimmedLength(section, s, D, F), length);
}

void tst_Sections::flowStress() {
    // EX1 at the strain of the open-extrusion example; the yield strain floors phi = 0.
    QVERIFY(qAbs(meanFlowStress(745, 0.2, 0.325038) - 495.863) < 495.863 * 1e-5);
    QVERIFY(qAbs(forming::flowStress(745, 0.2, 0.446287) - 633.985) < 633.985 * 1e-5);
    QCOMPARE(forming::flowStress(745, 0.2, 0.0), 745 * std::pow(0.002, 0.2));
    QVERIFY(forming::flowStress(745, 0.2, 0.0) > 0);
    // Groover's extrusion example: K 415, n 0.18, r = 4 gives the average flow stress 373.
    QVERIFY(qAbs(meanFlowStress(415, 0.18, std::log(4.0)) - 372.992) < 372.992 * 1e-5);
}

void tst_Sections::shapeFactor_data() {
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("perimeter");
    QTest::addColumn<double>("factor");
    QTest::newRow("round") << std::numbers::pi * 25 << 10 * std::numbers::pi << 1.0;
    QTest::newRow("hex 8 (trapped example)") << 55.4256 << 27.7128 << 1.002324;
    QTest::newRow("cup wall 20/12 (backward example)")
        << 201.0619 << 32 * std::numbers::pi << 1.075137;
    QTest::newRow("ratio clamped at 6") << 1.0 << 1000.0 << 0.98 + 0.02 * std::pow(6.0, 2.25);
}

void tst_Sections::shapeFactor() {
    QFETCH(double, area);
    QFETCH(double, perimeter);
    QFETCH(double, factor);
    COMPARE_RESULT(std::optional<double>(forming::shapeFactor(area, perimeter)), factor);
}

QTEST_APPLESS_MAIN(tst_Sections)
#include "tst_Sections.moc"
