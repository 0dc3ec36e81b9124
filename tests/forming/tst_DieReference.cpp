// The reference diameters beside D2 and D3 of the cased-die forms, digits and failures.
#include "forming/core/DieReference.h"

#include <QtTest>

using namespace forming;

namespace {
const QString kKeep = QStringLiteral("<keep>");
QString shown(const std::optional<QString>& v) {
    return v.value_or(kKeep);
}
} // namespace

class tst_DieReference : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // kind "double": D1, D4 and the D3 reference box's old text give both reference boxes;
    // kind "single": D1 and D4 give the D2 reference. <keep>: the box keeps its text.
    void references_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("D1");
        QTest::addColumn<QString>("D4");
        QTest::addColumn<QString>("oldD3Ref");
        QTest::addColumn<QString>("D3Ref");
        QTest::addColumn<QString>("D2Ref");
        const QString e20 = QStringLiteral("100000000000000000000"); // 1e20
        QTest::newRow("double 10/100") << "double"
                                       << "10"
                                       << "100"
                                       << ""
                                       << "46.4158883361278"
                                       << "21.5443472261264";
        QTest::newRow("double 0/10") << "double"
                                     << "0"
                                     << "10"
                                     << ""
                                     << "0"
                                     << "0";
        QTest::newRow("double D4 empty") << "double"
                                         << "10"
                                         << ""
                                         << "5" << kKeep << kKeep;
        QTest::newRow("double D1 empty") << "double"
                                         << ""
                                         << "100"
                                         << "5" << kKeep << kKeep;
        // D4 unreadable: the D3 box keeps its text and D2 follows from that text and D1.
        QTest::newRow("double D4 '.'") << "double"
                                       << "10"
                                       << "."
                                       << "46.4158883361278" << kKeep << "21.5443472261264";
        QTest::newRow("double D4 '1.2.3', D3 box empty") << "double"
                                                         << "10"
                                                         << "1.2.3"
                                                         << "" << kKeep << kKeep;
        QTest::newRow("double D1 '.'") << "double"
                                       << "."
                                       << "100"
                                       << "5" << kKeep << kKeep;
        // D1 x D4 beyond single precision: the first step fails, the second uses the old text.
        QTest::newRow("double overflow")
            << "double" << e20 << e20 << "4" << kKeep << "20000000200.4088";
        QTest::newRow("double D1 beyond single")
            << "double" << QStringLiteral("9").repeated(40) << "10"
            << "5" << kKeep << kKeep;
        // A reference in exponent form is read back like any other.
        QTest::newRow("double large, exponent form") << "double"
                                                     << "10000000000000000"
                                                     << "10000000000000000"
                                                     << ""
                                                     << "1.00000002014592E+16"
                                                     << "1.00000002725642E+16";
        QTest::newRow("double small, exponent form") << "double"
                                                     << ".00001"
                                                     << ".00001"
                                                     << "5"
                                                     << "9.99999972900123E-06"
                                                     << "9.99999974737875E-06";
        QTest::newRow("double D4 '.', old D3 box in exponent form")
            << "double"
            << "10"
            << "."
            << "1E+16" << kKeep << "316227770.326457";
        QTest::newRow("single 10/100") << "single"
                                       << "10"
                                       << "100"
                                       << "" << kKeep << "31.6227766016838";
        QTest::newRow("single 0/7") << "single"
                                    << "0"
                                    << "7"
                                    << "" << kKeep << "0";
        QTest::newRow("single D1 empty") << "single"
                                         << ""
                                         << "100"
                                         << "" << kKeep << kKeep;
        QTest::newRow("single D4 empty") << "single"
                                         << "10"
                                         << ""
                                         << "" << kKeep << kKeep;
        QTest::newRow("single lone '.'") << "single"
                                         << "."
                                         << "100"
                                         << "" << kKeep << kKeep;
        QTest::newRow("single D4 '1.2.3'") << "single"
                                           << "10"
                                           << "1.2.3"
                                           << "" << kKeep << kKeep;
        QTest::newRow("single single-precision read") << "single"
                                                      << "2.2"
                                                      << "10"
                                                      << "" << kKeep << "4.69041581065444";
    }
    void references() {
        QFETCH(QString, kind);
        QFETCH(QString, D1);
        QFETCH(QString, D4);
        QFETCH(QString, oldD3Ref);
        QFETCH(QString, D3Ref);
        QFETCH(QString, D2Ref);
        if (kind == QLatin1String("double")) {
            const DoubleReferenceResult r = doubleDieReference({D1, D4, oldD3Ref});
            QCOMPARE(shown(r.D3Ref), D3Ref);
            QCOMPARE(shown(r.D2Ref), D2Ref);
        } else {
            QCOMPARE(shown(singleDieReference(D1, D4)), D2Ref);
        }
    }
};

QTEST_GUILESS_MAIN(tst_DieReference)
#include "tst_DieReference.moc"
