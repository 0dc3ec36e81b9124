// The accuracy-and-limits window: its two doors, its tabs, and its bars as the window is
// resized, made tiny, minimised and restored.
#include "ScriptedMessages.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/SheetScroller.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/core/LimitsLayout.h"
#include "reference/ui/LimitsWindows.h"
#include "reference/ui/frmLimits.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMain.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using limitsLayout::Tab;

namespace {

QScrollBar* bar(QWidget* form, const char* name) {
    return form->findChild<QScrollBar*>(QString::fromLatin1(name));
}

QWidget* picture(QWidget* form, const char* name) {
    return form->findChild<QWidget*>(QString::fromLatin1(name));
}

// The maxima the window's bars must have for its present inner size.
scroll::Layout expectedLayout(QWidget* form, Tab tab) {
    const double extent = twips::fromPixels(form->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const QSizeF inner(twips::fromPixels(form->width()), twips::fromPixels(form->height()));
    return *scroll::placeScrollBars(limitsLayout::scrollInput(tab, inner, extent, extent));
}

// A bar's range as the window must set it: from 0 to a positive maximum, or from a negative
// one up to 0.
void verifyRange(QScrollBar* b, int maximum) {
    QCOMPARE(b->minimum(), std::min(0, maximum));
    QCOMPARE(b->maximum(), std::max(0, maximum));
}

void verifyBars(frmLimits* form) {
    const scroll::Layout accuracy = expectedLayout(form, Tab::Accuracy);
    const scroll::Layout deformation = expectedLayout(form, Tab::Deformation);
    verifyRange(bar(form, "hscScroll"), accuracy.horizontalMax);
    verifyRange(bar(form, "vscScroll"), accuracy.verticalMax);
    QVERIFY(bar(form, "sbpHori")->minimum() == 0 && deformation.horizontalMax >= 0);
    QCOMPARE(bar(form, "sbpHori")->maximum(), int(deformation.horizontalMax));
    QCOMPARE(bar(form, "sbpVerti")->maximum(), int(deformation.verticalMax));
    for (const char* name : {"hscScroll", "vscScroll", "sbpHori", "sbpVerti"}) {
        QVERIFY2(bar(form, name)->width() >= 0 && bar(form, name)->height() >= 0, name);
        QCOMPARE(bar(form, name)->pageStep(), 5);
    }
    // The bars line the window's right and bottom edges, the vertical one under the tab strip.
    QCOMPARE(bar(form, "sbpVerti")->geometry().right(), form->width() - 1);
    QCOMPARE(bar(form, "sbpHori")->geometry().bottom(), form->height() - 1);
    QCOMPARE(bar(form, "vscScroll")->y(), twips::toPixels(limitsLayout::kTabStripTwips));
}

} // namespace

class tst_LimitsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        applyProgramStyle();
        installKeyboardRules();
        testDatabase::openFresh();
    }

    void doorsOpenTheWindow();
    void tabsAndScrolling();
    void resizedTinyAndBack();
    void minimisedAndRestored();
};

void tst_LimitsWindow::doorsOpenTheWindow() {
    ScriptedMessages none;
    WindowRegistry& registry = WindowRegistry::instance();
    {
        frmMain main;
        QVERIFY(!main.toolbarButton(QStringLiteral("accuracy"))->isEnabled());
        QVERIFY(
            !shell::flowchart()->findChild<QToolButton*>(QStringLiteral("picLimits"))->isEnabled());
    }
    shell::settle();
    registerLimitsWindows(registry);
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QAction* accuracy = main.toolbarButton(QStringLiteral("accuracy"));
    QVERIFY(accuracy->isEnabled());
    auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("tbMyToolbar"));
    QTest::mouseClick(toolbar->widgetForAction(accuracy), Qt::LeftButton);
    auto* form = registry.loadedAs<frmLimits>(windowNames::frmLimits);
    QVERIFY(form && form->isVisible());
    QCOMPARE(registry.frameOf(form)->parentWidget()->parentWidget(), main.mdiArea());
    QVERIFY(registry.frameOf(form)->isMaximized());
    QVERIFY(form->hasFocus() || form->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(registry.close(windowNames::frmLimits));
    shell::settle();
    QVERIFY(!registry.loaded(windowNames::frmLimits));

    // The design-flow window's picture opens it as well and leaves the design-flow window open.
    frmFlowchart* flow = main.showFlowchart();
    auto* picLimits = flow->findChild<QToolButton*>(QStringLiteral("picLimits"));
    QVERIFY(picLimits->isEnabled() && picLimits->isVisible());
    QTest::mouseClick(picLimits, Qt::LeftButton);
    form = registry.loadedAs<frmLimits>(windowNames::frmLimits);
    QVERIFY(form && form->isVisible());
    QVERIFY(shell::flowchart());
    // Once open, both doors bring the same window forward.
    QTest::mouseClick(toolbar->widgetForAction(accuracy), Qt::LeftButton);
    QCOMPARE(registry.loaded(windowNames::frmLimits), form);
    VERIFY_MESSAGES(none);
    registry.close(windowNames::frmLimits);
    shell::settle();
    registry.remove(windowNames::frmLimits);
}

void tst_LimitsWindow::tabsAndScrolling() {
    frmLimits form;
    form.resize(twips::toPixels(15000), twips::toPixels(10000));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Limts & Accuracy Of Cold Forging"));
    QTabBar* tabs = form.tabs();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Accuracy Of Cold Products"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Limits Of Deformations In Cold Forging Process"));
    QCOMPARE(tabs->currentIndex(), 1);
    verifyBars(&form);

    // Only the bars and viewport of the tab in front show.
    const auto front = [&form](bool accuracy) {
        QCOMPARE(bar(&form, "hscScroll")->isVisible(), accuracy);
        QCOMPARE(bar(&form, "vscScroll")->isVisible(), accuracy);
        QCOMPARE(picture(&form, "Picture2")->isVisible(), accuracy);
        QCOMPARE(bar(&form, "sbpHori")->isVisible(), !accuracy);
        QCOMPARE(bar(&form, "sbpVerti")->isVisible(), !accuracy);
        QCOMPARE(picture(&form, "Picture1")->isVisible(), !accuracy);
    };
    front(false);

    QWidget* limits = picture(&form, "picTarget1");
    QCOMPARE(limits->pos(), twips::toPixels(-15, -15, 1, 1).topLeft());
    bar(&form, "sbpVerti")->setValue(10);
    QCOMPARE(limits->y(), twips::toPixels(-1200));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    front(true);

    // The accuracy picture is narrower than the window: its bar runs from 0 down, and the
    // picture moves right as the thumb moves.
    QWidget* accuracy = picture(&form, "picTarget");
    QScrollBar* hsc = bar(&form, "hscScroll");
    const int lowest = expectedLayout(&form, Tab::Accuracy).horizontalMax;
    QVERIFY(lowest < -40);
    QCOMPARE(hsc->minimum(), lowest);
    hsc->setValue(lowest);
    const int shifted = twips::toPixels(-120.0 * lowest);
    QCOMPARE(accuracy->x(), shifted);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    front(false);
    QCOMPARE(limits->y(), twips::toPixels(-1200)); // where its bar left it
    bar(&form, "sbpVerti")->setValue(0);
    QCOMPARE(limits->y(), 0);
    bar(&form, "sbpVerti")->setValue(bar(&form, "sbpVerti")->maximum());
    QCOMPARE(limits->y(), twips::toPixels(-120.0 * bar(&form, "sbpVerti")->maximum()));
    QCOMPARE(accuracy->x(), shifted);
}

void tst_LimitsWindow::resizedTinyAndBack() {
    frmLimits form;
    form.resize(900, 640);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    verifyBars(&form);
    bar(&form, "sbpVerti")->setValue(20);
    for (const QSize size : {QSize(12, 8), QSize(300, 30), QSize(1200, 900)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(form.size(), size);
        verifyBars(&form);
    }
    // A resize keeps a position the new range still holds.
    QCOMPARE(bar(&form, "sbpVerti")->value(), 20);
}

void tst_LimitsWindow::minimisedAndRestored() {
    WindowRegistry& registry = WindowRegistry::instance();
    registerLimitsWindows(registry);
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* form = qobject_cast<frmLimits*>(registry.show(windowNames::frmLimits));
    QVERIFY(form);
    QWidget* frame = registry.frameOf(form);
    const QSize maximised = form->size();
    frame->showMinimized();
    QCoreApplication::processEvents();
    verifyBars(form);
    frame->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(form->size(), twips::toPixels(0, 0, 15240, 11010).size());
    verifyBars(form);
    frame->showMaximized();
    QCoreApplication::processEvents();
    QCOMPARE(form->size(), maximised);
    verifyBars(form);
    registry.close(windowNames::frmLimits);
    shell::settle();
    registry.remove(windowNames::frmLimits);
}

QTEST_MAIN(tst_LimitsWindow)
#include "tst_LimitsWindow.moc"
