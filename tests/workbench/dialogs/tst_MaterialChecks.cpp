// The values a material may have: a flow curve that means something and shearing loads a box
// can show; each refusal names the box and the range in words.
#include "workbench/core/MaterialChecks.h"

#include <QtTest>

Q_DECLARE_METATYPE(MaterialField)

namespace {

// The table entry of a value.
const MaterialValueField* fieldOf(MaterialField field) {
    for (const MaterialValueField& f : materialValueFields())
        if (f.field == field)
            return &f;
    return nullptr;
}

// C15C as typed, with one value replaced.
MaterialInput c15c(MaterialField field = MaterialField::None, const QString& value = {}) {
    MaterialInput in{QStringLiteral("C15C"), QStringLiteral("648"), QStringLiteral("0.199"),
                     QStringLiteral("385"), QStringLiteral("0.8")};
    if (const MaterialValueField* f = fieldOf(field))
        in.*f->typed = value;
    return in;
}

} // namespace

class tst_MaterialChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesOutOfRange_data();
    void valuesOutOfRange();
    void valuesInRange_data();
    void valuesInRange();
};

void tst_MaterialChecks::valuesOutOfRange_data() {
    QTest::addColumn<MaterialField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString k = QStringLiteral(
        "Compressive Strength (K) must be a number above 0 and at most 10000 N/Sq. mm");
    const QString n =
        QStringLiteral("Modulus of Elasticisty (N) must be a number from 0 to below 1");
    const QString rm =
        QStringLiteral("Tensile Strength must be a number above 0 and at most 10000 N/Sq. mm");
    const QString ef =
        QStringLiteral("Trimming Coefficient (EF) must be a number above 0 and at most 2");
    QTest::newRow("K -5") << MaterialField::K << "-5" << k;
    QTest::newRow("K 0") << MaterialField::K << "0" << k;
    QTest::newRow("K above the range") << MaterialField::K << "10000.5" << k;
    QTest::newRow("K not a number") << MaterialField::K << "hard" << k;
    QTest::newRow("K of 400 digits") << MaterialField::K << QString(400, u'9') << k;
    QTest::newRow("n negative") << MaterialField::N << "-0.1" << n;
    QTest::newRow("n 1") << MaterialField::N << "1" << n;
    QTest::newRow("n 2") << MaterialField::N << "2" << n;
    QTest::newRow("n blanks only") << MaterialField::N << "  " << n;
    QTest::newRow("Rm 0") << MaterialField::TensileStrength << "0" << rm;
    QTest::newRow("Rm negative") << MaterialField::TensileStrength << "-420" << rm;
    QTest::newRow("Rm with a comma") << MaterialField::TensileStrength << "420,5" << rm;
    QTest::newRow("EF 3e38") << MaterialField::Ef << "3e38" << ef;
    QTest::newRow("EF 1e39") << MaterialField::Ef << "1e39" << ef;
    QTest::newRow("EF 0") << MaterialField::Ef << "0" << ef;
    QTest::newRow("EF just above 2") << MaterialField::Ef << "2.001" << ef;
}

void tst_MaterialChecks::valuesOutOfRange() {
    QFETCH(MaterialField, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const MaterialCheckResult r = checkMaterial(c15c(field, typed), {});
    QVERIFY(!r.ok);
    QVERIFY(!r.missingValues);
    QCOMPARE(r.field, field);
    QCOMPARE(r.message, message);
}

void tst_MaterialChecks::valuesInRange_data() {
    QTest::addColumn<MaterialField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");

    QTest::newRow("C15C as it is") << MaterialField::None << "" << 0.0;
    QTest::newRow("K at its upper end") << MaterialField::K << "10000" << 10000.0;
    QTest::newRow("K just above 0") << MaterialField::K << "0.001" << 0.001;
    QTest::newRow("n 0: no hardening") << MaterialField::N << "0" << 0.0;
    QTest::newRow("n just below 1") << MaterialField::N << "0.999" << 0.999;
    QTest::newRow("Rm in exponent form") << MaterialField::TensileStrength << "4.2e2" << 420.0;
    QTest::newRow("EF 2") << MaterialField::Ef << "2" << 2.0;
}

void tst_MaterialChecks::valuesInRange() {
    QFETCH(MaterialField, field);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    const MaterialCheckResult r = checkMaterial(c15c(field, typed), {});
    QVERIFY2(r.ok, qPrintable(r.message));
    const MaterialValueField* f = fieldOf(field);
    if (!f) {
        QCOMPARE(r.record.k.toDouble(), 648.0);
        QCOMPARE(r.record.ef.toDouble(), 0.8);
        return;
    }
    const QVariant& value = r.record.*f->stored;
    QCOMPARE(value.typeId(), QMetaType::Double);
    QCOMPARE(value.toDouble(), stored);
}

QTEST_APPLESS_MAIN(tst_MaterialChecks)
#include "tst_MaterialChecks.moc"
