// Every top-level window the program opens, its own and the standard dialogs, leaves the screen
// only by closing: a close box and no minimise or maximise button, of the window type its role
// needs. The registered windows are walked from the registry itself, so a new one is checked too.
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/FormingWindows.h"
#include "platform/core/MessageService.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/PrintJob.h"
#include "printing/ui/PrintingWindows.h"
#include "reference/core/ToolingDatabase.h"
#include "reference/ui/FormPrinting.h"
#include "reference/ui/ReferenceWindows.h"
#include "volume/ui/VolumeWindows.h"
#include "workbench/ui/LibraryWindows.h"
#include "workbench/ui/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What is wrong with the frame of a shown top-level window; empty when nothing is.
QString frameProblem(const QWidget* window, const QWidget* mainWindow) {
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Tool) {
        if (window->parentWidget() != mainWindow)
            return QStringLiteral("a floating window without the main window as owner");
        return topLevelWindow::hasCloseBoxOnly(window, Qt::Tool) ? QString()
                                                                 : QStringLiteral("tool buttons");
    }
    if (type == Qt::Dialog)
        return topLevelWindow::hasCloseBoxOnly(window, Qt::Dialog)
                   ? QString()
                   : QStringLiteral("dialog buttons");
    if (type == Qt::Window) {
        // A window with no owner may be minimised on its own: the program stays on the screen.
        if (window->parentWidget())
            return QStringLiteral("an owned window of type Window");
        if (topLevelWindow::hasCloseBoxOnly(window, Qt::Window))
            return {};
        const Qt::WindowFlags flags = window->windowFlags();
        return flags.testFlag(Qt::WindowMinimizeButtonHint) ||
                       !flags.testFlag(Qt::CustomizeWindowHint)
                   ? QString()
                   : QStringLiteral("a sizable window without its buttons");
    }
    return QStringLiteral("window type 0x%1").arg(int(type), 0, 16);
}

// Opens a standard dialog the way the program does; the test closes it once it is up.
using Open = std::function<void(QWidget* owner)>;

} // namespace

Q_DECLARE_METATYPE(Open)

class tst_TopLevelWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyRegisteredWindow();
    void standardDialogs_data();
    void standardDialogs();
    void focusGoesBackToTheControlInAnMdiForm();

private:
    std::unique_ptr<QtMessageService> m_messages;
    std::unique_ptr<frmMain> m_main;
};

void tst_TopLevelWindows::initTestCase() {
    installKeyboardRules();
    testDatabase::openFresh();
    testDatabase::addProduct(QStringLiteral("Bolt M8"));
    toolingDatabase::open();
    WindowRegistry& registry = WindowRegistry::instance();
    registerLibraryWindows(registry);
    registerVolumeWindows(registry);
    registerFormingWindows(registry);
    registerReferenceWindows(registry);
    registerPrintingWindows(registry);
    m_main = std::make_unique<frmMain>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void tst_TopLevelWindows::cleanupTestCase() {
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : registry.loadedNames())
        registry.close(name);
    m_main.reset();
    toolingDatabase::close();
    testDatabase::close();
}

// Each registered window is opened on its own; every top-level window then on the screen (the
// window itself, and any it opens with it) must have a frame that cannot hide the program.
void tst_TopLevelWindows::everyRegisteredWindow() {
    WindowRegistry& registry = WindowRegistry::instance();
    const QStringList names = registry.registeredNames();
    QVERIFY(names.size() > 20);
    QStringList problems;
    int checked = 0;
    for (const QString& name : names) {
        ScriptedMessages answered; // a window that cannot open here says so in a box
        QWidget* window = registry.show(name);
        QCoreApplication::processEvents();
        if (!window)
            continue;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == m_main.get() || !top->isVisible() || top->windowType() == Qt::Popup ||
                top->windowType() == Qt::ToolTip)
                continue;
            ++checked;
            if (const QString problem = frameProblem(top, m_main.get()); !problem.isEmpty())
                problems << QStringLiteral("%1 (%2): %3").arg(name, top->objectName(), problem);
        }
        for (const QString& open : registry.loadedNames())
            registry.close(open);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    // The floating windows and the views are among them, not only MDI children.
    QVERIFY(checked >= 5);
}

void tst_TopLevelWindows::standardDialogs_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<bool>("fileDialog");
    QTest::newRow("message box") << Open([](QWidget*) {
        msg::show(QStringLiteral("Delete ?"), {}, msg::Icon::Question, msg::Buttons::YesNo);
    }) << false;
    QTest::newRow("input box") << Open([](QWidget*) { msg::input(QStringLiteral("Name"), {}); })
                               << false;
    QTest::newRow("Select Image") << Open([](QWidget*) {
        msg::FileRequest request;
        request.title = QStringLiteral("Select Image");
        msg::chooseFile(request);
    }) << true;
    QTest::newRow("Print to PDF") << Open([](QWidget* owner) {
        printing::askPdfPath(QStringLiteral("Bolt M8 - Volume - Station 2"), owner);
    }) << true;
    QTest::newRow("printer choice")
        << Open([](QWidget* owner) { formPrinting::choosePrinter(owner); }) << false;
}

// The dialog comes up modal above the window that opened it, and gives it the focus back.
void tst_TopLevelWindows::standardDialogs() {
    QFETCH(Open, open);
    QFETCH(bool, fileDialog);
    m_messages = std::make_unique<QtMessageService>();
    msg::Service* previous = msg::install(m_messages.get());

    QWidget owner;
    auto* edit = new QLineEdit(&owner);
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    edit->setFocus();

    QString problem = QStringLiteral("no dialog came up");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        problem = frameProblem(dialog, m_main.get());
        if (problem.isEmpty() && dialog->parentWidget() != &owner)
            problem = QStringLiteral("not owned by the window that opened it");
        const auto* files = qobject_cast<QFileDialog*>(dialog);
        if (problem.isEmpty() && fileDialog &&
            !(files && files->testOption(QFileDialog::DontUseNativeDialog)))
            problem = QStringLiteral("not a Qt file dialog");
        dialog->reject();
    });
    open(&owner);
    msg::install(previous);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
}

// A control inside a form of the main window gets the focus back with its MDI frame active.
void tst_TopLevelWindows::focusGoesBackToTheControlInAnMdiForm() {
    WindowRegistry& registry = WindowRegistry::instance();
    // The control is not the form's first one, which a new activation would pick anyway.
    auto* form = new QWidget;
    new QLineEdit(form);
    auto* second = new QLineEdit(form);
    second->move(0, 40);
    QMdiSubWindow* frame = registry.addMdiChild(form, {});
    QVERIFY(frame);
    frame->show();
    auto* other = new QWidget;
    auto* otherEdit = new QLineEdit(other);
    QMdiSubWindow* otherFrame = registry.addMdiChild(other, {});
    otherFrame->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));

    second->setFocus();
    QCOMPARE(focusKeeper::backIn(form), second);
    otherFrame->mdiArea()->setActiveSubWindow(otherFrame);
    otherEdit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), otherEdit);

    focusKeeper::giveBack(form);
    QTRY_COMPARE(QApplication::focusWidget(), second);
    QCOMPARE(frame->mdiArea()->activeSubWindow(), frame);
    frame->close();
    otherFrame->close();
}

QTEST_MAIN(tst_TopLevelWindows)
#include "tst_TopLevelWindows.moc"
