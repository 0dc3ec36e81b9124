#include "reference/ui/frmColdForgingToolsMenu.h"

#include "forms/ui/FormWidgets.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/core/ToolsMenuButtons.h"

#include <QPushButton>

using namespace reference;

frmColdForgingToolsMenu::frmColdForgingToolsMenu(QWidget* parent) : FormBase(parent) {
    setObjectName(QStringLiteral("frmColdForgingToolsMenu"));
    setWindowTitle(QStringLiteral("Design Parameters For Cold Forming Tools"));
    setWindowIcon(programIcon());
    setClientSizeTwips(kToolsMenuWidth, kToolsMenuHeight);

    const WindowRegistry& registry = WindowRegistry::instance();
    for (const ToolsMenuButton& b : toolsMenuButtons()) {
        QPushButton* button = formWidgets::button(this, b.controlName(), b.captionText());
        button->setAutoDefault(false);
        setTwipsGeometry(button, b.left, b.top, b.width, kToolsMenuButtonHeight);
        const QString target = b.targetName();
        if (target.isEmpty()) {
            connect(button, &QPushButton::clicked, this, &FormBase::closeWindow);
        } else {
            button->setEnabled(registry.has(target));
            connect(button, &QPushButton::clicked, this,
                    [target] { WindowRegistry::instance().show(target); });
        }
        m_buttons << button;
    }
    keyboardFocus::setTabChain(m_buttons);
}

void frmColdForgingToolsMenu::firstActivation() {
    formWidgets::focusFirstTabStop(m_buttons);
}
