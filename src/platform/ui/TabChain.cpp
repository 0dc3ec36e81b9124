#include "platform/ui/TabChain.h"

#include "platform/ui/KeyboardFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QVariant>

namespace keyboardFocus {

namespace {

// A locked box shows a value to read or copy: a click still gives it the focus, but Tab passes
// it by, so that digits typed after a Tab never land where they are dropped. Followed as the box
// is locked and unlocked.
class LockedBoxSkipsTab : public QObject {
public:
    explicit LockedBoxSkipsTab(QLineEdit* box) : QObject(box) {
        box->installEventFilter(this);
        apply(box);
    }

    static void apply(QLineEdit* box) {
        const Qt::FocusPolicy policy = box->focusPolicy();
        if (policy == Qt::NoFocus)
            return;
        box->setFocusPolicy(box->isReadOnly() ? Qt::FocusPolicy(policy & ~Qt::TabFocus)
                                              : Qt::FocusPolicy(policy | Qt::TabFocus));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange && watched == parent())
            apply(static_cast<QLineEdit*>(watched));
        return false;
    }
};

void skipWhileLocked(QLineEdit* box) {
    const char* const kFollowed = "tabSkipsWhileLocked";
    if (box->property(kFollowed).toBool())
        return;
    box->setProperty(kFollowed, true);
    new LockedBoxSkipsTab(box);
}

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
        if (auto* box = qobject_cast<QLineEdit*>(w))
            skipWhileLocked(box);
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
