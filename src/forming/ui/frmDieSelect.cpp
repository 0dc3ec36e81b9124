#include "forming/ui/frmDieSelect.h"

#include "forming/ui/DieWindowNames.h"
#include "platform/core/MessageService.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/WindowRegistry.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// One choice of casing: a picture button (placed at `top` twips in the group) and its
// caption to the right of it.
QPushButton* addChoice(QWidget* group, const QString& name, const QString& icon,
                       const QString& caption, const QString& labelName, double top) {
    auto* button = new QPushButton(group);
    button->setObjectName(name);
    button->setIcon(sharedIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(caption);
    setTwipsGeometry(button, 600, top, 375, 375);
    auto* label = new QLabel(caption, group);
    label->setObjectName(labelName);
    setTwipsGeometry(label, 1110, top + 90, 1700, 255);
    return button;
}

} // namespace

frmDieSelect::frmDieSelect(QWidget* parent) : FormBase(parent) {
    setObjectName(dieWindows::frmDieSelect);
    setWindowTitle(QStringLiteral("Optimum Insert (NIB)/Sleeve Sizes"));
    setWindowIcon(programIcon());
    setClientSizeTwips(4125, 2355);

    m_cmdExit = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setToolTip(QStringLiteral("Exit"));
    setTwipsGeometry(m_cmdExit, 1440, 1800, 1095, 375);

    m_frame = new QGroupBox(QStringLiteral("Type  of Casing"), this);
    m_frame->setObjectName(QStringLiteral("FramePlus1"));
    setTwipsGeometry(m_frame, 660, 240, 2955, 1335);

    m_cmdSngDie = addChoice(m_frame, QStringLiteral("cmdSngDie"),
                            QStringLiteral(":/icons/single_cased_die.svg"),
                            QStringLiteral("Single Cased Die"), QStringLiteral("Label1"), 300);
    m_cmdDblDie = addChoice(m_frame, QStringLiteral("cmdDblDie"),
                            QStringLiteral(":/icons/double_cased_die.svg"),
                            QStringLiteral("Double Cased Die"), QStringLiteral("Label2"), 810);

    m_command1 = new QPushButton(QStringLiteral("Command1"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    setTwipsGeometry(m_command1, 3060, 1740, 375, 375);

    keyboardFocus::setTabChain({m_cmdExit, m_cmdSngDie, m_cmdDblDie, m_command1});

    connect(m_cmdExit, &QPushButton::clicked, this, &frmDieSelect::closeWindow);
    connect(m_cmdSngDie, &QPushButton::clicked, this, &frmDieSelect::cmdSngDie_Click);
    connect(m_cmdDblDie, &QPushButton::clicked, this, &frmDieSelect::cmdDblDie_Click);
    connect(m_command1, &QPushButton::clicked, this, &frmDieSelect::Command1_Click);
}

QString frmDieSelect::rowPart() const {
    return tag().section(QLatin1Char(','), 0, 0);
}

QString frmDieSelect::dPart() const {
    return tag().section(QLatin1Char(','), 1, 1);
}

void frmDieSelect::cmdSngDie_Click() {
    openDieForm(dieWindows::frmDie_Single_Case);
}

void frmDieSelect::cmdDblDie_Click() {
    openDieForm(dieWindows::frmDie_Double_Case);
}

void frmDieSelect::Command1_Click() {
    msg::show(QStringLiteral("Srno: ") + rowPart() + QStringLiteral("   d=") + dPart());
}

void frmDieSelect::openDieForm(const QString& name) {
    WindowRegistry& registry = WindowRegistry::instance();
    if (auto* die = qobject_cast<FormBase*>(registry.load(name))) {
        die->setTag(tag());
        registry.show(name);
    }
    closeWindow();
}
