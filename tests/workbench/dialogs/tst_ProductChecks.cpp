#include "workbench/core/ProductChecks.h"

#include <QtTest>

Q_DECLARE_METATYPE(ProductField)
Q_DECLARE_METATYPE(ProductInput)

class tst_ProductChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusals_data();
    void refusals();
    void accepted_data();
    void accepted();
    void storedValues();
};

namespace {

ProductInput typed(const QString& name, const QString& stations, const QString& eq,
                   const QString& density, const QString& dia) {
    ProductInput in;
    in.name = name;
    in.stations = stations;
    in.eqStation = eq;
    in.density = density;
    in.dia = dia;
    return in;
}

// Other products: "Bolt M10" and "Nut M8"; names compare without regard to case.
bool takenByOther(const QString& name) {
    return name.compare(QLatin1String("Bolt M10"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Nut M8"), Qt::CaseInsensitive) == 0;
}

} // namespace

void tst_ProductChecks::refusals_data() {
    QTest::addColumn<ProductInput>("input");
    QTest::addColumn<ProductField>("field");
    QTest::addColumn<QString>("message");

    const QString eqRule = QStringLiteral("1 <= Equalizing Station <= No. Of Stations");
    // The required fields, checked in the order of the form.
    QTest::newRow("name empty") << typed("", "3", "2", "7.85", "10") << ProductField::Name
                                << "Product is required";
    QTest::newRow("name of blanks")
        << typed("   ", "3", "2", "7.85", "10") << ProductField::Name << "Product is required";
    QTest::newRow("stations empty") << typed("Screw", "", "2", "7.85", "10")
                                    << ProductField::Stations << "No. Of Stations is required";
    QTest::newRow("equalizing station empty")
        << typed("Screw", "3", "", "7.85", "10") << ProductField::EqStation
        << "Equalizing Station is required";
    QTest::newRow("density empty")
        << typed("Screw", "3", "2", "", "10") << ProductField::Density << "Density is required";
    QTest::newRow("bar diameter empty")
        << typed("Screw", "3", "2", "7.85", "") << ProductField::Dia << "Bar Diameter is required";
    QTest::newRow("all empty: the name comes first")
        << typed("", "", "", "", "") << ProductField::Name << "Product is required";
    // The name.
    QTest::newRow("name of another product")
        << typed("Nut M8", "3", "2", "7.85", "10") << ProductField::Name << "already exists";
    QTest::newRow("name of another product with blanks around")
        << typed(" Nut M8\t ", "3", "2", "7.85", "10") << ProductField::Name
        << "A product named \"Nut M8\" already exists";
    QTest::newRow("name of another product in other case")
        << typed("BOLT m10", "3", "2", "7.85", "10") << ProductField::Name << "already exists";
    // Stations (text can arrive pasted, unfiltered).
    QTest::newRow("equalizing above stations")
        << typed("Screw", "3", "4", "7.85", "10") << ProductField::EqStation << eqRule;
    QTest::newRow("equalizing 0") << typed("Screw", "3", "0", "7.85", "10")
                                  << ProductField::EqStation << eqRule;
    QTest::newRow("equalizing not whole")
        << typed("Screw", "3", "1.5", "7.85", "10") << ProductField::EqStation << eqRule;
    QTest::newRow("stations 0") << typed("Screw", "0", "1", "7.85", "10") << ProductField::Stations
                                << "No. Of Stations must be a whole";
    QTest::newRow("stations not whole") << typed("Screw", "2.5", "1", "7.85", "10")
                                        << ProductField::Stations << "No. Of Stations must be";
    QTest::newRow("stations beyond 16 bits") << typed("Screw", "40000", "1", "7.85", "10")
                                             << ProductField::Stations << "from 1 to 32767";
    QTest::newRow("stations not a number") << typed("Screw", "3a", "1", "7.85", "10")
                                           << ProductField::Stations << "No. Of Stations must be";
    // Density and bar diameter: numbers in ranges the totals can use, which the message names.
    const QString densityRule = QStringLiteral("Density must be a number from 1E-10 to 100000");
    const QString diaRule = QStringLiteral("Bar Diameter must be a number from 0.01 to 1000 mm");
    QTest::newRow("density 0") << typed("Screw", "3", "2", "0", "10") << ProductField::Density
                               << densityRule;
    QTest::newRow("density negative")
        << typed("Screw", "3", "2", "-7.85", "10") << ProductField::Density << densityRule;
    QTest::newRow("density just below the range")
        << typed("Screw", "3", "2", "0.000000000099", "10") << ProductField::Density << densityRule;
    QTest::newRow("density just above the range")
        << typed("Screw", "3", "2", "100000.1", "10") << ProductField::Density << densityRule;
    QTest::newRow("density of 38 digits (7.29E+37)")
        << typed("Screw", "3", "2", "72900000000000000000000000000000000000", "10")
        << ProductField::Density << densityRule;
    QTest::newRow("density a lone point")
        << typed("Screw", "3", "2", ".", "10") << ProductField::Density << densityRule;
    QTest::newRow("density with two points")
        << typed("Screw", "3", "2", "7.8.5", "10") << ProductField::Density << densityRule;
    QTest::newRow("density with a comma")
        << typed("Screw", "3", "2", "7,85", "10") << ProductField::Density << densityRule;
    QTest::newRow("density in exponent form beyond single")
        << typed("Screw", "3", "2", "1e39", "10") << ProductField::Density << densityRule;
    QTest::newRow("bar diameter 0.0")
        << typed("Screw", "3", "2", "7.85", "0.0") << ProductField::Dia << diaRule;
    QTest::newRow("bar diameter 1e-45")
        << typed("Screw", "3", "2", "7.85", "1e-45") << ProductField::Dia << diaRule;
    QTest::newRow("bar diameter of 45 decimals")
        << typed("Screw", "3", "2", "7.85", "0." + QString(44, u'0') + "1") << ProductField::Dia
        << diaRule;
    QTest::newRow("bar diameter just below the range")
        << typed("Screw", "3", "2", "7.85", "0.0099") << ProductField::Dia << diaRule;
    QTest::newRow("bar diameter just above the range")
        << typed("Screw", "3", "2", "7.85", "1000.01") << ProductField::Dia << diaRule;
    QTest::newRow("bar diameter 1.2.3")
        << typed("Screw", "3", "2", "7.85", "1.2.3") << ProductField::Dia << diaRule;
    QTest::newRow("bar diameter of 400 digits")
        << typed("Screw", "3", "2", "7.85", QString(400, u'9')) << ProductField::Dia << diaRule;
    QTest::newRow("both out of range: density first")
        << typed("Screw", "3", "2", "0", "0") << ProductField::Density << densityRule;
}

void tst_ProductChecks::refusals() {
    QFETCH(ProductInput, input);
    QFETCH(ProductField, field);
    QFETCH(QString, message);
    const ProductCheckResult r = checkProduct(input, takenByOther);
    QVERIFY(!r.ok);
    QCOMPARE(r.field, field);
    QVERIFY2(r.message.contains(message), qPrintable(r.message));
}

void tst_ProductChecks::accepted_data() {
    QTest::addColumn<ProductInput>("input");
    QTest::addColumn<int>("stations");
    QTest::addColumn<int>("eq");
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("dia");

    QTest::newRow("usual") << typed("Screw", "3", "2", "0.00000785", "10.5") << 3 << 2 << 7.85e-6
                           << 10.5;
    QTest::newRow("equalizing = stations")
        << typed("Screw", "4", "4", "7.85", "8") << 4 << 4 << 7.85 << 8.0;
    QTest::newRow("equalizing 1 of 1")
        << typed("Screw", "1", "1", "7.85", "8") << 1 << 1 << 7.85 << 8.0;
    QTest::newRow("stations 32767")
        << typed("Screw", "32767", "32767", "7.85", "8") << 32767 << 32767 << 7.85 << 8.0;
    QTest::newRow("point at the end and at the start")
        << typed("Screw", "2", "1", "7.", ".5") << 2 << 1 << 7.0 << 0.5;
    QTest::newRow("the lower ends of the ranges")
        << typed("Screw", "2", "1", "0.0000000001", "0.01") << 2 << 1 << 1e-10 << 0.01;
    QTest::newRow("the upper ends of the ranges")
        << typed("Screw", "2", "1", "100000", "1000") << 2 << 1 << 1e5 << 1000.0;
    QTest::newRow("a density in t/mm3")
        << typed("Screw", "2", "1", "0.00000000785", "6.5") << 2 << 1 << 7.85e-9 << 6.5;
}

void tst_ProductChecks::accepted() {
    QFETCH(ProductInput, input);
    QFETCH(int, stations);
    QFETCH(int, eq);
    QFETCH(double, density);
    QFETCH(double, dia);
    const ProductCheckResult r = checkProduct(input, takenByOther);
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(r.record.name, input.name);
    QCOMPARE(r.record.no_of_stations.typeId(), QMetaType::Int);
    QCOMPARE(r.record.no_of_stations.toInt(), stations);
    QCOMPARE(r.record.equalizing_station.typeId(), QMetaType::Int);
    QCOMPARE(r.record.equalizing_station.toInt(), eq);
    QCOMPARE(r.record.density.typeId(), QMetaType::Double);
    QCOMPARE(r.record.density.toDouble(), density);
    QCOMPARE(r.record.wire_dia.typeId(), QMetaType::Double);
    QCOMPARE(r.record.wire_dia.toDouble(), dia);
}

void tst_ProductChecks::storedValues() {
    // The name is stored without the blanks around it; those inside stay.
    ProductInput in = typed(" \tO'Neil bolt  ", "3", "2", "7.85", "10");
    in.company = QStringLiteral("ACME");
    in.material = QStringLiteral("C15C");
    in.designer = QStringLiteral("  ");
    const ProductCheckResult r = checkProduct(in, takenByOther);
    QVERIFY(r.ok);
    QCOMPARE(r.record.name, QStringLiteral("O'Neil bolt"));
    QCOMPARE(r.record.company.toString(), QStringLiteral("ACME"));
    QCOMPARE(r.record.material.toString(), QStringLiteral("C15C"));
    QCOMPARE(r.record.designer.toString(), QStringLiteral("  "));
    // Empty optional fields are stored as Null.
    QVERIFY(r.record.machine.isNull());
    QVERIFY(r.record.partno.isNull());

    in.material.clear();
    QVERIFY(checkProduct(in, takenByOther).record.material.isNull());
}

QTEST_APPLESS_MAIN(tst_ProductChecks)
#include "tst_ProductChecks.moc"
