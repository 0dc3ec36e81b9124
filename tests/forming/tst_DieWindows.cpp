// The die-type window (the ring of pictures, its kept place) and the die selection (Command1,
// handing the Tag on to the chosen die form, the door from an operation form).
#include "ContextMenuKeys.h"
#include "OperationFormTestSupport.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "forming/ui/DieWindows.h"
#include "forming/ui/OperationForm.h"
#include "forming/ui/frmDieSelect.h"
#include "forming/ui/frmDieType.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

using formingTest::child;

namespace {

void click(const QWidget& w, const QString& name) {
    QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
}

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvaster"),
                     QStringLiteral("Tolvaster"));
}

frmDieType* dieType() {
    return WindowRegistry::instance().loadedAs<frmDieType>(dieWindows::frmDieType);
}

// The number of distinct colours in the picture the window shows.
int coloursShown(const frmDieType& w) {
    const QImage image = child<QLabel>(w, "Image1")->pixmap().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// The smallest operation form that offers the die selection from its d box.
class DieSelectingForm : public OperationForm {
public:
    DieSelectingForm() : OperationForm(QStringLiteral("frmPiercing")) {
        d = addInputBox(this, QStringLiteral("txtD1"), QStringLiteral("d"), QStringLiteral("d"),
                        QStringLiteral("mm"));
        offerDieSelect(d);
    }
    NumericTextBox* d;

protected:
    void restoreInputs(const forming::LoadRow&) override {}
    Messages calculateResults() override { return {}; }
    forming::OperationInputs currentInputs() const override { return {}; }
};

} // namespace

class tst_DieWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        installKeyboardRules();
        testDatabase::openFresh();
        testDatabase::addProduct(QStringLiteral("O'Neil"));
        currentProduct().gProdName = QStringLiteral("O'Neil");
        m_owner = std::make_unique<QWidget>();
        WindowRegistry::instance().setOwner(m_owner.get());
    }
    void cleanupTestCase() { testDatabase::close(); }

    void init() {
        m_messages = std::make_unique<ScriptedMessages>();
        WindowRegistry& registry = WindowRegistry::instance();
        registerDieWindows(registry);
        // Stand-ins for the cased-die forms: the selection only hands them its Tag.
        for (const QString& name : {dieWindows::frmDie_Single_Case, dieWindows::frmDie_Double_Case})
            registry.add(name, WindowRegistry::Kind::TopLevel, [] { return new FormBase(); });
        settings().remove(QStringLiteral("Settings"));
    }
    void cleanup() {
        VERIFY_MESSAGES(*m_messages);
        m_messages.reset();
        WindowRegistry& registry = WindowRegistry::instance();
        for (const QString& name : registry.loadedNames())
            registry.close(name);
    }

    // ">" and "<" step through the six pictures in a ring.
    void dieTypeRing_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("right round the ring") << ">>>>>>" << QList<int>{1, 2, 3, 4, 5, 0};
        QTest::newRow("left from the start") << "<" << QList<int>{5};
        QTest::newRow("left round the ring") << "<<<<<<" << QList<int>{5, 4, 3, 2, 1, 0};
        QTest::newRow("back and forth") << "><<>" << QList<int>{1, 0, 5, 0};
    }
    void dieTypeRing() {
        QFETCH(QString, clicks);
        QFETCH(QList<int>, shown);
        frmDieType* w = frmDieType::openForDieForm(false);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Die Types"));
        QCOMPARE(w->picture(), 0);
        QList<int> seen;
        for (QChar c : clicks) {
            click(*w, c == QLatin1Char('>') ? "cmdRight" : "cmdLeft");
            seen << w->picture();
            QCOMPARE(child<QLabel>(*w, "Image1")->toolTip(), frmDieType::pictureName(seen.last()));
        }
        QCOMPARE(seen, shown);
    }

    // Every picture is there, 200 x 200, and drawn in colour (case, insert, bore).
    void dieTypePictures() {
        frmDieType* w = frmDieType::openForDieForm(false);
        for (int i = 0; i < frmDieType::kPictureCount; ++i) {
            const QPixmap p = child<QLabel>(*w, "Image1")->pixmap();
            QCOMPARE(p.size(), QSize(200, 200));
            QVERIFY2(coloursShown(*w) >= 5, qPrintable(frmDieType::pictureName(i)));
            click(*w, "cmdRight");
        }
        // The window is owned by the main window and floats in front of it.
        QCOMPARE(w->parentWidget(), m_owner.get());
        QVERIFY(w->windowFlags() & Qt::Tool);
    }

    // Without settings at 1000 twips; a moved window comes back at its place with picture 0.
    void dieTypeKeepsItsPlace() {
        frmDieType* w = frmDieType::openForDieForm(false);
        QCOMPARE(w->pos(), QPoint(twips::toPixels(1000), twips::toPixels(1000)));
        click(*w, "cmdRight");
        w->move(150, 120);
        frmDieType::closeForDieForm();
        QVERIFY(!dieType());
        QCOMPARE(settings().value("Settings/DieTypeLeft").toString(),
                 QString::number(twips::fromPixels(150)));
        QCOMPARE(settings().value("Settings/DieTypeTop").toString(),
                 QString::number(twips::fromPixels(120)));

        w = frmDieType::openForDieForm(false);
        QCOMPARE(w->pos(), QPoint(150, 120));
        QCOMPARE(w->picture(), 0);

        // A single-cased form keeps the open window's picture but moves it back to its place;
        // a double-cased form opens it afresh.
        click(*w, "cmdRight");
        w->move(40, 30);
        QCOMPARE(frmDieType::openForDieForm(false), w);
        QCOMPARE(w->pos(), QPoint(150, 120));
        QCOMPARE(w->picture(), 1);
        w->move(60, 50);
        w = frmDieType::openForDieForm(true);
        QCOMPARE(w->pos(), QPoint(60, 50)); // the closing kept the moved place
        QCOMPARE(w->picture(), 0);
    }

    // A saved place that is not a number reads as 1000; one off the screen comes back on it.
    void dieTypeSavedPlace_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("expected"); // "default", or "on screen"
        QTest::newRow("not a number") << "abc"
                                      << "1.2.3"
                                      << "default";
        QTest::newRow("empty") << ""
                               << ""
                               << "default";
        QTest::newRow("far right and down") << "9999999"
                                            << "9999999"
                                            << "on screen";
        QTest::newRow("negative") << "-90000"
                                  << "-5000"
                                  << "on screen";
    }
    void dieTypeSavedPlace() {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, expected);
        settings().setValue("Settings/DieTypeLeft", left);
        settings().setValue("Settings/DieTypeTop", top);
        frmDieType* w = frmDieType::openForDieForm(false);
        if (expected == QLatin1String("default")) {
            QCOMPARE(w->pos(), QPoint(twips::toPixels(1000), twips::toPixels(1000)));
        } else {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            QVERIFY2(screen.contains(QRect(w->pos(), w->frameGeometry().size())),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                    .arg(w->x())
                                    .arg(w->y())
                                    .arg(w->frameGeometry().width())
                                    .arg(w->frameGeometry().height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        }
    }

    void command1ShowsTheTagParts_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::newRow("row and d") << "3,25.4"
                                   << "Srno: 3   d=25.4";
        QTest::newRow("empty d") << "3,"
                                 << "Srno: 3   d=";
        QTest::newRow("row 0") << "0,8"
                               << "Srno: 0   d=8";
    }
    void command1ShowsTheTagParts() {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        auto* select =
            qobject_cast<frmDieSelect*>(WindowRegistry::instance().load(dieWindows::frmDieSelect));
        select->setTag(tag);
        WindowRegistry::instance().show(dieWindows::frmDieSelect);
        m_messages->expect(QStringLiteral("Srno: "));
        click(*select, "Command1");
        QCOMPARE(m_messages->shown.size(), 1);
        const msg::Message& m = m_messages->shown.first();
        QCOMPARE(m.text, text);
        QVERIFY(m.title.isEmpty()); // the program's title
        QCOMPARE(m.icon, msg::Icon::None);
        QCOMPARE(m.buttons, msg::Buttons::Ok);
        QVERIFY(WindowRegistry::instance().loaded(dieWindows::frmDieSelect)); // stays open
    }

    void choosingADieHandsTheTagOn_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("other");
        QTest::newRow("single") << "cmdSngDie" << dieWindows::frmDie_Single_Case
                                << dieWindows::frmDie_Double_Case;
        QTest::newRow("double") << "cmdDblDie" << dieWindows::frmDie_Double_Case
                                << dieWindows::frmDie_Single_Case;
        QTest::newRow("cancel") << "cmdExit" << QString() << QString();
    }
    void choosingADieHandsTheTagOn() {
        QFETCH(QString, button);
        QFETCH(QString, opened);
        QFETCH(QString, other);
        WindowRegistry& registry = WindowRegistry::instance();
        auto* select = qobject_cast<frmDieSelect*>(registry.load(dieWindows::frmDieSelect));
        select->setTag(QStringLiteral("3,25.4"));
        registry.show(dieWindows::frmDieSelect);
        QCOMPARE(select->windowTitle(), QStringLiteral("Optimum Insert (NIB)/Sleeve Sizes"));
        QVERIFY(!child<QPushButton>(*select, button)->icon().isNull() || button == "cmdExit");
        click(*select, button);
        QVERIFY(!registry.loaded(dieWindows::frmDieSelect));
        if (opened.isEmpty()) {
            QVERIFY(!registry.loaded(dieWindows::frmDie_Single_Case));
            QVERIFY(!registry.loaded(dieWindows::frmDie_Double_Case));
            return;
        }
        auto* die = registry.loadedAs<FormBase>(opened);
        QVERIFY(die && die->isVisible());
        QCOMPARE(die->tag(), QStringLiteral("3,25.4"));
        QVERIFY(!registry.loaded(other));
    }

    // The operation forms' pop-up menu on "Die Load Calculation" opens this selection with the
    // row and the text of the d box at the time of the click.
    void operationFormOffersTheSelection() {
        DieSelectingForm form;
        form.setTag(QStringLiteral("pi4"));
        form.show();
        form.d->setText(QStringLiteral("8.5"));
        QVERIFY(!form.findChild<QPushButton*>("butSCD")->icon().isNull());
        QVERIFY(!form.findChild<QPushButton*>("butDCD")->icon().isNull());
        QTimer::singleShot(0, this, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("mnuDieSelect")) {
                    QCOMPARE(action->text(), QStringLiteral("Optimum Insert (NIB)/Sleeve Sizes"));
                    QVERIFY(action->isEnabled());
                    menu->setActiveAction(action);
                }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        Q_EMIT child<QGroupBox>(form, "fraDieLoad")->customContextMenuRequested(QPoint(10, 10));
        WindowRegistry& registry = WindowRegistry::instance();
        auto* select = registry.loadedAs<frmDieSelect>(dieWindows::frmDieSelect);
        QVERIFY(select);
        QCOMPARE(select->tag(), QStringLiteral("4,8.5"));
        click(*select, "cmdDblDie");
        QCOMPARE(registry.loadedAs<FormBase>(dieWindows::frmDie_Double_Case)->tag(),
                 QStringLiteral("4,8.5"));
        // The die windows close with the operation form.
        form.close();
        QVERIFY(!registry.loaded(dieWindows::frmDie_Double_Case));
    }

    // The same menu opens from the keyboard on a control of the group: with the Menu key and
    // with Shift+F10.
    void dieGroupMenuFromTheKeyboard_data() {
        QTest::addColumn<QString>("way");
        for (const QString& way : contextMenuKeys::ways())
            QTest::newRow(qPrintable(way)) << way;
    }

    void dieGroupMenuFromTheKeyboard() {
        QFETCH(QString, way);
        DieSelectingForm form;
        form.setTag(QStringLiteral("pi4"));
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* button = form.findChild<QPushButton*>("butSCD");
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        form.d->setText(QStringLiteral("8.5"));
        QStringList offered;
        QString entered;
        QTimer::singleShot(0, this, [&offered, &entered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                offered << action->objectName();
            entered = contextMenuKeys::enterOnCurrentItem(menu);
        });
        contextMenuKeys::press(button, way);
        QCOMPARE(offered, QStringList{QStringLiteral("mnuDieSelect")});
        // The menu opens on its item, and one Enter chooses it.
        QCOMPARE(entered, QStringLiteral("Optimum Insert (NIB)/Sleeve Sizes"));
        WindowRegistry& registry = WindowRegistry::instance();
        auto* select = registry.loadedAs<frmDieSelect>(dieWindows::frmDieSelect);
        QVERIFY(select);
        QCOMPARE(select->tag(), QStringLiteral("4,8.5"));
        registry.close(dieWindows::frmDieSelect);
        // F10 alone is not the menu's key.
        offered.clear();
        QTimer::singleShot(0, this, [&offered] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                offered << QStringLiteral("opened");
                menu->close();
            }
        });
        QTest::keyClick(button, Qt::Key_F10);
        QCoreApplication::processEvents();
        QVERIFY(offered.isEmpty());
    }

private:
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<QWidget> m_owner;
};

QTEST_MAIN(tst_DieWindows)
#include "tst_DieWindows.moc"
