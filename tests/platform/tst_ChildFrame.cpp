// Child windows in the main window's MDI area: fixed-border windows keep their size and state
// whatever is done to them or around them; sizable windows restore to their laid-out size.
#include "platform/ui/ChildFrame.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/MdiCascade.h"
#include "platform/ui/WindowRegistry.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

const QString kFixed = QStringLiteral("fixed");     // client area of its own
const QString kPlaced = QStringLiteral("placed");   // sized by its outer size, in twips
const QString kSizable = QStringLiteral("sizable"); // opens maximised
const QString kBoxes = QStringLiteral("boxes");     // three boxes, opens on the second

class FixedForm : public FormBase {
public:
    FixedForm() {
        setWindowTitle(QStringLiteral("Material Editor"));
        setClientSizeTwips(7395, 3585);
    }
};

class SizableForm : public FormBase {
public:
    SizableForm() {
        setWindowTitle(QStringLiteral("Volume & Weight Calculations"));
        setLaidOutSizeTwips(9000, 6000);
    }
};

// A Qt in another language: every caption of the window menu reads differently.
// Three boxes; it opens on the second.
class BoxesForm : public FormBase {
public:
    BoxesForm() {
        setWindowTitle(QStringLiteral("Boxes"));
        setClientSizeTwips(3000, 2000);
        for (int i = 0; i < 3; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("box%1").arg(i));
            box->move(10, 10 + 30 * i);
        }
        setInitialFocus(findChild<QLineEdit*>(QStringLiteral("box1")));
    }
};

class RenamingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QMdiSubWindow") != 0)
            return {};
        return QStringLiteral("~") + QString::fromLatin1(source).toUpper();
    }
    bool isEmpty() const override { return false; }
};

QSize outer(QWidget* form, const QMargins& m) {
    return form->size().grownBy(m);
}

} // namespace

class tst_ChildFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fixedFrameIsClientPlusBorder();
    void fixedFrameKeepsSizeAndState_data();
    void fixedFrameKeepsSizeAndState();
    void windowMenuCannotResize();
    void translatedWindowMenu_data();
    void translatedWindowMenu();
    void maximisedNeighbourLeavesFixedWindowsAlone();
    void restoreDownGivesLaidOutSize();
    void cascadeMovesWithoutResizing();
    void activeAgainGivesTheFocusBack_data();
    void activeAgainGivesTheFocusBack();

private:
    ChildFrame* frame(const QString& name) {
        return qobject_cast<ChildFrame*>(m_registry->frameOf(m_registry->loaded(name)));
    }
    QWidget* showPlaced() {
        auto* w = static_cast<FormBase*>(m_registry->show(kPlaced));
        w->placeTwips(0, 0, 4320, 7095);
        return w;
    }
    // The fixed window as it should be: normal, visible, client area and frame unchanged.
    void verifyFixed(const QString& name, const QSize& client) {
        ChildFrame* f = frame(name);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized),
                 Qt::WindowStates());
        QCOMPARE(f->widget()->size(), client);
        QVERIFY(f->widget()->isVisible());
        QCOMPARE(f->size(), outer(f->widget(), f->frameMargins()));
        // The outline the style cuts the frame to (rounded corners) follows its size.
        if (!f->mask().isEmpty())
            QCOMPARE(f->mask().boundingRect(), f->rect());
    }

    QMainWindow* m_main = nullptr;
    QMdiArea* m_area = nullptr;
    WindowRegistry* m_registry = &WindowRegistry::instance();
};

void tst_ChildFrame::init() {
    installKeyboardRules();
    // A main window with a menu bar, where a maximised window puts its buttons.
    m_main = new QMainWindow;
    m_main->menuBar()->addMenu(QStringLiteral("&File"));
    m_area = new QMdiArea(m_main);
    m_main->setCentralWidget(m_area);
    m_main->resize(1400, 900);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_registry->setMdiArea(m_area);
    m_registry->add(kFixed, WindowRegistry::Kind::MdiChild, [] { return new FixedForm; });
    m_registry->add(kPlaced, WindowRegistry::Kind::MdiChild, [] { return new FormBase; });
    m_registry->add(kBoxes, WindowRegistry::Kind::MdiChild, [] { return new BoxesForm; });
    WindowOptions sizable;
    sizable.fixedBorder = false;
    sizable.maximised = true;
    m_registry->add(
        kSizable, WindowRegistry::Kind::MdiChild, [] { return new SizableForm; }, sizable);
}

void tst_ChildFrame::cleanup() {
    for (const QString& name : {kFixed, kPlaced, kSizable, kBoxes}) {
        m_registry->close(name);
        m_registry->remove(name);
    }
    m_registry->setMdiArea(nullptr);
    delete m_main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ChildFrame::fixedFrameIsClientPlusBorder() {
    QWidget* w = m_registry->show(kFixed);
    QCOMPARE(w->size(), QSize(493, 239)); // 7395 x 3585 twips at 96 dpi
    ChildFrame* f = frame(kFixed);
    QVERIFY(f->isFixedBorder());
    QVERIFY(f->frameMargins().top() > f->frameMargins().bottom()); // the title bar
    QCOMPARE(f->size(), outer(w, f->frameMargins()));
    QCOMPARE(f->maximumSize(), f->size());
    // The main window can still be made smaller than a fixed window in it.
    QVERIFY(m_area->minimumSizeHint().width() < f->width());
    QVERIFY(m_area->minimumSizeHint().height() < f->height());

    // A form placed by its outer size keeps that size; its client area is what is left.
    QWidget* placed = showPlaced();
    ChildFrame* pf = frame(kPlaced);
    QCOMPARE(pf->geometry(), QRect(0, 0, 288, 473));
    QCOMPARE(placed->size(), QSize(288, 473).shrunkBy(pf->frameMargins()));
}

void tst_ChildFrame::fixedFrameKeepsSizeAndState_data() {
    QTest::addColumn<QString>("how");
    for (const char* how :
         {"showMaximized", "showMinimized", "showShaded", "setWindowState", "double-click on title",
          "drag the bottom-right corner", "drag the left border", "tile", "cascade of QMdiArea",
          "cascade of the program"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void tst_ChildFrame::fixedFrameKeepsSizeAndState() {
    QFETCH(QString, how);
    m_registry->show(kFixed);
    showPlaced();
    for (const QString& name : {kFixed, kPlaced}) {
        ChildFrame* f = frame(name);
        m_area->setActiveSubWindow(f);
        const QSize client = f->widget()->size();
        const QPoint bottomRight = f->rect().bottomRight() - QPoint(1, 1);
        const QPoint leftBorder(1, f->height() / 2);
        if (how == QLatin1String("showMaximized"))
            f->showMaximized();
        else if (how == QLatin1String("showMinimized"))
            f->showMinimized();
        else if (how == QLatin1String("showShaded"))
            f->showShaded();
        else if (how == QLatin1String("setWindowState"))
            f->setWindowState(Qt::WindowMaximized | Qt::WindowActive);
        else if (how == QLatin1String("double-click on title"))
            QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(f->width() / 2, 8));
        else if (how.startsWith(QLatin1String("drag"))) {
            const QPoint from = how.contains(QLatin1String("left")) ? leftBorder : bottomRight;
            const QPoint by =
                how.contains(QLatin1String("left")) ? QPoint(-60, 0) : QPoint(120, 90);
            QTest::mousePress(f, Qt::LeftButton, {}, from);
            QTest::mouseMove(f, from + by);
            QTest::mouseRelease(f, Qt::LeftButton, {}, from + by);
        } else if (how == QLatin1String("tile"))
            m_area->tileSubWindows();
        else if (how == QLatin1String("cascade of QMdiArea"))
            m_area->cascadeSubWindows();
        else
            cascadeMdiWindows(m_area);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const QPoint topLeft = f->pos();
        verifyFixed(name, client);
        if (QTest::currentTestFailed())
            return;
        if (how.startsWith(QLatin1String("drag")))
            QCOMPARE(f->pos(), topLeft);
    }
}

void tst_ChildFrame::windowMenuCannotResize() {
    m_registry->show(kFixed);
    ChildFrame* f = frame(kFixed);
    const QSize client = f->widget()->size();
    QStringList offered;
    for (QAction* a : f->systemMenu()->actions())
        if (a->isVisible() && !a->isSeparator())
            offered << a->text().remove(QLatin1Char('&'));
    QCOMPARE(offered.size(), 3); // Move, Stay on Top, Close
    // Whatever is left in the menu, apart from closing, leaves the size and state alone.
    for (QAction* a : f->systemMenu()->actions()) {
        if (a->isSeparator() || a->text().contains(QLatin1String("Close")))
            continue;
        a->trigger();
        QTest::keyClick(f, Qt::Key_Right);
        QTest::keyClick(f, Qt::Key_Down);
        QTest::keyClick(f, Qt::Key_Return);
    }
    verifyFixed(kFixed, client);
}

void tst_ChildFrame::translatedWindowMenu_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("fixed") << kFixed
                           << QStringList{"~&MOVE", "~STAY ON &TOP", "", "~&CLOSE\tCtrl+F4"};
    QTest::newRow("sizable") << kSizable
                             << QStringList{"~&RESTORE",  "~&MOVE",          "~&SIZE",
                                            "~MI&NIMIZE", "~MA&XIMIZE",      "~STAY ON &TOP",
                                            "",           "~&CLOSE\tCtrl+F4"};
}

void tst_ChildFrame::translatedWindowMenu() {
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    RenamingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_registry->show(name);
    QCoreApplication::removeTranslator(&translator);
    ChildFrame* f = frame(name);
    QVERIFY(f);
    QStringList texts;
    for (QAction* a : f->systemMenu()->actions()) {
        texts << a->text();
        QVERIFY2(a->shortcuts().isEmpty(), qPrintable(a->text())); // Ctrl+F4 is the area's
        QVERIFY(f->actions().contains(a));
    }
    QCOMPARE(texts, entries);
    QCOMPARE(f->actions().size(), entries.size());
}

void tst_ChildFrame::maximisedNeighbourLeavesFixedWindowsAlone() {
    m_registry->show(kSizable);
    QMdiSubWindow* sizable =
        qobject_cast<QMdiSubWindow*>(m_registry->frameOf(m_registry->loaded(kSizable)));
    QVERIFY(sizable->isMaximized());

    QWidget* fixed = m_registry->show(kFixed);
    const QSize client = fixed->size();
    verifyFixed(kFixed, client);
    QCOMPARE(m_area->activeSubWindow(), frame(kFixed));
    QVERIFY(sizable->isMaximized()); // left as the user made it

    // Going back to the maximised window and then to the fixed one changes neither.
    m_area->setActiveSubWindow(sizable);
    QVERIFY(sizable->isMaximized());
    showPlaced();
    m_area->setActiveSubWindow(frame(kFixed));
    verifyFixed(kFixed, client);
    verifyFixed(kPlaced, QSize(288, 473).shrunkBy(frame(kPlaced)->frameMargins()));
}

void tst_ChildFrame::restoreDownGivesLaidOutSize() {
    QWidget* w = m_registry->show(kSizable);
    ChildFrame* f = frame(kSizable);
    QVERIFY(!f->isFixedBorder());
    QVERIFY(f->isMaximized());
    QVERIFY(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w->size(), m_area->viewport()->size());

    f->showNormal();
    QVERIFY(!f->isMaximized());
    QCOMPARE(w->size(), QSize(600, 400)); // 9000 x 6000 twips
    QCOMPARE(f->size(), outer(w, f->frameMargins()));

    // Maximised and restored again by the user: the size they left it at.
    f->resize(f->size() + QSize(50, 30));
    f->showMaximized();
    f->showNormal();
    QCOMPARE(w->size(), QSize(650, 430));
}

void tst_ChildFrame::cascadeMovesWithoutResizing() {
    QWidget* sizable = m_registry->show(kSizable);
    QWidget* fixed = m_registry->show(kFixed);
    QWidget* placed = showPlaced();
    ChildFrame* sf = frame(kSizable);
    frame(kFixed)->move(700, 100);
    const QSize fixedClient = fixed->size();
    const QSize placedClient = placed->size();

    cascadeMdiWindows(m_area);

    // The maximised window is restored; every window keeps its size, and each lies a title
    // bar further down and right than the one below it, the active one on top.
    QVERIFY(!sf->isMaximized());
    QCOMPARE(sizable->size(), QSize(600, 400));
    verifyFixed(kFixed, fixedClient);
    verifyFixed(kPlaced, placedClient);
    const QList<QMdiSubWindow*> stack = m_area->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.size(), 3);
    QCOMPARE(stack.last(), frame(kPlaced));
    const int step = sf->frameMargins().top();
    QVERIFY(step > 0);
    for (int i = 0; i < stack.size(); ++i)
        QCOMPARE(stack[i]->pos(), QPoint(i * step, i * step));
    QCOMPARE(m_area->activeSubWindow(), frame(kPlaced));
}

void tst_ChildFrame::activeAgainGivesTheFocusBack_data() {
    QTest::addColumn<bool>("disableLast");
    QTest::addColumn<QString>("expected");
    QTest::newRow("to the box that had it") << false << QStringLiteral("box2");
    QTest::newRow("to the opening box when that one was disabled")
        << true << QStringLiteral("box1");
}

// A frame that becomes active again by the keyboard (Ctrl+Tab, a window-menu entry) gives the
// focus to the control its form chooses.
void tst_ChildFrame::activeAgainGivesTheFocusBack() {
    QFETCH(bool, disableLast);
    QFETCH(QString, expected);
    QWidget* boxes = m_registry->show(kBoxes);
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    auto* last = boxes->findChild<QLineEdit*>(QStringLiteral("box2"));
    last->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), last);
    m_registry->show(kFixed);
    QVERIFY(m_area->activeSubWindow() == frame(kFixed));
    if (disableLast)
        last->setEnabled(false);
    m_area->setActiveSubWindow(frame(kBoxes));
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                             : QString(),
                 expected);
}

QTEST_MAIN(tst_ChildFrame)
#include "tst_ChildFrame.moc"
