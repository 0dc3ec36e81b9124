#pragma once

// What the tests of the main window and the design-flow window share: stand-in module windows,
// descriptions that compare well, and snapshots of the product tables.

#include "platform/core/MessageService.h"
#include "workbench/core/CurrentProduct.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class frmFlowchart;
class frmMain;
class QWidget;

namespace shell {

// The stand-in windows: the three modules the design-flow window opens and one other window.
inline const QString kVolume = QStringLiteral("frmVolume");
inline const QString kPressureLoad = QStringLiteral("frmPressure_Load");
inline const QString kMidUpset = QStringLiteral("frmMid_Upset");
inline const QString kOther = QStringLiteral("other");
inline const QString kFlowchart = QStringLiteral("frmFlowchart");

void registerStandInWindows();
void unregisterStandInWindows();

// Runs pending deletions, so that closed windows are gone.
void settle();
// The loaded windows' names, sorted, after settle().
QStringList loadedWindows();
QWidget* loadedWindow(const QString& name);
frmFlowchart* flowchart();

int pixels(double twips);

// "text | title | icon | buttons", the title as shown (the program's title when empty).
QString describe(const msg::Message& m);
QString describe(const QString& text, const QString& title, msg::Icon icon,
                 msg::Buttons buttons = msg::Buttons::Ok, bool defaultNo = false);
QStringList describeAll(const QList<msg::Message>& shown);

// All six values of a current product.
QString describe(const CurrentProduct& p);
CurrentProduct product(const QString& name, const QString& material, int stations, int eqStation,
                       double density, float wireDia);

// Every row of a table in storage order, each row's values joined.
QStringList tableRows(const QString& table);
// The rows of a product in product_data, shape_data and LOAD_PRESS, without the name column.
QStringList productRows(const QString& name);

// Chooses an option and a product in the design-flow window and presses OK with the mouse.
void pressOk(frmFlowchart* flow, int option, const QString& text);

// Rejects the modal dialogs that open while it lives, recording their tags.
class ModalCloser : public QObject {
public:
    ModalCloser();
    QStringList seen; // tags of the product dialogs, in order

private:
    QTimer m_timer;
};

} // namespace shell
