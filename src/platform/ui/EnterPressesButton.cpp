#include "EnterPressesButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

void EnterPressesButton::install() {
    static const QLatin1String kName("EnterPressesButton");
    if (!qApp || qApp->findChild<EnterPressesButton*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* rule = new EnterPressesButton(qApp);
    rule->setObjectName(kName);
    qApp->installEventFilter(rule);
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled() || button->autoDefault() ||
        button->isDefault())
        return false;
    button->click();
    return true;
}
