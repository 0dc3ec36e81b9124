#include "FocusedKey.h"
#include "ScriptedMessages.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "workbench/ui/frmAbout.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class tst_frmAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void texts();
    void systemInfoButtonIsHiddenButReachable();
    void okAndEscClose_data();
    void okAndEscClose();
    void sysInfoUnavailable();
    void sysInfoStartsTheFirstProgramFound();

private:
    QByteArray m_path;
    QTemporaryDir m_bin;
};

void tst_frmAbout::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    m_path = qgetenv("PATH");
    QVERIFY(m_bin.isValid());
}

void tst_frmAbout::init() {
    // Only the test's own folder is searched for programs.
    qputenv("PATH", QFile::encodeName(m_bin.path()));
}

void tst_frmAbout::cleanup() {
    qputenv("PATH", m_path);
    for (const QString& f : QDir(m_bin.path()).entryList(QDir::Files))
        QFile::remove(m_bin.filePath(f));
}

void tst_frmAbout::texts() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tolvaster"));
    QCOMPARE(about.findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Tolvaster"));
    QVERIFY(about.findChild<QLabel*>("lblTitle")->font().bold());
    QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("1.0"));
    QStringList texts;
    for (QLabel* l : about.findChildren<QLabel*>())
        texts << l->text();
    QVERIFY(texts.contains(QStringLiteral("Developed By:")));
    QCOMPARE(texts.filter(QStringLiteral("The Tolvaster developers")).size(), 2);
    // No e-mail address anywhere.
    QVERIFY(texts.filter(QStringLiteral("@")).isEmpty());
    auto* ok = about.findChild<QPushButton*>("cmdOK");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!about.findChild<QLabel*>("picIcon")->pixmap().isNull() ||
            QApplication::windowIcon().isNull());
}

void tst_frmAbout::systemInfoButtonIsHiddenButReachable() {
    ScriptedMessages messages;
    frmAbout about;
    about.show();
    auto* ok = about.findChild<QPushButton*>("cmdOK");
    auto* sysInfo = about.findChild<QPushButton*>("cmdSysInfo");
    QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
    QVERIFY(sysInfo->geometry().top() >= about.height());
    QVERIFY(sysInfo->isVisible());
    QVERIFY(ok->geometry().bottom() < about.height());
    QCOMPARE(ok->nextInFocusChain(), sysInfo);
    QCOMPARE(about.focusWidget(), ok);
    VERIFY_MESSAGES(messages);
}

void tst_frmAbout::okAndEscClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void tst_frmAbout::okAndEscClose() {
    QFETCH(int, key);
    frmAbout about;
    about.show();
    QApplication::setActiveWindow(&about);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QVERIFY(pressOnFocused(about.findChild<QPushButton*>("cmdOK"), Qt::Key(key)));
    QVERIFY(!about.isVisible());
}

void tst_frmAbout::sysInfoUnavailable() {
    ScriptedMessages messages;
    frmAbout about;
    about.show();
    QApplication::setActiveWindow(&about);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    messages.expect(QStringLiteral("System Information Is Unavailable At This Time"));
    QTest::keyClick(&about, Qt::Key_S, Qt::AltModifier);
    // A button's access key clicks it after a short animation.
    QTRY_COMPARE(messages.shown.size(), 1);
    VERIFY_MESSAGES(messages);
    const msg::Message& box = messages.shown.front();
    QCOMPARE(box.text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(box.icon, msg::Icon::None);
    QCOMPARE(box.buttons, msg::Buttons::Ok);
    QVERIFY(box.title.isEmpty()); // the program's title
    QVERIFY(about.isVisible());
}

// With two system-information programs on PATH, Alt+S starts the one listed first, and the
// About box stays open.
void tst_frmAbout::sysInfoStartsTheFirstProgramFound() {
    const QString marker = m_bin.filePath(QStringLiteral("started"));
    auto writeProgram = [&](const QString& name) {
        QFile f(m_bin.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n").arg(name, marker).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    writeProgram(QStringLiteral("gnome-system-monitor"));
    writeProgram(QStringLiteral("kinfocenter"));

    ScriptedMessages messages;
    frmAbout about;
    about.show();
    QApplication::setActiveWindow(&about);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(&about, Qt::Key_S, Qt::AltModifier);
    auto written = [&] {
        QFile f(marker);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!written().isEmpty(), 10000);
    QCOMPARE(written(), QByteArray("kinfocenter"));
    QVERIFY(about.isVisible());
    VERIFY_MESSAGES(messages);
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
