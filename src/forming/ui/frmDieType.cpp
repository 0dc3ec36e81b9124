#include "forming/ui/frmDieType.h"

#include "forming/ui/DieWindowNames.h"
#include "forms/ui/DrawingPixmap.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Twips.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

frmDieType::frmDieType(QWidget* parent) : FormBase(parent) {
    setObjectName(dieWindows::frmDieType);
    setWindowTitle(QStringLiteral("Die Types"));
    setWindowIcon(programIcon());
    setClientSizeTwips(2955, 3000);

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(m_image, 0, 0, 3000, 3000);

    // The buttons lie over the picture's lower corners, in the tab order ">" then "<".
    m_cmdRight = new QPushButton(QStringLiteral(">"), this);
    m_cmdRight->setObjectName(QStringLiteral("cmdRight"));
    setTwipsGeometry(m_cmdRight, 2580, 2700, 375, 315);
    m_cmdLeft = new QPushButton(QStringLiteral("<"), this);
    m_cmdLeft->setObjectName(QStringLiteral("cmdLeft"));
    setTwipsGeometry(m_cmdLeft, 0, 2700, 375, 315);
    keyboardFocus::setTabChain({m_cmdRight, m_cmdLeft});

    connect(m_cmdRight, &QPushButton::clicked, this, &frmDieType::cmdRight_Click);
    connect(m_cmdLeft, &QPushButton::clicked, this, &frmDieType::cmdLeft_Click);
    showPicture(0);
}

QString frmDieType::pictureName(int number) {
    return QStringLiteral("DIE_%1").arg(number);
}

void frmDieType::showPicture(int number) {
    m_picture = number;
    m_image->setPixmap(drawingPixmap(drawingResource(pictureName(number))));
    m_image->setToolTip(pictureName(number));
}

void frmDieType::cmdRight_Click() {
    showPicture((m_picture + 1) % kPictureCount);
}

void frmDieType::cmdLeft_Click() {
    showPicture(m_picture == 0 ? kPictureCount - 1 : m_picture - 1);
}

void frmDieType::placeFromSettings() {
    using K = AppSettings::Key;
    const QPoint saved(twips::toPixels(AppSettings::read(K::DieTypeLeft)),
                       twips::toPixels(AppSettings::read(K::DieTypeTop)));
    move(keptOnScreen(QRect(saved, frameGeometry().size())).topLeft());
}

void frmDieType::closeEvent(QCloseEvent* event) {
    using K = AppSettings::Key;
    AppSettings::save(K::DieTypeLeft, static_cast<float>(twips::fromPixels(x())));
    AppSettings::save(K::DieTypeTop, static_cast<float>(twips::fromPixels(y())));
    FormBase::closeEvent(event);
}

frmDieType* frmDieType::openForDieForm(bool reopen) {
    WindowRegistry& registry = WindowRegistry::instance();
    if (reopen)
        registry.close(dieWindows::frmDieType);
    auto* window = qobject_cast<frmDieType*>(registry.load(dieWindows::frmDieType));
    if (!window)
        return nullptr;
    window->placeFromSettings();
    // It shows beside the die form that opens it and leaves that form the focus.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
    // Once shown, the window's frame is known: keep the whole frame on the screen.
    window->move(keptOnScreen(window->frameGeometry()).topLeft());
    return window;
}

void frmDieType::closeForDieForm() {
    WindowRegistry::instance().close(dieWindows::frmDieType);
}
