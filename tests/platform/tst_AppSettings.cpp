// The per-user settings: defaults, values stored as text, and text that is not a number.
#include "platform/core/AppSettings.h"

#include <QSettings>
#include <QtTest>

using Key = AppSettings::Key;

namespace {

// The store as any other program (or the user) sees it: application "Tolvaster",
// section "Settings".
QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvaster"),
                     QStringLiteral("Tolvaster"));
}

QString storedText(const QString& keyName) {
    return store().value(QStringLiteral("Settings/") + keyName).toString();
}

void storeText(const QString& keyName, const QString& text) {
    QSettings s = store();
    s.setValue(QStringLiteral("Settings/") + keyName, text);
    s.sync();
}

// Floats compared exactly (QCOMPARE on floats allows a relative difference).
QString exact(float v) {
    return QString::number(v, 'g', 9);
}

} // namespace

class tst_AppSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QSettings s = store();
        s.clear();
        s.sync();
    }

    void firstStartDefaults_data();
    void firstStartDefaults();
    void storedAsSinglePrecisionText_data();
    void storedAsSinglePrecisionText();
    void textThatIsNotANumberReadsAsDefault_data();
    void textThatIsNotANumberReadsAsDefault();
};

void tst_AppSettings::firstStartDefaults_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("expected");

    QTest::newRow("MainLeft") << Key::MainLeft << "MainLeft" << 1000.0f;
    QTest::newRow("MainTop") << Key::MainTop << "MainTop" << 1000.0f;
    QTest::newRow("MainWidth") << Key::MainWidth << "MainWidth" << 6500.0f;
    QTest::newRow("MainHeight") << Key::MainHeight << "MainHeight" << 6500.0f;
    QTest::newRow("FloatLeft") << Key::FloatLeft << "FloatLeft" << 1000.0f;
    QTest::newRow("FloatTop") << Key::FloatTop << "FloatTop" << 1000.0f;
    QTest::newRow("DieTypeLeft") << Key::DieTypeLeft << "DieTypeLeft" << 1000.0f;
    QTest::newRow("DieTypeTop") << Key::DieTypeTop << "DieTypeTop" << 1000.0f;
}

void tst_AppSettings::firstStartDefaults() {
    QFETCH(Key, key);
    QFETCH(QString, name);
    QFETCH(float, expected);

    QCOMPARE(AppSettings::name(key), name);
    QVERIFY(store().allKeys().isEmpty());
    QCOMPARE(exact(AppSettings::read(key)), exact(expected));
    // Reading a missing key does not write it.
    QVERIFY(store().allKeys().isEmpty());
}

void tst_AppSettings::storedAsSinglePrecisionText_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("readBack");

    QTest::newRow("whole twips") << Key::MainLeft << 2250.0f << "2250" << 2250.0f;
    QTest::newRow("half a twip") << Key::MainTop << 1012.5f << "1012.5" << 1012.5f;
    QTest::newRow("zero") << Key::FloatLeft << 0.0f << "0" << 0.0f;
    QTest::newRow("negative (a second screen on the left)")
        << Key::FloatTop << -1440.0f << "-1440" << -1440.0f;
    QTest::newRow("seven significant digits")
        << Key::MainWidth << 12.727272f << "12.72727" << 12.72727f;
    QTest::newRow("one tenth without float noise") << Key::DieTypeLeft << 0.1f << "0.1" << 0.1f;
    QTest::newRow("twips at 110 dpi")
        << Key::DieTypeTop << float(1440.0 / 110 * 7) << "91.63636" << 91.63636f;
    QTest::newRow("eight digits in exponent form")
        << Key::MainHeight << 12345678.0f << "1.234568E+07" << 12345680.0f;
}

void tst_AppSettings::storedAsSinglePrecisionText() {
    QFETCH(Key, key);
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(float, readBack);

    AppSettings::save(key, value);
    QCOMPARE(storedText(AppSettings::name(key)), text);
    QCOMPARE(exact(AppSettings::read(key)), exact(readBack));
}

void tst_AppSettings::textThatIsNotANumberReadsAsDefault_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");

    QTest::newRow("letters") << Key::MainLeft << "abc" << 1000.0f;
    QTest::newRow("empty text") << Key::MainWidth << "" << 6500.0f;
    QTest::newRow("number followed by letters") << Key::MainHeight << "12abc" << 6500.0f;
    QTest::newRow("two points") << Key::MainTop << "1.2.3" << 1000.0f;
    QTest::newRow("a lone point") << Key::FloatLeft << "." << 1000.0f;
    QTest::newRow("decimal comma") << Key::FloatTop << "1,5" << 1000.0f;
    QTest::newRow("too large for any number") << Key::DieTypeLeft << "1e999" << 1000.0f;
    QTest::newRow("nan") << Key::DieTypeTop << "nan" << 1000.0f;
    QTest::newRow("inf") << Key::MainWidth << "inf" << 6500.0f;
    // What is a number is read as one.
    QTest::newRow("blanks around a number") << Key::MainLeft << " 1500 " << 1500.0f;
    QTest::newRow("exponent form") << Key::MainHeight << "1.5E+03" << 1500.0f;
}

void tst_AppSettings::textThatIsNotANumberReadsAsDefault() {
    QFETCH(Key, key);
    QFETCH(QString, text);
    QFETCH(float, expected);

    storeText(AppSettings::name(key), text);
    QCOMPARE(exact(AppSettings::read(key)), exact(expected));
}

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_AppSettings.moc"
