#include "FullDisk.h"
#include "platform/core/DataFolder.h"
#include "workbench/core/ManualInstaller.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using manualInstaller::Result;
Q_DECLARE_METATYPE(manualInstaller::Result)

class tst_ManualInstaller : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installFile_data();
    void installFile();
    void failureLeavesTheTarget_data();
    void failureLeavesTheTarget();
    void builtInManualIsAPdf();
    void installPutsTheManualIntoTheDataFolder();
};

namespace {

void write(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void tst_ManualInstaller::installFile_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<Result>("result");
    const QByteArray manual("%PDF-1.4 the manual of this build");
    QTest::newRow("missing") << false << QByteArray() << Result::Copied;
    QTest::newRow("same bytes") << true << manual << Result::Unchanged;
    QTest::newRow("older manual") << true << QByteArray("%PDF-1.4 an older manual")
                                  << Result::Copied;
    QTest::newRow("same size, other bytes")
        << true << QByteArray("%PDF-1.4 the manual of this BUILD") << Result::Copied;
    QTest::newRow("empty file") << true << QByteArray() << Result::Copied;
}

void tst_ManualInstaller::installFile() {
    QFETCH(bool, targetExists);
    QFETCH(QByteArray, target);
    QFETCH(Result, result);
    const QByteArray manual("%PDF-1.4 the manual of this build");
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("built.pdf"));
    const QString installed = dir.filePath(QStringLiteral("Tolva_Manual.pdf"));
    write(source, manual);
    if (targetExists)
        write(installed, target);
    const QDateTime before = QFileInfo(installed).lastModified();

    QCOMPARE(manualInstaller::installFile(source, installed), result);
    QCOMPARE(read(installed), manual);
    if (result == Result::Unchanged)
        QCOMPARE(QFileInfo(installed).lastModified(), before);
}

void tst_ManualInstaller::failureLeavesTheTarget_data() {
    QTest::addColumn<bool>("sourceThere");
    QTest::addColumn<qint64>("limit"); // 0: none
    QTest::newRow("unreadable source") << false << qint64(0);
    QTest::newRow("full disk") << true << qint64(100);
}

void tst_ManualInstaller::failureLeavesTheTarget() {
    QFETCH(bool, sourceThere);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("built.pdf"));
    if (sourceThere)
        write(source, QByteArray(4096, 'm'));
    const QString installed = dir.filePath(QStringLiteral("Tolva_Manual.pdf"));
    write(installed, "%PDF-1.4 the user's copy");
    const QStringList before = entriesOf(dir.path());
    {
        const FileSizeLimit limited(limit > 0 ? rlim_t(limit) : RLIM_INFINITY);
        QVERIFY(limited.active());
        QCOMPARE(manualInstaller::installFile(source, installed), Result::Failed);
    }
    QCOMPARE(read(installed), QByteArray("%PDF-1.4 the user's copy"));
    QCOMPARE(entriesOf(dir.path()), before);
}

void tst_ManualInstaller::builtInManualIsAPdf() {
    const QByteArray pdf = read(manualInstaller::kBuiltIn);
    QVERIFY2(pdf.startsWith("%PDF-"), "the built-in manual is missing or not a PDF");
    // A4 pages (595 x 842 points), more than one of them.
    QVERIFY(pdf.contains("/MediaBox [0 0 595"));
    QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
                pdf.count("/Type /Page/") >
            1);
}

void tst_ManualInstaller::installPutsTheManualIntoTheDataFolder() {
    const QString installed = dataFolder::filePath(manualInstaller::kFileName);
    QFile::remove(installed);
    QCOMPARE(manualInstaller::install(), Result::Copied);
    QCOMPARE(read(installed), read(manualInstaller::kBuiltIn));
    QCOMPARE(manualInstaller::install(), Result::Unchanged);
}

QTEST_APPLESS_MAIN(tst_ManualInstaller)
#include "tst_ManualInstaller.moc"
