#include "reference/ui/PageWidgets.h"

#include "forms/ui/FormWidgets.h"
#include "platform/ui/FormBase.h"

#include <QLabel>
#include <QPushButton>

namespace pageWidgets {

QLabel* plainLabel(QWidget* parent, const QString& objectName, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* title(QWidget* frame, const QString& text) {
    QLabel* label = plainLabel(frame, QStringLiteral("lblTitle"), text);
    label->setFont(QFont(QStringLiteral("Arial"), 18));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

formWidgets::CommandButtons calculateButtons(QWidget* parent, double left, double top) {
    constexpr double kWidth = 1155, kHeight = 375, kStep = 1440;
    const formWidgets::CommandButtons b = formWidgets::commandButtons(parent);
    setTwipsGeometry(b.calc, left, top, kWidth, kHeight);
    setTwipsGeometry(b.print, left + kStep, top, kWidth, kHeight);
    setTwipsGeometry(b.exit, left + 2 * kStep, top, kWidth, kHeight);
    return b;
}

} // namespace pageWidgets
