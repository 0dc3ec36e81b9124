#include "platform/ui/ProgramStyle.h"

#include "platform/ui/AltKeysTypeNothing.h"
#include "platform/ui/EnterKeepsSelectedText.h"
#include "platform/ui/EnterPressesButton.h"

#include <QApplication>
#include <QFont>

void applyProgramStyle() {
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    EnterPressesButton::install();
    EnterKeepsSelectedText::install();
    AltKeysTypeNothing::install();
}
