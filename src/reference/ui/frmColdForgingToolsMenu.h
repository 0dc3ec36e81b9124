#pragma once

#include "platform/ui/FormBase.h"

// The door to the tooling reference: one button per design page, reference page, stand-alone
// cased die and the tooling-material table, each showing its window through the registry
// (brought forward as it was when it is already open), and "Exit", which closes only the menu.
// A button whose window is not registered is disabled.
class frmColdForgingToolsMenu : public FormBase {
    Q_OBJECT
public:
    explicit frmColdForgingToolsMenu(QWidget* parent = nullptr);

protected:
    void firstActivation() override;

private:
    QList<QWidget*> m_buttons; // in their tab order
};
