#include "platform/ui/TabChain.h"

#include "platform/ui/KeyboardFocus.h"

#include <QRadioButton>
#include <QSet>
#include <QVariant>

namespace keyboardFocus {

namespace {

// The frame whose options a control belongs to, or nullptr when it is not an option.
QWidget* optionGroupOf(QWidget* w) {
    auto* option = qobject_cast<QRadioButton*>(w);
    return option && option->autoExclusive() ? option->parentWidget() : nullptr;
}

// Only the chosen option of the group takes the focus by Tab; a click or an arrow key still
// reaches the others.
void keepTabOnChosen(QWidget* group) {
    const char* const kKept = "tabOnChosenOption";
    if (group->property(kKept).toBool())
        return;
    group->setProperty(kKept, true);
    QList<QAbstractButton*> options;
    for (QRadioButton* o : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (o->autoExclusive())
            options << o;
    makeOneTabStop(options);
}

} // namespace

void setTabChain(const QList<QWidget*>& chain) {
    QList<QWidget*> order;
    QSet<QWidget*> placed;
    for (QWidget* w : chain) {
        QWidget* group = optionGroupOf(w);
        if (!group) {
            order << w;
            continue;
        }
        if (placed.contains(group))
            continue;
        placed.insert(group);
        for (QWidget* member : chain)
            if (optionGroupOf(member) == group)
                order << member;
        keepTabOnChosen(group);
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace keyboardFocus
