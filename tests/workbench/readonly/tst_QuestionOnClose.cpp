// A window closed with changes the database will not take (read-only, or held by another
// program) asks before it gives them up, and while it asks it is the window in view: active and
// in front, over the window that opened it, with no busy cursor left over its question.
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/FormingWindows.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/VolumeWindows.h"
#include "volume/ui/frmVolume.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/ProductRepository.h"
#include "workbench/ui/frmMain.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <optional>

namespace {

const QString kProduct = QStringLiteral("Alpha");

// Answers as ScriptedMessages does, noting first how the windows stand while each box is open.
class WatchedMessages : public ScriptedMessages {
public:
    std::function<QString()> look;
    QStringList seen;
    msg::Answer show(const msg::Message& m) override {
        if (look)
            seen << look();
        return ScriptedMessages::show(m);
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class tst_QuestionOnClose : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void theAskingWindowStaysInView_data();
    void theAskingWindowStaysInView();

private:
    QWidget* open(const QString& name);
    // How the windows stand: the active frame's window, the frame in front, whether the active
    // one is maximised, and the cursor the program shows.
    QString standing() const;

    frmMain* m_main = nullptr;
    std::optional<testDatabase::BlockedWrites> m_lock;
};

void tst_QuestionOnClose::initTestCase() {
    applyProgramStyle();
    installKeyboardRules();
    registerVolumeWindows(WindowRegistry::instance());
    registerFormingWindows(WindowRegistry::instance());
}

void tst_QuestionOnClose::init() {
    testDatabase::openFresh();
    testDatabase::addProduct(kProduct);
    testDatabase::addSquareSection(kProduct);
    currentProduct() = toCurrentProduct(*ProductRepository().find(kProduct));
    m_main = new frmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void tst_QuestionOnClose::cleanup() {
    delete m_main;
    m_main = nullptr;
    settle();
    m_lock.reset();
    currentProduct() = CurrentProduct{};
    testDatabase::close();
}

QWidget* tst_QuestionOnClose::open(const QString& name) {
    m_main->showModule(name);
    settle();
    return WindowRegistry::instance().loaded(name);
}

QString tst_QuestionOnClose::standing() const {
    QMdiArea* area = m_main->mdiArea();
    QMdiSubWindow* active = area->activeSubWindow();
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    auto nameOf = [](const QMdiSubWindow* frame) {
        return frame && frame->widget() ? frame->widget()->objectName() : QStringLiteral("none");
    };
    return QStringLiteral("active %1, in front %2%3, cursor %4")
        .arg(nameOf(active), stack.isEmpty() ? QStringLiteral("none") : nameOf(stack.last()),
             active && active->isMaximized() ? QStringLiteral(", maximised") : QString(),
             cursor ? QString::number(cursor->shape()) : QStringLiteral("normal"));
}

void tst_QuestionOnClose::theAskingWindowStaysInView_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("question");
    const QString calculator = windowNames::frmVolume;
    const QString list = windowNames::frmPressure_Load;
    const QString discardSheet = QStringLiteral("Close the volume calculations and discard them?");
    const QString discardList = QStringLiteral("Close the list and discard its changes?");
    QTest::newRow("calculator, read-only") << calculator << true << discardSheet;
    QTest::newRow("calculator, locked") << calculator << false << discardSheet;
    QTest::newRow("list over the calculator, read-only") << list << true << discardList;
    QTest::newRow("list over the calculator, locked") << list << false << discardList;
}

void tst_QuestionOnClose::theAskingWindowStaysInView() {
    QFETCH(QString, window);
    QFETCH(bool, readOnly);
    QFETCH(QString, question);
    if (readOnly)
        testDatabase::reopenReadOnly();
    WatchedMessages boxes;
    // The calculator, maximised, opened from the design-flow window; the list from it.
    auto* volume = qobject_cast<frmVolume*>(open(windowNames::frmVolume));
    QVERIFY(volume);
    QMdiSubWindow* volumeFrame = m_main->mdiArea()->activeSubWindow();
    QCOMPARE(volumeFrame->widget(), volume);
    volumeFrame->showMaximized();
    QWidget* asking = volume;
    if (window == windowNames::frmPressure_Load) {
        asking = open(window);
        QVERIFY(asking);
        auto* types = asking->findChild<QTreeWidget*>(QStringLiteral("lvCalcTypes"));
        types->setCurrentItem(
            types->findItems(QStringLiteral("Piercing"), Qt::MatchExactly).first());
        QTest::keyClick(types, Qt::Key_Return);
    } else {
        QVERIFY(volume->sheet()->userEdit(0, volume::Height, QStringLiteral("20")));
    }
    QMdiSubWindow* frame = m_main->mdiArea()->activeSubWindow();
    QCOMPARE(frame->widget(), asking);
    if (!readOnly)
        m_lock.emplace(testDatabase::BlockedWrites::Reason::Locked);
    VERIFY_MESSAGES(boxes);
    boxes.shown.clear();

    // The list has a fixed border: it stays its size over the maximised calculator.
    const QString inView =
        QStringLiteral("active %1, in front %1%2, cursor normal")
            .arg(window, asking == volume ? QStringLiteral(", maximised") : QString());
    boxes.look = [this] { return standing(); };
    // No: the window stays, as it was.
    boxes.expect(question, msg::Answer::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    settle();
    VERIFY_MESSAGES(boxes);
    QCOMPARE(boxes.seen, QStringList{inView});
    QCOMPARE(standing(), inView);
    QCOMPARE(WindowRegistry::instance().loaded(window), asking);

    // Yes: it closes and gives the place back to its opener.
    boxes.expect(question, msg::Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    settle();
    VERIFY_MESSAGES(boxes);
    QCOMPARE(boxes.seen, (QStringList{inView, inView}));
    QCOMPARE(WindowRegistry::instance().loaded(window), nullptr);
    QVERIFY(!QGuiApplication::overrideCursor());
    if (window == windowNames::frmPressure_Load)
        QCOMPARE(standing(), QStringLiteral("active %1, in front %1, maximised, cursor normal")
                                 .arg(windowNames::frmVolume));
}

QTEST_MAIN(tst_QuestionOnClose)
#include "tst_QuestionOnClose.moc"
