// A window closed while a box is open (by a timer or a button's delayed click, which the box's
// own event loop runs) closes once the box has been answered, never under the box.
#include "KeyedBoxes.h"
#include "platform/core/MessageService.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/KeyRelease.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

namespace {

// A window whose list refuses every key with a box, and whose closing asks first.
class Window : public FormBase {
public:
    Window() {
        list = new QListWidget(this);
        list->addItems({QStringLiteral("one"), QStringLiteral("two")});
        exit = new QPushButton(QStringLiteral("E&xit"), this);
        exit->move(0, 120);
        connect(exit, &QPushButton::clicked, this, &FormBase::closeWindow);
        keyRelease::onRelease(list, [this](int) {
            msg::show(QStringLiteral("Not now."));
            afterBox = list->count(); // the window is still there when the box returns
        });
        resize(200, 160);
    }
    QListWidget* list;
    QPushButton* exit;
    bool askOnClose = false;
    int afterBox = -1;
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        if (askOnClose && !msg::confirmLoss(QStringLiteral("Discard?")))
            event->ignore();
    }
};

} // namespace

class tst_CloseWaitsForBoxes : public QObject {
    Q_OBJECT
    QMdiArea m_area;

private Q_SLOTS:
    void initTestCase() {
        installKeyboardRules();
        m_area.resize(800, 600);
        m_area.show();
        QVERIFY(QTest::qWaitForWindowActive(&m_area));
        WindowRegistry::instance().setMdiArea(&m_area);
    }
    void init() {
        // A box that has gone leaves no window active.
        m_area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_area));
    }
    void cleanup() { qDeleteAll(m_area.subWindowList()); }

    void closeDuringABox_data();
    void closeDuringABox();
    void aFrameClosedUnderABoxMovesNothingUntilItGoes();
};

// cause: how the box comes up; close: what closes the window while it is up; key: what
// answers it. closed: whether the window has gone afterwards.
void tst_CloseWaitsForBoxes::closeDuringABox_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("closed");
    const QStringList refused{"Not now."};
    QTest::newRow("key refused just after Alt+X on Exit, Enter")
        << "key"
        << "Alt+X" << int(Qt::Key_Return) << refused << true;
    QTest::newRow("key refused, a timer closes the frame, Esc")
        << "key"
        << "frame" << int(Qt::Key_Escape) << refused << true;
    QTest::newRow("key refused, a timer closes the form, Enter")
        << "key"
        << "form" << int(Qt::Key_Return) << refused << true;
    QTest::newRow("discard question, closed again meanwhile, Enter keeps it")
        << "closing"
        << "form" << int(Qt::Key_Return) << QStringList{"Discard?"} << false;
    QTest::newRow("discard question, closed again meanwhile, Y discards")
        << "closing"
        << "frame" << int(Qt::Key_Y) << QStringList{"Discard?"} << true;
}

void tst_CloseWaitsForBoxes::closeDuringABox() {
    QFETCH(QString, cause);
    QFETCH(QString, close);
    QFETCH(int, key);
    QFETCH(QStringList, boxes);
    QFETCH(bool, closed);
    KeyedBoxes shown(static_cast<Qt::Key>(key));
    auto* form = new Window;
    QPointer<Window> window = form;
    QPointer<QMdiSubWindow> frame = WindowRegistry::instance().addMdiChild(form, WindowOptions{});
    frame->show();
    m_area.setActiveSubWindow(frame);
    form->list->setFocus();
    QTRY_VERIFY(form->list->hasFocus());

    // The window is closed behind the box while it is up: Exit's click comes a moment after
    // its key, the others by a timer.
    if (close == QLatin1String("Alt+X")) {
        QTest::keyClick(form->list, Qt::Key_X, Qt::AltModifier);
    } else {
        QTimer::singleShot(100, form, [&] {
            if (close == QLatin1String("frame"))
                frame->close();
            else
                form->closeWindow();
        });
    }
    if (cause == QLatin1String("key")) {
        QTest::keyPress(form->list, Qt::Key_Down);
        QTest::keyRelease(form->list, Qt::Key_Down);
    } else {
        form->askOnClose = true;
        frame->close();
    }
    QCOMPARE(shown.shown, boxes);
    if (cause == QLatin1String("key"))
        QCOMPARE(form->afterBox, 2);
    if (closed) {
        QTRY_VERIFY(!window);
        QVERIFY(!frame);
    } else {
        QTest::qWait(200);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->closeEvents, 1);
    }
    QCOMPARE(shown.shown, boxes);
}

// A window opened from another one makes its opener active when it closes; closed while a box
// is up, it does so only once the box has gone and it really closes.
void tst_CloseWaitsForBoxes::aFrameClosedUnderABoxMovesNothingUntilItGoes() {
    KeyedBoxes shown(Qt::Key_Return);
    auto* openerForm = new Window;
    QMdiSubWindow* opener = WindowRegistry::instance().addMdiChild(openerForm, WindowOptions{});
    opener->show();
    m_area.setActiveSubWindow(opener);
    openerForm->list->setFocus();
    QTRY_VERIFY(openerForm->list->hasFocus());
    auto* form = new Window;
    QPointer<QMdiSubWindow> frame = WindowRegistry::instance().addMdiChild(form, WindowOptions{});
    frame->show();
    m_area.setActiveSubWindow(frame);
    form->list->setFocus();
    QTRY_VERIFY(form->list->hasFocus());

    QList<QMdiSubWindow*> activatedUnderTheBox;
    connect(&m_area, &QMdiArea::subWindowActivated, this, [&](QMdiSubWindow* w) {
        if (QApplication::activeModalWidget())
            activatedUnderTheBox << w;
    });
    QTimer::singleShot(100, form, [&] { frame->close(); });
    QTest::keyPress(form->list, Qt::Key_Down);
    QTest::keyRelease(form->list, Qt::Key_Down);
    QCOMPARE(shown.shown, QStringList{"Not now."});
    QCOMPARE(activatedUnderTheBox, QList<QMdiSubWindow*>());

    QTRY_VERIFY(!frame);
    QTRY_COMPARE(m_area.activeSubWindow(), opener);
}

QTEST_MAIN(tst_CloseWaitsForBoxes)
#include "tst_CloseWaitsForBoxes.moc"
