/*
 * Checks Calc_Volume, which turns a Working row and a part text into a CalcResult with a kind
 * (Done, Skipped, CheckFailed or Error) and a list of field writes, together with ArcSin, ArcCos
 * and isCavity. Hand-worked volumes use pi = 22/7. The arc-sided codes X, Y, W and Z are also
 * checked against their profiles, revolved by Simpson's rule in local helpers that share no code
 * with the routine under test. The failure tests fix the exact message text, title, icon and the
 * fields set to null. The last test sweeps every shape code over a grid of typed values to enforce
 * finiteness and sign rules.
 */
#include "VolumeTestSupport.h"
#include "volume/core/ShapeCatalogue.h"

#include <QtTest>

using namespace volume;
using namespace vt;
using Kind = CalcResult::Kind;
using msg::Icon;

class TestShapeCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arcFunctions_data();
    void arcFunctions();
    void arcFunctionsRefuseOutsideDomain_data();
    void arcFunctionsRefuseOutsideDomain();
    void cavity_data();
    void cavity();
    void workedVolumes_data();
    void workedVolumes();
    void arcSidedVolumesMatchTheirProfile_data();
    void arcSidedVolumesMatchTheirProfile();
    void gentleBulgesMatchTheirProfile_data();
    void gentleBulgesMatchTheirProfile();
    void aVolumeNotAboveZeroIsAnError_data();
    void aVolumeNotAboveZeroIsAnError();
    void skipRules_data();
    void skipRules();
    void failedChecks_data();
    void failedChecks();
    void errors_data();
    void errors();
    void noNonFiniteOrNegativeDerivedValue_data();
    void noNonFiniteOrNegativeDerivedValue();
};

// Exact values come from fractions of pi; the 0.999999 row is compared with the standard library
// so that the case close to the domain edge is covered.
void TestShapeCatalogue::arcFunctions_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("arcSin");
    QTest::addColumn<double>("arcCos");
    QTest::newRow("0") << 0.0 << 0.0 << M_PI / 2;
    QTest::newRow("0.5") << 0.5 << M_PI / 6 << M_PI / 3;
    QTest::newRow("-0.5") << -0.5 << -M_PI / 6 << 2 * M_PI / 3;
    QTest::newRow("0.999999") << 0.999999 << std::asin(0.999999) << std::acos(0.999999);
}

void TestShapeCatalogue::arcFunctions() {
    QFETCH(double, x);
    QFETCH(double, arcSin);
    QFETCH(double, arcCos);
    // An absolute tolerance of 1e-9 is used for both functions.
    QVERIFY(near(ArcSin(x), arcSin, 1e-9));
    QVERIFY(near(ArcCos(x), arcCos, 1e-9));
}

// The error number depends on the input: +1 and -1 give DivisionByZero, while 1.5 and NaN give
// InvalidProcedureCall.
void TestShapeCatalogue::arcFunctionsRefuseOutsideDomain_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("number");
    QTest::newRow("1 divides by zero") << 1.0 << int(AppError::DivisionByZero);
    QTest::newRow("-1 divides by zero") << -1.0 << int(AppError::DivisionByZero);
    QTest::newRow("1.5 square root of a negative") << 1.5 << int(AppError::InvalidProcedureCall);
    QTest::newRow("NaN") << std::nan("") << int(AppError::InvalidProcedureCall);
}

void TestShapeCatalogue::arcFunctionsRefuseOutsideDomain() {
    QFETCH(double, x);
    QFETCH(int, number);
    // Both functions must throw; a value returned instead fails the row and is shown in the
    // message.
    for (auto f : {&ArcSin, &ArcCos}) {
        try {
            const double v = f(x);
            QFAIL(qPrintable(QStringLiteral("no error, returned %1").arg(v)));
        } catch (const AppError& e) {
            QCOMPARE(e.number(), number);
        }
    }
}

// As the rows show, a trailing "-" or "+" marks a cavity whatever comes before it, while a leading
// sign, a bare number or an empty text does not.
void TestShapeCatalogue::cavity_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("cavity");
    QTest::newRow("3-") << "3-" << true;
    QTest::newRow("2+") << "2+" << true;
    QTest::newRow("A-") << "A-" << true;
    QTest::newRow("3") << "3" << false;
    QTest::newRow("sign first") << "-3" << false;
    QTest::newRow("empty") << "" << false;
}

void TestShapeCatalogue::cavity() {
    QFETCH(QString, part);
    QFETCH(bool, cavity);
    QCOMPARE(isCavity(part), cavity);
}

// Expected values worked by hand from the formulas with pi = 22/7.
void TestShapeCatalogue::workedVolumes_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<QString>("part");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<double>("tol");
    using F = Field;
    const double tight = 1e-9;

    // The part texts "1", "3-" and "2+" in this row and the next two show that the cavity sign
    // only negates the volume (1858 becomes -1858); the other writes stay the same.
    QTest::newRow("B 10 x 20") << wk("B", 10, 0, 20) << "1"
                               << Writes{put(F::Height, 20), put(F::D1, 10), put(F::Volume, 1858)}
                               << tight;
    QTest::newRow("B cavity 3-") << wk("B", 10, 0, 20) << "3-"
                                 << Writes{put(F::Height, 20), put(F::D1, 10),
                                           put(F::Volume, -1858)}
                                 << tight;
    QTest::newRow("B cavity 2+") << wk("B", 10, 0, 20) << "2+"
                                 << Writes{put(F::Height, 20), put(F::D1, 10),
                                           put(F::Volume, -1858)}
                                 << tight;
    // A sign written first does not make a cavity, so the volume stays positive.
    QTest::newRow("B part -3 is solid")
        << wk("B", 10, 0, 20) << "-3"
        << Writes{put(F::Height, 20), put(F::D1, 10), put(F::Volume, 1858)} << tight;
    // (22/7) x 5^2 x 10 = 785.714...
    QTest::newRow("C 10 x 10") << wk("C", 10, 0, 10) << "1"
                               << Writes{put(F::Height, 10), put(F::D1, 10),
                                         put(F::Volume, 785.7142857142857)}
                               << tight;
    QTest::newRow("H 10 x 10") << wk("H", 10, 0, 10) << "1"
                               << Writes{put(F::Height, 10), put(F::D1, 10),
                                         put(F::Volume, 866.0254037844386)}
                               << tight;
    // 2 x 3 x 4 = 24.
    QTest::newRow("R 2 x 3 x 4") << wk("R", 2, 3, 4) << "1"
                                 << Writes{put(F::Height, 4), put(F::D1, 2), put(F::D2, 3),
                                           put(F::Volume, 24)}
                                 << tight;
    // 3^2 x 2 = 18.
    QTest::newRow("S 3 x 2") << wk("S", 3, 0, 2) << "1"
                             << Writes{put(F::Height, 2), put(F::D1, 3), put(F::Volume, 18)}
                             << tight;
    QTest::newRow("E 10 20 5") << wk("E", 10, 20, 5) << "1"
                               << Writes{put(F::Height, 5), put(F::D1, 10), put(F::D2, 20),
                                         put(F::Volume, 892.8571428571429)}
                               << tight;
    QTest::newRow("G 20 6 10 derives the angle")
        << wk("G", 20, 6, 10) << "1"
        << Writes{put(F::Height, 10), put(F::D1, 20), put(F::D2, 6),
                  put(F::Angle, 53.108726121910514), put(F::Volume, 2695.561924855531)}
        << tight;
    QTest::newRow("N height given derives the angle")
        << wk("N", 10, 20, 10) << "1"
        << Writes{put(F::Height, 10), put(F::D1, 10), put(F::D2, 20),
                  put(F::Angle, 53.108726121910514), put(F::Volume, 1833.3333333333335)}
        << tight;
    // The typed angle wins: the typed height 5 is written back as 8.656..., and the volume follows
    // that new height.
    QTest::newRow("N angle 60 replaces the typed height")
        << wk("N", 10, 20, 5, 0, 60) << "1"
        << Writes{put(F::Height, 8.656040611570216), put(F::D1, 10), put(F::D2, 20),
                  put(F::Angle, 60), put(F::Volume, 1586.9407787878733)}
        << tight;
    // D1 = 0 writes no D1 field; the angle is derived as 89.96... degrees.
    QTest::newRow("N full cone leaves d1 unwritten")
        << wk("N", 0, 20, 10) << "1"
        << Writes{put(F::Height, 10), put(F::D2, 20), put(F::Angle, 89.96378962552589),
                  put(F::Volume, 1047.6190476190477)}
        << tight;
    QTest::newRow("O writes all six in order") << wk("O", 16, 20, 10, 4) << "1"
                                               << Writes{put(F::Radius, 4),
                                                         put(F::Height, 10),
                                                         put(F::D1, 16),
                                                         put(F::D2, 20),
                                                         put(F::Angle, 22.61076412825907),
                                                         put(F::Volume, 1975.6819892376163)}
                                               << tight;
    // With the radius typed and no height, the height 6 is written; 6^2 + 8^2 = 10^2, where 8 is
    // D1/2.
    QTest::newRow("D radius given derives the height")
        << wk("D", 16, 20, 0, 10) << "1"
        << Writes{put(F::Radius, 10), put(F::Height, 6), put(F::D1, 16), put(F::D2, 20),
                  put(F::Volume, 1658.7648)}
        << tight;
    // When both are typed, the height 5 stays and the typed radius 99 is replaced by 10.06..., a
    // value derived from that height.
    QTest::newRow("D both typed keeps the height")
        << wk("D", 16, 20, 5, 99) << "1"
        << Writes{put(F::Radius, 10.060318086422517), put(F::Height, 5), put(F::D1, 16),
                  put(F::D2, 20), put(F::Volume, 1353.5059999999999)}
        << tight;
    QTest::newRow("T radius given derives the height")
        << wk("T", 16, 16, 0, 10) << "1"
        << Writes{put(F::Radius, 10), put(F::Height, 12), put(F::D1, 16), put(F::D2, 16),
                  put(F::Volume, 3317.5296)}
        << tight;
    // The typed radius 50 is replaced by 10, and the typed height 12 is kept.
    QTest::newRow("T both typed keeps the height")
        << wk("T", 16, 16, 12, 50) << "1"
        << Writes{put(F::Radius, 10), put(F::Height, 12), put(F::D1, 16), put(F::D2, 16),
                  put(F::Volume, 3317.5296)}
        << tight;
    // This row and the next reach the same shape from either side: height 8 gives radius 8.9, and
    // radius 8.9 gives height 8, with identical volumes.
    QTest::newRow("W height given")
        << wk("W", 10, 20, 8) << "1"
        << Writes{put(F::Radius, 8.9), put(F::Height, 8), put(F::D1, 10), put(F::D2, 20),
                  put(F::Volume, 1899.4044663956859)}
        << tight;
    QTest::newRow("W radius given")
        << wk("W", 10, 20, 0, 8.9) << "1"
        << Writes{put(F::Radius, 8.9), put(F::Height, 8), put(F::D1, 10), put(F::D2, 20),
                  put(F::Volume, 1899.4044663956859)}
        << tight;
    QTest::newRow("X height given")
        << wk("X", 10, 20, 2) << "1"
        << Writes{put(F::Radius, 7.25), put(F::Height, 2), put(F::D1, 10), put(F::D2, 20),
                  put(F::Volume, 455.9877073809204)}
        << tight;
    QTest::newRow("X radius given")
        << wk("X", 10, 20, 0, 7.25) << "1"
        << Writes{put(F::Radius, 7.25), put(F::Height, 2), put(F::D1, 10), put(F::D2, 20),
                  put(F::Volume, 455.9877073809204)}
        << tight;
    // The typed radius 3 is ignored; radius 7.25 is derived from the height 2, as in the
    // height-only row above.
    QTest::newRow("X both typed keeps the height")
        << wk("X", 10, 20, 2, 3) << "1"
        << Writes{put(F::Radius, 7.25), put(F::Height, 2), put(F::D1, 10), put(F::D2, 20),
                  put(F::Volume, 455.9877073809204)}
        << tight;
    QTest::newRow("Y height given")
        << wk("Y", 10, 20, 2) << "1"
        << Writes{put(F::Radius, 7.25), put(F::Height, 2), put(F::D1, 10), put(F::D2, 20),
                  put(F::Volume, 279.1674423810163)}
        << tight;
    QTest::newRow("Z height given")
        << wk("Z", 10, 20, 8) << "1"
        << Writes{put(F::Radius, 8.9), put(F::Height, 8), put(F::D1, 10), put(F::D2, 20),
                  put(F::Volume, 1084.148767795874)}
        << tight;
    // A code outside the catalogue writes every typed field back unchanged and negates the old
    // volume 123 for the cavity part "2+".
    QTest::newRow("unknown code writes the volume back with the cavity sign")
        << wk("Q", 10, 20, 3, 4, 45, 123) << "2+"
        << Writes{put(F::Radius, 4), put(F::Height, 3), put(F::D1, 10),
                  put(F::D2, 20),    put(F::Angle, 45), put(F::Volume, -123)}
        << tight;
    // Codes are case-sensitive: "b" is not "B", so the old volume 7 is written back as it stands.
    QTest::newRow("lower-case code is unknown")
        << wk("b", 10, 0, 20, 0, 0, 7) << "1"
        << Writes{put(F::Height, 20), put(F::D1, 10), put(F::Volume, 7)} << tight;
}

void TestShapeCatalogue::workedVolumes() {
    QFETCH(Working, in);
    QFETCH(QString, part);
    QFETCH(Writes, writes);
    QFETCH(double, tol);
    // Every worked row must finish as Done, in the cascade and with no message before its writes
    // are compared.
    const CalcResult r = Calc_Volume(in, part);
    QCOMPARE(r.kind, Kind::Done);
    QVERIFY(r.inCascade());
    QVERIFY(!r.message);
    const QString mismatch = writesMismatch(r.writes, writes, tol);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

namespace {

// Half the diameter of each arc-sided solid at distance z from the end where its arc starts,
// read from the shape's description; hMinusZ is H - z, passed apart so that the arcs that end
// at their centre line lose nothing near it.
double profileRadius(char code, double rs, double rl, double R, double z, double hMinusZ,
                     double H) {
    // X and Y: the arc has come sqrt(R^2 - (R - z)^2) from the edge it is tangent to.
    const double tangent = std::sqrt(z * (2 * R - z));
    // W and Z: the arc is sqrt(R^2 - z^2) from the line through its centre.
    const double level = std::sqrt((R - H + hMinusZ) * (R + z));
    // rs and rl are the smaller and larger end radii. For example, X with D 10/20 and R 7.25 at z
    // = H = 2 gives tangent = sqrt(2 x (14.5 - 2)) = 5, and 5 + 5 = 10 = rl, so the profile
    // closes.
    switch (code) {
    case 'X': // convex, tangent to the smaller end's face at its edge; centre R above that edge
        return rs + tangent;
    case 'Y': // concave, tangent to the larger end's plane at its edge; centre R above that edge
        return rl - tangent;
    case 'W': // convex, leaves the larger end parallel to the axis; centre in that end's plane
        // At z = 0 the level is R, so the side starts at rl. For W with R 8.9 and H 8 at z = H,
        // level = sqrt(0.9 x 16.9) = 3.9, and 10 - 8.9 + 3.9 = 5 = rs.
        return rl - R + level;
    case 'Z': // concave, meets the smaller end parallel to the axis; centre in that end's plane
        return rs + R - level;
    }
    // Any other code yields NaN, which fails every comparison made with it.
    return std::nan("");
}

// (22/7) times the integral of r(z)^2 over the height, by Simpson's rule after the change of
// variable z = H (3t^2 - 2t^3), which smooths the square-root ends of every arc.
double revolvedVolume(char code, double d1, double d2, double H, double R) {
    // Both ends are taken as min and max, so the order in which D1 and D2 are typed does not
    // matter here.
    const double rs = std::min(d1, d2) / 2, rl = std::max(d1, d2) / 2;
    // n must be even for Simpson's 1-4-2-4-...-1 weights to pair up.
    const int n = 4096;
    long double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // dz/dt = 6Ht(1 - t) is zero at t = 0 and t = 1, which damps the infinite slope that a
        // square-root profile has at an arc's end.
        const double z = H * t * t * (3 - 2 * t);
        // (1 - t)^2 (1 + 2t) = 1 - 3t^2 + 2t^3, so this is H - z, computed without subtracting two
        // nearly equal numbers near t = 1.
        const double hMinusZ = H * (1 - t) * (1 - t) * (1 + 2 * t);
        const double r = profileRadius(code, rs, rl, R, z, hMinusZ, H);
        const double dz = 6 * H * t * (1 - t);
        const int weight = i == 0 || i == n ? 1 : i % 2 ? 4 : 2;
        // Summing in long double keeps the 4097 terms from losing digits before the 1e-9
        // comparison.
        sum += weight * (long double)(r * r * dz);
    }
    // Simpson's rule multiplies by h/3 with h = 1/n in t, which gives the division by 3n.
    return double((22.0L / 7) * sum / (3 * n));
}

// Empty when the volume is the revolved profile's within the relative tolerance.
QString offProfile(double volume, double revolved, double tol) {
    // A NaN volume or profile makes this test false, so it is reported as off the profile.
    if (std::fabs(volume - revolved) <= tol * revolved)
        return {};
    // Printing 17 significant digits shows the full double, so a difference beyond the tolerance
    // is visible in the message.
    return QStringLiteral("volume %1, revolved profile %2 (relative %3)")
        .arg(volume, 0, 'g', 17)
        .arg(revolved, 0, 'g', 17)
        .arg((volume - revolved) / revolved);
}

// The first write to the field that carries a value wins; NaN marks "not written", so any later
// check on it fails.
double written(const CalcResult& r, Field f) {
    for (const FieldWrite& w : r.writes)
        if (w.field == f && w.value)
            return *w.value;
    return std::nan("");
}

} // namespace

// The volume written for an arc-sided solid against its profile revolved by quadrature, and the
// derived dimension against the other end: the profile must close on it. X and Y hold to 1e-9
// for gentle arcs (R up to a million times H); W and Z carry the centre distance in single
// precision, which the tolerance allows for.
void TestShapeCatalogue::arcSidedVolumesMatchTheirProfile_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<double>("tol");
    // The 1e-9 tolerance is for X and Y; the 1e-6 tolerance allows for the single-precision centre
    // distance in W and Z.
    const double xy = 1e-9, single = 1e-6;
    QTest::newRow("X 54.6024/19.5058 R 295.4307") << wk("X", 54.6024, 19.5058, 0, 295.4307) << xy;
    QTest::newRow("Y 49.6334/16.6609 R 150.7313") << wk("Y", 49.6334, 16.6609, 0, 150.7313) << xy;
    QTest::newRow("X worked, H 2") << wk("X", 10, 20, 2) << xy;
    QTest::newRow("X worked, wide end first") << wk("X", 20, 10, 2) << xy;
    QTest::newRow("Y worked, H 2") << wk("Y", 10, 20, 2) << xy;
    QTest::newRow("X nearly a quarter circle") << wk("X", 10, 20, 4.999) << xy;
    QTest::newRow("Y nearly a quarter circle") << wk("Y", 20, 10, 4.999) << xy;
    QTest::newRow("X R/H 1e3") << wk("X", 10, 20, 0.1118) << xy;
    // A height of 0.0035355 and a radius of 3535.5 describe nearly the same gentle arc, one
    // reached from the height and the other from the radius.
    QTest::newRow("X R/H 1e6, height given") << wk("X", 10, 20, 0.0035355) << xy;
    QTest::newRow("X R/H 1e6, radius given") << wk("X", 10, 20, 0, 3535.5) << xy;
    QTest::newRow("Y R/H 1e6, height given") << wk("Y", 10, 20, 0.0035355) << xy;
    QTest::newRow("Y R/H 1e6, radius given, wide") << wk("Y", 2, 200, 0, 70000) << xy;
    // A height of 1e-12 is where the arc is shortest; the volume must still match to 1e-9.
    QTest::newRow("X height 1e-12") << wk("X", 10, 20, 1e-12) << xy;
    QTest::newRow("X radius 1e6 over a rim of 1e-9") << wk("X", 10, 10.000000001, 0, 1e6) << xy;
    QTest::newRow("W worked, H 8") << wk("W", 10, 20, 8) << single;
    QTest::newRow("W H 5.00001 just above |D2-D1|/2") << wk("W", 10, 20, 5.00001) << single;
    QTest::newRow("W H 5.000000005") << wk("W", 10, 20, 5.000000005) << single;
    // R = |D2 - D1| / 2 is allowed for W (its check is R >= ...), so the side becomes a full
    // quarter circle.
    QTest::newRow("W R exactly |D2-D1|/2: a quarter circle") << wk("W", 10, 20, 0, 5) << single;
    QTest::newRow("W R exactly |D2-D1|/2, wide end first") << wk("W", 20, 10, 0, 5) << single;
    QTest::newRow("W R 5.0000001") << wk("W", 10, 20, 0, 5.0000001) << single;
    QTest::newRow("Z worked, H 8") << wk("Z", 10, 20, 8) << single;
    QTest::newRow("Z H 5.00001 just above |D2-D1|/2") << wk("Z", 10, 20, 5.00001) << single;
    QTest::newRow("Z H 5.000000005") << wk("Z", 20, 10, 5.000000005) << single;
    QTest::newRow("Z R 5.00001") << wk("Z", 10, 20, 0, 5.00001) << single;
}

void TestShapeCatalogue::arcSidedVolumesMatchTheirProfile() {
    QFETCH(Working, in);
    QFETCH(double, tol);
    const CalcResult r = Calc_Volume(in, QStringLiteral("1"));
    QCOMPARE(r.kind, Kind::Done);
    const double H = written(r, Field::Height), R = written(r, Field::Radius);
    const double V = written(r, Field::Volume);
    // The shape is taken from the first character of the code.
    const char code = in.code.front().toLatin1();
    const double rs = std::min(in.d1, in.d2) / 2, rl = std::max(in.d1, in.d2) / 2;
    // X and Z climb from the smaller end to the larger one, so they must close on rl; Y and W
    // close on rs.
    const double otherEnd = code == 'X' || code == 'Z' ? rl : rs;
    // Passing z = H with H - z = 0 gives the radius that the profile reaches at its far end.
    const double closes = profileRadius(code, rs, rl, R, H, 0, H);
    // The closure tolerance scales with rl, so wide and narrow solids are held to the same
    // relative error.
    QVERIFY2(std::fabs(closes - otherEnd) <= 1e-9 * rl,
             qPrintable(QStringLiteral("profile ends at %1, not %2").arg(closes).arg(otherEnd)));
    // H and R come from the writes, so rows that typed only one of them are checked with the
    // derived value of the other.
    const QString off = offProfile(V, revolvedVolume(code, in.d1, in.d2, H, R), tol);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

namespace {

// W and Z revolved as the program lays them out: the arc's centre at the distance c from the
// axis, c rounded to single precision, and the arc of radius k from c to the end where the
// side runs parallel to the axis. (22/7) times the integral of r(z)^2 over the height, by
// Simpson's rule in the arc's angle u (z = k sin u), in which the side is smooth up to a
// quarter circle. The side is read from its sag below that end, z^2 / (k + sqrt(k^2 - z^2)), so
// that a gentle arc loses no digits.
double revolvedBulge(char code, double d1, double d2, double H) {
    const double rs = std::min(d1, d2) / 2, rl = std::max(d1, d2) / 2;
    // Δ = rl - rs. For W, c = (rs + rl)/2 - H^2/(2Δ); with D 10/20 and H 8, c = 7.5 - 6.4 = 1.1
    // and k = 10 - 1.1 = 8.9, the radius written in the worked row.
    const double c = code == 'W' ? double(float((rs + rl) / 2 - H * H / (2 * (rl - rs))))
                                 : double(float((H * H / 2) / (rl - rs) + (rs + rl) / 2));
    // For Z, c = 7.5 + 6.4 = 13.9 and k = 13.9 - 5 = 8.9, the same radius as W.
    const double k = code == 'W' ? rl - c : c - rs;
    // The negated test also sends a NaN k to the NaN return, and that NaN then fails the
    // comparison.
    if (!(H <= k))
        return std::nan(""); // past a quarter circle: no such side
    // The upper angle is pi/2 exactly when H equals k, which is the quarter-circle edge case.
    const double top = std::asin(H / k);
    const int n = 4096;
    long double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double u = top * i / n;
        const double z = k * std::sin(u);
        // This is k - sqrt(k^2 - z^2) rewritten so that no two nearly equal numbers are
        // subtracted; (k - z)(k + z) avoids squaring first.
        const double sag = z * z / (k + std::sqrt((k - z) * (k + z)));
        const double r = code == 'W' ? rl - sag : rs + sag;
        const int weight = i == 0 || i == n ? 1 : i % 2 ? 4 : 2;
        // dz = k cos(u) du; the step top/n is applied once, in the return below.
        sum += weight * (long double)(r * r * k * std::cos(u));
    }
    return double((22.0L / 7) * sum * top / (3 * n));
}

} // namespace

// W and Z whose side is nearly straight, down to (D2 - D1)/D1 = 1e-6 and up to R/H = 1e6,
// against their profile revolved, to 1e-9; the rows measured against a solid model (expected,
// to the hundredths given) came out negative or far off when the written terms cancelled.
void TestShapeCatalogue::gentleBulgesMatchTheirProfile_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<double>("solid"); // 0: no measured value
    // The measured values are held to within 0.005 in the test, which matches the hundredths that
    // were given.
    QTest::newRow("W 3 3.00015 150") << wk("W", 3, 3.00015, 150) << 1060.79;
    QTest::newRow("Z 3 3.00015 150") << wk("Z", 3, 3.00015, 150) << 1060.75;
    QTest::newRow("W 3 3.0015 150") << wk("W", 3, 3.0015, 150) << 1061.42;
    QTest::newRow("Z 3 3.0015 150") << wk("Z", 3, 3.0015, 150) << 1061.07;
    QTest::newRow("Z 20 20.0015 150") << wk("Z", 20, 20.0015, 150) << 47145.21;
    QTest::newRow("W wide end first") << wk("W", 3.00015, 3, 150) << 1060.79;
    QTest::newRow("Z wide end first") << wk("Z", 3.00015, 3, 150) << 1060.75;
    // The same rows are added for both codes, and each row's name is prefixed with its code.
    for (const char* code : {"W", "Z"}) {
        const QByteArray c(code);
        QTest::newRow(c + " R/H 1e3") << wk(code, 10, 10.01, 10) << 0.0;
        QTest::newRow(c + " R/H 1e6, dD/D 1e-6, height given") << wk(code, 3, 3.000003, 3) << 0.0;
        QTest::newRow(c + " R/H 1e6, dD/D 1e-6, radius given")
            << wk(code, 3, 3.000003, 0, 3e6) << 0.0;
        QTest::newRow(c + " R/H 1e6 on 20 mm") << wk(code, 20, 20.0002, 200) << 0.0;
        // For W, k = Δ/2 + H^2/(2Δ) with Δ = 1.5e-6 and H = 3e-6; that is 0.75e-6 + 3e-6 =
        // 3.75e-6, so R/H = 1.25.
        QTest::newRow(c + " dD/D 1e-6, R/H 1.25") << wk(code, 3, 3.000003, 3e-6) << 0.0;
        QTest::newRow(c + " dD/D 1e-6, R/H 8e8") << wk(code, 0.5, 0.5000005, 400) << 0.0;
        // With Δ = 5 and H = 10, k = 2.5 + 100/10 = 12.5, so R/H = 1.25 again, now with a steep
        // side.
        QTest::newRow(c + " steep, R/H 1.25") << wk(code, 10, 20, 10) << 0.0;
        QTest::newRow(c + " thin end, R/H 50") << wk(code, 0.01, 1, 50) << 0.0;
    }
}

void TestShapeCatalogue::gentleBulgesMatchTheirProfile() {
    QFETCH(Working, in);
    QFETCH(double, solid);
    const CalcResult r = Calc_Volume(in, QStringLiteral("1"));
    QCOMPARE(r.kind, Kind::Done);
    // The height is read back from the writes, because a row that typed only the radius has a
    // typed height of 0.
    const double H = written(r, Field::Height), V = written(r, Field::Volume);
    const QString off =
        offProfile(V, revolvedBulge(in.code.front().toLatin1(), in.d1, in.d2, H), 1e-9);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // The measured comparison is skipped for rows marked 0.
    if (solid != 0)
        QVERIFY2(std::fabs(V - solid) <= 0.005, qPrintable(QString::number(V, 'g', 17)));
}

// A volume that is not above 0 (dimensions typed below 0, a product too small to hold) is an
// error, whatever the shape, and nothing is written: a part never takes volume away and a
// cavity never adds it.
void TestShapeCatalogue::aVolumeNotAboveZeroIsAnError_data() {
    QTest::addColumn<Working>("in");
    QTest::newRow("B negative height") << wk("B", 10, 0, -20);
    QTest::newRow("C negative height") << wk("C", 10, 0, -20);
    QTest::newRow("D negative height") << wk("D", 16, 20, -5);
    QTest::newRow("E negative height") << wk("E", 10, 20, -5);
    QTest::newRow("G negative height") << wk("G", 20, 6, -10);
    QTest::newRow("H negative height") << wk("H", 10, 0, -10);
    QTest::newRow("L negative height") << wk("L", 10, 20, -10);
    QTest::newRow("R negative width") << wk("R", 2, -3, 4);
    QTest::newRow("S negative height") << wk("S", 3, 0, -2);
    // Any product of two of these values underflows to 0, so the volume is not above 0 even though
    // nothing was typed below 0.
    QTest::newRow("B too small to hold anything") << wk("B", 1e-200, 0, 1e-200);
}

void TestShapeCatalogue::aVolumeNotAboveZeroIsAnError() {
    QFETCH(Working, in);
    // The cavity part "1-" must fail too: negating a volume that is not positive does not make it
    // acceptable.
    for (const QString& part : {QStringLiteral("1"), QStringLiteral("1-")}) {
        const CalcResult r = Calc_Volume(in, part);
        QCOMPARE(r.kind, Kind::Error);
        QVERIFY(!r.inCascade());
        QCOMPARE(r.error->number(), int(AppError::InvalidProcedureCall));
        QVERIFY2(r.writes.isEmpty(), qPrintable(describe(r.writes)));
    }
}

void TestShapeCatalogue::skipRules_data() {
    QTest::addColumn<Working>("in");
    // Skipping writes nothing, so the old volume 500 stays as it was.
    QTest::newRow("B without height, old volume kept") << wk("B", 10, 0, 0, 0, 0, 500);
    QTest::newRow("C without height") << wk("C", 10, 0);
    QTest::newRow("H without height") << wk("H", 10, 0);
    QTest::newRow("S without D1") << wk("S", 0, 0, 5);
    QTest::newRow("E without D2") << wk("E", 10, 0, 5);
    QTest::newRow("G without height") << wk("G", 20, 6);
    QTest::newRow("L without D2") << wk("L", 10, 0, 5);
    QTest::newRow("R without height") << wk("R", 2, 3);
    QTest::newRow("O without radius") << wk("O", 16, 20, 10);
    QTest::newRow("O without height") << wk("O", 16, 20, 0, 4);
    // Both diameters are 0 and would fail the D1 = D2 check; the skip must come first.
    QTest::newRow("N without diameters, before the equality check") << wk("N", 0, 0, 5);
    QTest::newRow("N without height and angle") << wk("N", 10, 20);
    QTest::newRow("D without D2") << wk("D", 16, 0, 0, 10);
    QTest::newRow("T without height and radius") << wk("T", 16, 20);
    QTest::newRow("W without height and radius") << wk("W", 10, 20);
    QTest::newRow("X without D2") << wk("X", 10, 0, 2);
    QTest::newRow("Y without height and radius") << wk("Y", 10, 20);
    QTest::newRow("Z without D1") << wk("Z", 0, 20, 8);
}

void TestShapeCatalogue::skipRules() {
    QFETCH(Working, in);
    const CalcResult r = Calc_Volume(in, QStringLiteral("1"));
    QCOMPARE(r.kind, Kind::Skipped);
    QVERIFY(!r.inCascade());
    QVERIFY(!r.message);
    QVERIFY2(r.writes.isEmpty(), qPrintable(describe(r.writes)));
}

void TestShapeCatalogue::failedChecks_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<msg::Icon>("icon");
    QTest::addColumn<Writes>("nulls");
    using F = Field;
    const QString app;
    const QString incorrect = QStringLiteral("Incorrect Value");
    // These are the sets of fields that each kind of failed check sets to null, in the order they
    // are written.
    const Writes vol{null(F::Volume)};
    const Writes rv{null(F::Radius), null(F::Volume)};
    const Writes rhv{null(F::Radius), null(F::Height), null(F::Volume)};
    const Writes hnv{null(F::Height), null(F::Angle), null(F::Volume)};

    // The checks as stated.
    QTest::newRow("E D1 = D2") << wk("E", 10, 10, 5) << "D2 > D1 is required" << app << Icon::None
                               << vol;
    QTest::newRow("G D2 >= D1/2") << wk("G", 20, 10, 5) << "D2 < D1 / 2 is required" << incorrect
                                  << Icon::Critical << vol;
    QTest::newRow("L D2 < D1") << wk("L", 20, 10, 5) << "D2 > D1 is required" << incorrect
                               << Icon::Critical << vol;
    QTest::newRow("L D2 = D1") << wk("L", 10, 10, 5) << "D2 > D1 is required" << incorrect
                               << Icon::Critical << vol;
    QTest::newRow("N D1 = D2") << wk("N", 10, 10, 5) << "D1 & D2 cannot be equal" << incorrect
                               << Icon::Critical << vol;
    // A difference of 5e-8 between D1 and D2 still counts as equal.
    QTest::newRow("N D1 within 1e-7 of D2")
        << wk("N", 10, 10.00000005, 5) << "D1 & D2 cannot be equal" << incorrect << Icon::Critical
        << vol;
    QTest::newRow("N angle 180") << wk("N", 10, 20, 5, 0, 180) << "0 < N < 180 is required" << app
                                 << Icon::Critical << hnv;
    QTest::newRow("N negative angle")
        << wk("N", 10, 20, 5, 0, -30) << "0 < N < 180 is required" << app << Icon::Critical << hnv;
    QTest::newRow("N negative height")
        << wk("N", 10, 20, -5) << "0 < N < 180 is required" << app << Icon::Critical << hnv;
    QTest::newRow("O R >= D1/2") << wk("O", 16, 20, 10, 8) << "R < Min(D1/2,D2/2) is required"
                                 << app << Icon::Critical << rv;
    // R = 7 is below the larger half-diameter (10) but not below the smaller one (5), and the
    // check uses the smaller.
    QTest::newRow("O R below the larger half-diameter, not below the smaller")
        << wk("O", 10, 20, 10, 7) << "R < Min(D1/2,D2/2) is required" << app << Icon::Critical
        << rv;
    QTest::newRow("O R >= D2/2") << wk("O", 20, 16, 10, 9) << "R < Min(D1/2,D2/2) is required"
                                 << app << Icon::Critical << rv;
    QTest::newRow("O H < |D2-D1|/2")
        << wk("O", 16, 20, 1, 4) << "H > Abs(D2-D1)/2 is required" << app << Icon::Critical << rv;
    QTest::newRow("D R = 9") << wk("D", 16, 20, 0, 9) << "R >= MAX(D2/2,D1/2) is required" << app
                             << Icon::Critical << rhv;
    QTest::newRow("D height too large")
        << wk("D", 16, 20, 6) << "H < Sqrt(Abs((D2/2)^2-(D1/2)^2)) is required" << app
        << Icon::Critical << rhv;
    QTest::newRow("T R = D2/2") << wk("T", 16, 20, 0, 10) << "R > MAX(D1/2,D2/2) is required" << app
                                << Icon::None << rhv;
    QTest::newRow("T height too small")
        << wk("T", 16, 20, 5) << "Height not valid" << app << Icon::None << rhv;
    QTest::newRow("W R < |D2-D1|/2")
        << wk("W", 10, 20, 0, 4) << "R >= Abs(D2 - D1)/2 is required" << app << Icon::None << rhv;
    QTest::newRow("W H = |D2-D1|/2")
        << wk("W", 10, 20, 5) << "H > Abs(D2-D1)/2 is required" << app << Icon::None << rhv;
    QTest::newRow("X R = |D2-D1|/2")
        << wk("X", 10, 20, 0, 5) << "R > Abs((D2-D1)/2) is required" << app << Icon::None << rhv;
    QTest::newRow("X H = |D2-D1|/2")
        << wk("X", 10, 20, 5) << "H < Abs((D2-D1)/2) is required" << app << Icon::Critical << rhv;
    QTest::newRow("Y R = |D2-D1|/2") << wk("Y", 10, 20, 0, 5) << "R > Abs((D2-D1)/2) is required"
                                     << app << Icon::Critical << rhv;
    QTest::newRow("Y H = |D2-D1|/2")
        << wk("Y", 10, 20, 5) << "H < Abs((D2-D1)/2) is required" << app << Icon::Critical << rhv;
    QTest::newRow("Z R = |D2-D1|/2") << wk("Z", 10, 20, 0, 5) << "R > Abs(D2 - D1) / 2  is required"
                                     << incorrect << Icon::Critical << rhv;
    QTest::newRow("Z H = |D2-D1|/2") << wk("Z", 10, 20, 5) << "H > Abs(D2 - D1) / 2  is required"
                                     << incorrect << Icon::Critical << rhv;

    // Values that pass the stated check but would reach a negative height, a negative or
    // imaginary root or a division by zero: the branch's own message.
    QTest::newRow("N angle 179.93 past the true half-turn")
        << wk("N", 10, 20, 5, 0, 179.93) << "0 < N < 180 is required" << app << Icon::Critical
        << hnv;
    // The angle fails even with no height typed, so this case does not depend on a typed height.
    QTest::newRow("N angle 179.95") << wk("N", 10, 20, 0, 0, 179.95) << "0 < N < 180 is required"
                                    << app << Icon::Critical << hnv;
    QTest::newRow("D equal diameters, radius: no zone between them")
        << wk("D", 16, 16, 0, 10) << "R >= MAX(D2/2,D1/2) is required" << app << Icon::Critical
        << rhv;
    QTest::newRow("W equal diameters, height")
        << wk("W", 10, 10, 5) << "H > Abs(D2-D1)/2 is required" << app << Icon::None << rhv;
    QTest::newRow("W equal diameters, radius")
        << wk("W", 10, 10, 0, 5) << "R >= Abs(D2 - D1)/2 is required" << app << Icon::None << rhv;
    QTest::newRow("Z equal diameters, height")
        << wk("Z", 10, 10, 5) << "H > Abs(D2 - D1) / 2  is required" << incorrect << Icon::Critical
        << rhv;
    QTest::newRow("Z equal diameters, radius")
        << wk("Z", 10, 10, 0, 5) << "R > Abs(D2 - D1) / 2  is required" << incorrect
        << Icon::Critical << rhv;
    QTest::newRow("X equal diameters, radius")
        << wk("X", 10, 10, 0, 5) << "R > Abs((D2-D1)/2) is required" << app << Icon::None << rhv;
    QTest::newRow("Y equal diameters, radius")
        << wk("Y", 10, 10, 0, 5) << "R > Abs((D2-D1)/2) is required" << app << Icon::Critical
        << rhv;
    QTest::newRow("X negative height would give a negative radius")
        << wk("X", 10, 20, -2) << "H < Abs((D2-D1)/2) is required" << app << Icon::Critical << rhv;
    QTest::newRow("Y negative height would give a negative radius")
        << wk("Y", 10, 20, -2) << "H < Abs((D2-D1)/2) is required" << app << Icon::Critical << rhv;
    // These checks run before any formula, so negative input is refused with the stated check's
    // message instead of producing a negative or imaginary result.
    QTest::newRow("G negative D2 would give a negative angle")
        << wk("G", 20, -6, 10) << "D2 < D1 / 2 is required" << incorrect << Icon::Critical << vol;
    QTest::newRow("G negative D1 would take a negative root")
        << wk("G", -20, -15, 10) << "D2 < D1 / 2 is required" << incorrect << Icon::Critical << vol;
    QTest::newRow("L negative D1 would take a negative root")
        << wk("L", -20, 10, 10) << "D2 > D1 is required" << incorrect << Icon::Critical << vol;
    QTest::newRow("D negative diameters would take a negative root")
        << wk("D", -20, -16, 0, -5) << "R >= MAX(D2/2,D1/2) is required" << app << Icon::Critical
        << rhv;
    QTest::newRow("O negative radius beyond the mean radius")
        << wk("O", 16, 20, 10, -20) << "R < Min(D1/2,D2/2) is required" << app << Icon::Critical
        << rv;
}

void TestShapeCatalogue::failedChecks() {
    QFETCH(Working, in);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(msg::Icon, icon);
    QFETCH(Writes, nulls);
    const CalcResult r = Calc_Volume(in, QStringLiteral("1"));
    QCOMPARE(r.kind, Kind::CheckFailed);
    QVERIFY(!r.inCascade());
    QVERIFY(r.message);
    QCOMPARE(r.message->text, text);
    QCOMPARE(r.message->title, title);
    QCOMPARE(r.message->icon, icon);
    // The writes must equal the nulls exactly, with the same fields in the same order and nothing
    // else.
    QVERIFY2(r.writes == nulls, qPrintable(describe(r.writes)));
}

void TestShapeCatalogue::errors_data() {
    QTest::addColumn<Working>("in");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("number");
    // Dimensions of 1e200 push the volume past the double range, which gives Overflow.
    QTest::newRow("volume overflows") << wk("B", 1e200, 0, 1e200) << "1" << int(AppError::Overflow);
    QTest::newRow("N height overflows")
        << wk("N", 10, 20, 0, 0, 1e-320) << "1" << int(AppError::Overflow);
    // QString() is a null string, which gives InvalidUseOfNull; the part texts in the other tests
    // are non-null.
    QTest::newRow("Null part") << wk("B", 10, 0, 20) << QString()
                               << int(AppError::InvalidUseOfNull);
}

void TestShapeCatalogue::errors() {
    QFETCH(Working, in);
    QFETCH(QString, part);
    QFETCH(int, number);
    const CalcResult r = Calc_Volume(in, part);
    QCOMPARE(r.kind, Kind::Error);
    QVERIFY(!r.inCascade());
    QVERIFY(r.error);
    QCOMPARE(r.error->number(), number);
    QVERIFY2(r.writes.isEmpty(), qPrintable(describe(r.writes)));
}

// Every shape over a grid of typed values, including zeros, negatives, equal diameters and
// values on the edge of each check: a result is always finite, a dimension the routine derives
// (a written height, radius or angle that was not typed) is always above 0, and a volume is
// stored with its row's sign. Only values typed below 0 may end in an error.
void TestShapeCatalogue::noNonFiniteOrNegativeDerivedValue_data() {
    QTest::addColumn<QString>("code");
    // One row per character of kShapeCodes, so every shape code in the catalogue is swept.
    for (const char c : QByteArray(kShapeCodes))
        QTest::newRow(QByteArray(1, c).constData()) << QString(QLatin1Char(c));
}

// QVERIFY2 with the sweep's `where` as its text, built only when the check fails.
#define VERIFY_AT(statement) QVERIFY2(statement, (statement) ? "" : qPrintable(where()))

void TestShapeCatalogue::noNonFiniteOrNegativeDerivedValue() {
    QFETCH(QString, code);
    // The values include the near-equal pair 10 and 10.000000001 and the extremes 1e-9 and 1e6, so
    // checks are hit on their edges.
    const QList<double> diameters{-20, -8, 0, 1e-9, 5, 8, 10, 10.000000001, 16, 20, 1e6};
    const QList<double> lengths{0, -3, 1e-9, 2, 5, 5.000000005, 6, 8, 10, 12, 1e5};
    // Only N reads the angle; every other code gets the single angle 0, which keeps the grid
    // small. That is 11^4 x 2 = 29282 calls per code, and 263538 for N.
    const QList<double> angles = code == QLatin1String("N")
                                     ? QList<double>{0, -10, 1e-9, 30, 60, 179.9, 179.93, 180, 200}
                                     : QList<double>{0};
    int done = 0;
    for (double d1 : diameters)
        for (double d2 : diameters)
            for (double h : lengths)
                for (double r : lengths)
                    for (double n : angles)
                        for (const QString& part : {QStringLiteral("1"), QStringLiteral("1-")}) {
                            Working in = wk("", d1, d2, h, r, n, 0);
                            // The code is set from the data row after the Working value is built.
                            in.code = code;
                            const CalcResult res = Calc_Volume(in, part);
                            // The case and its writes, spelt out only for a check that fails.
                            const auto where = [&] {
                                return QStringLiteral("%1 part %2 d1=%3 d2=%4 h=%5 r=%6 n=%7: %8")
                                    .arg(code, part)
                                    .arg(d1)
                                    .arg(d2)
                                    .arg(h)
                                    .arg(r)
                                    .arg(n)
                                    .arg(describe(res.writes));
                            };
                            // The radius is left out, so a negative typed radius alone never
                            // excuses an Error result.
                            const bool negativeTyped = d1 < 0 || d2 < 0 || h < 0 || n < 0;
                            VERIFY_AT(res.kind != Kind::Error || negativeTyped);
                            for (const FieldWrite& w : res.writes) {
                                if (!w.value)
                                    continue;
                                VERIFY_AT(std::isfinite(*w.value));
                                // A write equal to what was typed counts as echoed, not derived.
                                // D1, D2 and Volume compare with themselves, so only height,
                                // radius and angle can count as derived here.
                                const double typed = w.field == Field::Height   ? h
                                                     : w.field == Field::Radius ? r
                                                     : w.field == Field::Angle  ? n
                                                                                : *w.value;
                                // Only a derived value must be strictly positive; an echoed typed
                                // 0 or -3 is allowed.
                                if (*w.value != typed)
                                    VERIFY_AT(*w.value > 0);
                                // Volumes must carry the part's sign: negative for a cavity and
                                // positive otherwise, never zero.
                                if (w.field == Field::Volume)
                                    VERIFY_AT(isCavity(part) ? *w.value < 0 : *w.value > 0);
                            }
                            // Counting Done results proves that the grid reached at least one real
                            // volume rather than only skips and refusals.
                            if (res.kind == Kind::Done)
                                ++done;
                        }
    // The grid must reach real results, not only refusals.
    QVERIFY(done > 0);
}

#undef VERIFY_AT

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestShapeCatalogue)
#include "tst_ShapeCatalogue.moc"
