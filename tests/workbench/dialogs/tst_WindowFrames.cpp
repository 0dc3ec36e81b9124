// The title bars the windows ask the window manager for: a close box only, for the dialogs,
// the message boxes, the floating Die Types window and the material views.
#include "TestDatabase.h"
#include "forming/ui/DieWindows.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/core/ToolingDatabase.h"
#include "reference/ui/MaterialViewWindows.h"
#include "reference/ui/frmMaterialView.h"
#include "workbench/ui/frmAbout.h"
#include "workbench/ui/frmAddMaterial.h"
#include "workbench/ui/frmAddProd.h"
#include "workbench/ui/frmMaterial.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds a window as the program does; the window is deleted with its owner or by the test.
using Build = std::function<QWidget*(QMainWindow* owner)>;

QWidget* fromRegistry(const QString& name) {
    return WindowRegistry::instance().load(name);
}

} // namespace

Q_DECLARE_METATYPE(Build)

class tst_WindowFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void closeBoxOnly_data();
    void closeBoxOnly();
    void messageBoxesCloseBoxOnly();
    void minimisedViewComesBackWhenShown();
    void sizableWindowKeepsItsButtons();

private:
    std::unique_ptr<QMainWindow> m_main;
};

void tst_WindowFrames::initTestCase() {
    testDatabase::openFresh();
    toolingDatabase::open(); // the material views read it
    m_main = std::make_unique<QMainWindow>();
    WindowRegistry& registry = WindowRegistry::instance();
    registry.setOwner(m_main.get());
    registerDieWindows(registry);
    registerMaterialViewWindows(registry);
}

void tst_WindowFrames::cleanupTestCase() {
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : registry.loadedNames())
        registry.close(name);
    m_main.reset();
    toolingDatabase::close();
    testDatabase::close();
}

void tst_WindowFrames::closeBoxOnly_data() {
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("type");
    QTest::newRow("Die Types") << Build([](QMainWindow*) {
        return fromRegistry(dieWindows::frmDieType);
    }) << int(Qt::Tool);
    QTest::newRow("material view") << Build([](QMainWindow*) {
        return fromRegistry(QString::fromLatin1(materialWindows::frmMaterialView));
    }) << int(Qt::Window);
    QTest::newRow("material view, taller twin") << Build([](QMainWindow*) {
        return fromRegistry(QString::fromLatin1(materialWindows::frmMaterialViewNew));
    }) << int(Qt::Window);
    QTest::newRow("carbide view") << Build([](QMainWindow*) {
        return fromRegistry(QString::fromLatin1(materialWindows::frmMaterialCarbide));
    }) << int(Qt::Window);
    QTest::newRow("product dialog")
        << Build([](QMainWindow* owner) { return new frmAddProd(owner); }) << int(Qt::Dialog);
    QTest::newRow("material dialog") << Build([](QMainWindow* owner) {
        auto* editor = new frmMaterial(owner);
        return new frmAddMaterial(editor, std::nullopt);
    }) << int(Qt::Dialog);
    QTest::newRow("About box") << Build([](QMainWindow* owner) { return new frmAbout(owner); })
                               << int(Qt::Dialog);
}

void tst_WindowFrames::closeBoxOnly() {
    QFETCH(Build, build);
    QFETCH(int, type);
    QPointer<QWidget> window = build(m_main.get());
    QVERIFY(window);
    // Asked for when the native window is made: check it once shown.
    window->show();
    QCoreApplication::processEvents();
    QVERIFY(window);
    QVERIFY2(topLevelWindow::hasCloseBoxOnly(window, Qt::WindowType(type)),
             qPrintable(QStringLiteral("flags 0x%1").arg(int(window->windowFlags()), 0, 16)));
    if (window)
        window->close();
}

void tst_WindowFrames::messageBoxesCloseBoxOnly() {
    QtMessageService service;
    bool framed = false;
    int boxes = 0;
    const auto check = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            ++boxes;
            framed = topLevelWindow::hasCloseBoxOnly(box, Qt::Dialog);
            box->close();
        });
    };
    check();
    service.show({QStringLiteral("Delete ?"), {}, msg::Icon::Question, msg::Buttons::YesNo});
    QVERIFY(framed);
    check();
    service.input(QStringLiteral("Name"), {}, {});
    QVERIFY(framed);
    QCOMPARE(boxes, 2);
}

// A view shown again from the tooling table comes back from the minimised state.
void tst_WindowFrames::minimisedViewComesBackWhenShown() {
    WindowRegistry& registry = WindowRegistry::instance();
    const QString name = QString::fromLatin1(materialWindows::frmMaterialCarbide);
    QWidget* view = registry.show(name);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->showMinimized();
    QVERIFY(view->isMinimized());
    QCOMPARE(registry.show(name), view);
    QVERIFY(!view->isMinimized());
    QVERIFY(view->isVisible());
    registry.close(name);
}

// A window whose frame is sizable (the print preview) keeps the buttons it asks for.
void tst_WindowFrames::sizableWindowKeepsItsButtons() {
    WindowRegistry& registry = WindowRegistry::instance();
    WindowOptions sizable;
    sizable.fixedBorder = false;
    registry.add(
        QStringLiteral("sizable"), WindowRegistry::Kind::TopLevel,
        [] { return new QWidget(nullptr, Qt::Window); }, sizable);
    QWidget* w = registry.load(QStringLiteral("sizable"));
    QVERIFY(!topLevelWindow::hasCloseBoxOnly(w, Qt::Window));
    QVERIFY(!w->windowFlags().testFlag(Qt::CustomizeWindowHint));
    registry.close(QStringLiteral("sizable"));
    registry.remove(QStringLiteral("sizable"));
}

QTEST_MAIN(tst_WindowFrames)
#include "tst_WindowFrames.moc"
