#include "ShellFixture.h"

#include "platform/core/Database.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/ui/frmAddProd.h"
#include "workbench/ui/frmFlowchart.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSqlRecord>
#include <QtTest>
#include <cmath>

namespace shell {

void registerStandInWindows() {
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : {kVolume, kPressureLoad, kMidUpset, kOther})
        registry.add(name, WindowRegistry::Kind::MdiChild, [] { return new QWidget; });
}

void unregisterStandInWindows() {
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : {kVolume, kPressureLoad, kMidUpset, kOther})
        registry.remove(name);
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QStringList loadedWindows() {
    settle();
    return WindowRegistry::instance().loadedNames();
}

QWidget* loadedWindow(const QString& name) {
    return WindowRegistry::instance().loaded(name);
}

frmFlowchart* flowchart() {
    return WindowRegistry::instance().loadedAs<frmFlowchart>(kFlowchart);
}

int pixels(double twips) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

namespace {

QString iconName(msg::Icon icon) {
    switch (icon) {
    case msg::Icon::None:
        return QStringLiteral("no icon");
    case msg::Icon::Information:
        return QStringLiteral("information");
    case msg::Icon::Exclamation:
        return QStringLiteral("exclamation");
    case msg::Icon::Critical:
        return QStringLiteral("critical");
    case msg::Icon::Question:
        return QStringLiteral("question");
    }
    return {};
}

QString buttonsName(msg::Buttons buttons) {
    switch (buttons) {
    case msg::Buttons::Ok:
        return QStringLiteral("OK");
    case msg::Buttons::YesNo:
        return QStringLiteral("Yes/No");
    case msg::Buttons::OkCancel:
        return QStringLiteral("OK/Cancel");
    }
    return {};
}

QString valueText(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QStringLiteral("Null");
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

} // namespace

QString describe(const QString& text, const QString& title, msg::Icon icon, msg::Buttons buttons,
                 bool defaultNo) {
    QString shownText = text;
    shownText.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("%1 | %2 | %3 | %4%5")
        .arg(shownText, title.isEmpty() ? msg::kAppTitle : title, iconName(icon),
             buttonsName(buttons), defaultNo ? QStringLiteral(" | No by default") : QString());
}

QString describe(const msg::Message& m) {
    return describe(m.text, m.title, m.icon, m.buttons, m.defaultNo);
}

QStringList describeAll(const QList<msg::Message>& shown) {
    QStringList all;
    for (const msg::Message& m : shown)
        all << describe(m);
    return all;
}

QString describe(const CurrentProduct& p) {
    auto number = [](const QVariant& v) {
        return v.isValid() && !v.isNull() ? QString::number(v.toDouble(), 'g', 17)
                                          : QStringLiteral("empty");
    };
    return QStringLiteral("name=\"%1\" material=\"%2\" stations=%3 eq=%4 density=%5 wire=%6")
        .arg(p.gProdName, p.gProdMaterial, number(p.gNoOfStations))
        .arg(p.gEqStation)
        .arg(number(p.gDensity), QString::number(static_cast<double>(p.gWireDia), 'g', 9));
}

CurrentProduct product(const QString& name, const QString& material, int stations, int eqStation,
                       double density, float wireDia) {
    CurrentProduct p;
    p.gProdName = name;
    p.gProdMaterial = material;
    p.gNoOfStations = stations;
    p.gEqStation = static_cast<qint16>(eqStation);
    p.gDensity = density;
    p.gWireDia = wireDia;
    return p;
}

QStringList tableRows(const QString& table) {
    database::Statement q = database::exec(
        database::main(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.columnCount(); ++i)
            values << valueText(q.value(i));
        rows << values.join(QLatin1Char(';'));
    }
    return rows;
}

QStringList productRows(const QString& name) {
    QStringList rows;
    for (const QString& table : {QStringLiteral("product_data"), QStringLiteral("shape_data"),
                                 QStringLiteral("LOAD_PRESS")}) {
        database::Statement q = database::exec(
            database::main(),
            QStringLiteral("SELECT * FROM %1 WHERE name = ? ORDER BY rowid").arg(table), {name});
        while (q.next()) {
            QStringList values;
            for (int i = 1; i < q.columnCount(); ++i) // column 0 is the name
                values << valueText(q.value(i));
            rows << table + QLatin1String(": ") + values.join(QLatin1Char(';'));
        }
    }
    return rows;
}

void pressOk(frmFlowchart* flow, int option, const QString& text) {
    auto* radio = flow->findChild<QRadioButton*>(QStringLiteral("optProd%1").arg(option));
    QVERIFY(radio);
    QVERIFY2(radio->isEnabled(), qPrintable(radio->text()));
    radio->setChecked(true);
    QCOMPARE(int(flow->selectedOption()), option);
    flow->dcbName()->setEditText(text);
    auto* ok = flow->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

ModalCloser::ModalCloser() {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* product = qobject_cast<frmAddProd*>(dialog))
            seen << product->tag();
        else
            seen << QStringLiteral("(%1)").arg(
                QString::fromLatin1(dialog->metaObject()->className()));
        dialog->reject();
    });
    m_timer.start();
}

} // namespace shell
