// Handing files to the desktop: a missing file, a file no program takes, the programs the
// desktop entries offer for a type.
#include "platform/core/SystemViewer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray entry(const QByteArray& mimeTypes, const QByteArray& extra = {}) {
    return "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=" + mimeTypes +
           "\n" + extra;
}

} // namespace

class tst_SystemViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { systemViewer::setOpener({}); }
    void tryOpen_data();
    void tryOpen();
    void handlersOf();
};

void tst_SystemViewer::tryOpen_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("openerAccepts");
    QTest::addColumn<systemViewer::Result>("expected");
    QTest::addColumn<int>("openerCalls");
    QTest::newRow("opened") << true << true << systemViewer::Result::Opened << 1;
    QTest::newRow("no viewer") << true << false << systemViewer::Result::NoViewer << 1;
    QTest::newRow("missing") << false << true << systemViewer::Result::Missing << 0;
}

void tst_SystemViewer::tryOpen() {
    QFETCH(bool, fileThere);
    QFETCH(bool, openerAccepts);
    QFETCH(systemViewer::Result, expected);
    QFETCH(int, openerCalls);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tolva_Manual.pdf"));
    if (fileThere)
        writeFile(path, "%PDF-1.4\n");
    QStringList opened;
    systemViewer::setOpener([&](const QString& p) {
        opened << p;
        return openerAccepts;
    });
    QCOMPARE(systemViewer::tryOpen(path), expected);
    QCOMPARE(systemViewer::open(path), expected == systemViewer::Result::Opened);
    QCOMPARE(opened.size(), 2 * openerCalls);
    if (openerCalls)
        QCOMPARE(opened.first(), path);
}

void tst_SystemViewer::handlersOf() {
    QTemporaryDir dir;
    const QString user = dir.filePath(QStringLiteral("user"));
    const QString system = dir.filePath(QStringLiteral("system"));
    const QStringList pdf{QStringLiteral("application/pdf"), QStringLiteral("application/x-pdf")};

    writeFile(system + QStringLiteral("/evince.desktop"), entry("application/pdf;image/tiff;"));
    writeFile(system + QStringLiteral("/aliased.desktop"), entry("application/x-pdf;"));
    writeFile(system + QStringLiteral("/kde/okular.desktop"), entry("application/pdf;"));
    writeFile(system + QStringLiteral("/pictures.desktop"), entry("image/png;image/jpeg;"));
    writeFile(system + QStringLiteral("/link.desktop"),
              "[Desktop Entry]\nType=Link\nURL=file:///x.pdf\nMimeType=application/pdf;\n");
    writeFile(system + QStringLiteral("/hidden.desktop"),
              entry("application/pdf;", "Hidden=true\n"));
    // A type named only in another group is not what the program opens.
    writeFile(system + QStringLiteral("/action.desktop"),
              "[Desktop Entry]\nType=Application\nName=A\n[Desktop Action x]\n"
              "MimeType=application/pdf;\n");
    // The user's own entry, marked Hidden, removes the system's of the same name.
    writeFile(user + QStringLiteral("/aliased.desktop"),
              entry("application/x-pdf;", "Hidden=true\n"));
    writeFile(system + QStringLiteral("/notes.txt"), "MimeType=application/pdf;\n");

    QStringList found = systemViewer::handlersOf(pdf, {user, system});
    found.sort();
    QCOMPARE(found,
             (QStringList{QStringLiteral("evince.desktop"), QStringLiteral("okular.desktop")}));
    QCOMPARE(systemViewer::handlersOf(pdf, {system}).size(), 3);
    QVERIFY(systemViewer::handlersOf({QStringLiteral("image/svg+xml")}, {user, system}).isEmpty());
    QVERIFY(systemViewer::handlersOf(pdf, {dir.filePath(QStringLiteral("none"))}).isEmpty());
}

QTEST_APPLESS_MAIN(tst_SystemViewer)
#include "tst_SystemViewer.moc"
