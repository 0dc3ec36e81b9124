#include "FormWidgets.h"

#include "FormBase.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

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

void setTabChain(const QList<QWidget*>& chain) {
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

int checkedIndex(const QList<QRadioButton*>& options) {
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

} // namespace formWidgets
