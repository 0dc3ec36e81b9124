#pragma once

#include "forming/core/ButtonUpsetCalc.h"
#include "forming/core/ButtonUpsetRow.h"
#include "forming/ui/OperationForm.h"

class QRadioButton;

// The form of the three upsettings of the calculation list: open and enclosed button upsetting
// ("ob", "eb") and flange bolt upsetting ("fb"). The code decides the caption, the drawing and
// whether the constrained height Hc and the button type are inputs.
class frmOpen_But_Upset : public OperationForm {
    Q_OBJECT
public:
    explicit frmOpen_But_Upset(QWidget* parent = nullptr);

    // The inputs as the form holds them now (hidden ones included).
    forming::ButtonUpsetFormState state() const;

protected:
    void applyCode(const QString& code) override;
    void restoreInputs(const forming::LoadRow& row) override;
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;

private:
    void buildInputs();
    void buildResults();
    void buildOptions();
    void setTabOrder();
    int buttonType() const;

    NumericTextBox* m_txtD1;
    NumericTextBox* m_txtH1;
    NumericTextBox* m_txtD;
    NumericTextBox* m_txtH;
    NumericTextBox* m_txtHc;
    QLineEdit* m_txtE;
    QLineEdit* m_txtA_Y_S;
    QLineEdit* m_txtRatio;
    QLineEdit* m_txtU_Ratio;
    QLineEdit* m_txtU_Rate;
    QLineEdit* m_txtA_P_P;
    QLineEdit* m_txtF;
    QLineEdit* m_txtE_R;
    QGroupBox* m_fraButton;
    QVector<QRadioButton*> m_optButton;
};
