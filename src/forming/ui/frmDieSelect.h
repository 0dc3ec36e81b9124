#pragma once

#include "platform/ui/FormBase.h"

class QGroupBox;
class QPushButton;

// "Optimum Insert (NIB)/Sleeve Sizes": the choice between a single- and a double-cased die for
// one operation. Its Tag is "row,d" (the operation's row and the text of its d box); choosing
// a die hands that Tag on unchanged to the cased-die form, shows it and closes this window.
class frmDieSelect : public FormBase {
    Q_OBJECT
public:
    explicit frmDieSelect(QWidget* parent = nullptr);

    // The two parts of the Tag, split at the first comma (the second part ends at the next).
    QString rowPart() const;
    QString dPart() const;

    void cmdSngDie_Click();
    void cmdDblDie_Click();
    void Command1_Click();

private:
    void openDieForm(const QString& name);

    QGroupBox* m_frame;
    QPushButton* m_cmdExit;
    QPushButton* m_cmdSngDie;
    QPushButton* m_cmdDblDie;
    QPushButton* m_command1;
};
