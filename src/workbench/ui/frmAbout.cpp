#include "workbench/ui/frmAbout.h"

#include "platform/core/MessageService.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Labels.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/TopLevelWindow.h"
#include "workbench/ui/ExternalPrograms.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tolvaster"));
    setWindowIcon(programIcon());
    topLevelWindow::prepareDialog(this);
    setFixedSize(twips::toPixels(5865), twips::toPixels(2670));

    auto* picIcon = labels::add(this, {}, 240, 180, 540, 540, {.name = QStringLiteral("picIcon")});
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = windowIcon();
    picIcon->setPixmap(icon.pixmap(picIcon->size()));

    QLabel* lblTitle = labels::add(this, QStringLiteral("Title"), 1050, 240, 2160, 405,
                                   {.name = QStringLiteral("lblTitle")});
    QFont titleFont = font();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    QLabel* lblVersion = labels::add(this, QStringLiteral("1.0"), 3960, 300, 585, 225,
                                     {.name = QStringLiteral("lblVersion")});
    QFont versionFont = font();
    versionFont.setPointSizeF(9.75);
    lblVersion->setFont(versionFont);

    labels::add(this, QStringLiteral("Developed By:"), 1080, 1020, 1155, 240);
    labels::add(this, QStringLiteral("Program: The Tolvaster developers"), 1305, 1335, 2670, 240,
                {.name = QStringLiteral("lblDeveloper1")});
    labels::add(this, QStringLiteral("Manual: The Tolvaster developers"), 1290, 1635, 2835, 195,
                {.name = QStringLiteral("lblDeveloper2")});

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    setTwipsGeometry(cmdOK, 4245, 2175, 1467, 345);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Below the visible part of the window: reached by Alt+S and by Tab from "OK".
    auto* cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);
    setTwipsGeometry(cmdSysInfo, 4260, 3075, 1452, 345);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    labels::add(
        this, QStringLiteral("Warning: ..."), 255, 2625, 3870, 825,
        {.name = QStringLiteral("lblDisclaimer"), .alignment = Qt::AlignLeft | Qt::AlignTop});

    keyboardFocus::setTabChain({cmdOK, cmdSysInfo});
    cmdOK->setFocus();

    lblTitle->setText(msg::kAppTitle);
}

void frmAbout::StartSysInfo() {
    const QString program = externalPrograms::findFirst(externalPrograms::kSystemInfoPrograms);
    if (!program.isEmpty() && externalPrograms::start(program))
        return;
    msg::show(QStringLiteral("System Information Is Unavailable At This Time"), {},
              msg::Icon::None);
}

// The etched separator: a grey line with a white one just below it.
void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    const int greyY = twips::toPixels(1920);
    p.drawLine(twips::toPixels(225), greyY, twips::toPixels(5657), greyY);
    p.fillRect(
        QRect(QPoint(twips::toPixels(240), greyY + 1), QPoint(twips::toPixels(5657), greyY + 2)),
        Qt::white);
}
