#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QFont>

void applyProgramStyle() {
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}
