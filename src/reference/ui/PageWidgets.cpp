#include "PageWidgets.h"

#include "FormBase.h"
#include "FormWidgets.h"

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

QLabel* drawingBox(QWidget* parent, const QString& objectName, Qt::Alignment alignment) {
    QLabel* box = plainLabel(parent, objectName, {});
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAlignment(alignment);
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    return box;
}

CalculateButtons calculateButtons(QWidget* parent, double left, double top) {
    constexpr double kWidth = 1155, kHeight = 375, kStep = 1440;
    const CalculateButtons b{
        formWidgets::button(parent, QStringLiteral("cmdCalc"), QStringLiteral("&Calculate")),
        formWidgets::button(parent, QStringLiteral("cmdPrint"), QStringLiteral("&Print")),
        formWidgets::button(parent, QStringLiteral("cmdExit"), QStringLiteral("E&xit"))};
    setTwipsGeometry(b.calc, left, top, kWidth, kHeight);
    setTwipsGeometry(b.print, left + kStep, top, kWidth, kHeight);
    setTwipsGeometry(b.exit, left + 2 * kStep, top, kWidth, kHeight);
    return b;
}

} // namespace pageWidgets
