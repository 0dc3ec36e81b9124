#include "forms/ui/FormWidgets.h"

#include "platform/ui/FormBase.h"
#include "platform/ui/KeyboardFocus.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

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
