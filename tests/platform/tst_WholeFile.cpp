// Files written whole or not at all: a full disk, a folder that cannot be written and a missing
// folder leave no trace and keep an earlier file; a success puts the whole file in place.
#include "platform/core/WholeFile.h"

#include "FullDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class tst_WholeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesWholeOrNothing_data();
    void writesWholeOrNothing();
    void replacesAnEarlierFileKeepingItsMode();
    void followsALink();
    void failureText_data();
    void failureText();
};

void tst_WholeFile::writesWholeOrNothing_data() {
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QString>("where"); // "", "missing folder" or "read-only folder"
    QTest::addColumn<qint64>("limit");  // 0: none
    QTest::addColumn<int>("reason");    // -1: written
    using R = wholeFile::Failure::Reason;
    QTest::newRow("new file") << false << "" << qint64(0) << -1;
    QTest::newRow("over an earlier file") << true << "" << qint64(0) << -1;
    QTest::newRow("full disk") << false << "" << qint64(1000) << int(R::NoRoom);
    QTest::newRow("full disk, earlier file") << true << "" << qint64(1000) << int(R::NoRoom);
    QTest::newRow("full disk at the last byte") << true << "" << qint64(4095) << int(R::NoRoom);
    QTest::newRow("missing folder") << false << "missing folder" << qint64(0) << int(R::Other);
    QTest::newRow("read-only folder, earlier file")
        << true << "read-only folder" << qint64(0) << int(R::NotAllowed);
}

void tst_WholeFile::writesWholeOrNothing() {
    QFETCH(bool, earlier);
    QFETCH(QString, where);
    QFETCH(qint64, limit);
    QFETCH(int, reason);
    if (where == "read-only folder" && geteuid() == 0)
        QSKIP("the superuser writes every folder");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = where == "missing folder" ? dir.filePath("gone") : dir.path();
    const QString path = folder + "/part.bin";
    const QByteArray old("the earlier file");
    if (earlier)
        QVERIFY(putFile(path, old));
    if (where == "read-only folder")
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList before = entriesOf(folder);
    const QByteArray bytes(4096, 'x');

    std::optional<wholeFile::Failure> failure;
    {
        FileSizeLimit limited(limit > 0 ? rlim_t(limit) : RLIM_INFINITY);
        QVERIFY(limited.active());
        failure = wholeFile::write(path, bytes);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    if (reason < 0) {
        QVERIFY2(!failure, qPrintable(failure ? failure->systemText : QString()));
        QCOMPARE(fileBytes(path), bytes);
        QStringList expected = before;
        if (!earlier)
            expected.append("part.bin");
        QCOMPARE(entriesOf(folder), expected);
        return;
    }
    QVERIFY(failure);
    QCOMPARE(int(failure->reason), reason);
    QVERIFY(!failure->systemText.isEmpty());
    QCOMPARE(failure->keptEarlier, earlier);
    QCOMPARE(entriesOf(folder), before);
    if (earlier)
        QCOMPARE(fileBytes(path), old);
}

void tst_WholeFile::replacesAnEarlierFileKeepingItsMode() {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    QVERIFY(putFile(path, "old"));
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, mode));
    QVERIFY(!wholeFile::write(path, "new"));
    QCOMPARE(fileBytes(path), QByteArray("new"));
    QCOMPARE(QFile::permissions(path) & 0x7077, mode); // owner, group, others
}

void tst_WholeFile::followsALink() {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.bmp");
    const QString link = dir.filePath("link.bmp");
    QVERIFY(putFile(real, "old"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(!wholeFile::write(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(real), QByteArray("new"));
}

void tst_WholeFile::failureText_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("keptEarlier");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");
    using R = wholeFile::Failure::Reason;
    const QString unchanged = "The earlier file of that name is unchanged.";
    const QString makeRoom = "Make room on the disk and try again.";
    QTest::newRow("no room, earlier file")
        << int(R::NoRoom) << true
        << QStringList{"\"/data/M8 - Volume.pdf\" cannot be written", "no room", "(why)", unchanged,
                       makeRoom}
        << QStringList{};
    QTest::newRow("not allowed, no earlier file")
        << int(R::NotAllowed) << false
        << QStringList{"\"/data/M8 - Volume.pdf\" cannot be written", "may not be written", "(why)"}
        << QStringList{unchanged, makeRoom};
    QTest::newRow("other") << int(R::Other) << true
                           << QStringList{"cannot be written: why.", unchanged}
                           << QStringList{makeRoom};
}

void tst_WholeFile::failureText() {
    QFETCH(int, reason);
    QFETCH(bool, keptEarlier);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);
    const QString text = wholeFile::failureText(
        "/data/M8 - Volume.pdf",
        wholeFile::Failure{wholeFile::Failure::Reason(reason), "why", keptEarlier});
    for (const QString& part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString& part : saysNot)
        QVERIFY2(!text.contains(part), qPrintable(text));
}

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_WholeFile.moc"
