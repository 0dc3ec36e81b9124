#include "FormWidgets.h"

#include "FormBase.h"
#include "KeyboardFocus.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <algorithm>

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
    keyboardFocus::makeOneTabStop(options);
}

} // namespace

namespace formWidgets {

QGroupBox* framedGroup(QWidget* parent, const QString& objectName, const QString& caption,
                       double left, double top, double width, double height) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(objectName);
    setTwipsGeometry(group, left, top, width, height);
    return group;
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

CommandButtons commandButtons(QWidget* parent) {
    return {button(parent, QStringLiteral("cmdCalc"), QStringLiteral("&Calculate")),
            button(parent, QStringLiteral("cmdPrint"), QStringLiteral("&Print")),
            button(parent, QStringLiteral("cmdExit"), QStringLiteral("E&xit"))};
}

QLabel* drawingBox(QWidget* parent, const QString& objectName, Qt::Alignment alignment) {
    auto* box = new QLabel(parent);
    box->setObjectName(objectName);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAlignment(alignment);
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    return box;
}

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

void focusFirstTabStop(const QList<QWidget*>& chain) {
    if (QWidget* first = keyboardFocus::firstTabStop(chain))
        first->setFocus(Qt::TabFocusReason);
}

int checkedIndex(const QList<QRadioButton*>& options) {
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

} // namespace formWidgets
