#pragma once

#include "forming/core/ExtrusionCalc.h"
#include "forming/core/ExtrusionRow.h"
#include "forming/ui/OperationForm.h"

#include <array>

class QRadioButton;

// The form of the four extrusions of the calculation list: open and trapped forward extrusion
// ("oe", "te"), backward and forward extrusion of a cup ("be", "fe"). The code decides the
// caption, the drawing, the Torx sizes offered and the result box that is out of use.
class frmTrap_Ext_Forw : public OperationForm {
    Q_OBJECT
public:
    explicit frmTrap_Ext_Forw(QWidget* parent = nullptr);

    // The inputs as the form holds them now.
    forming::ExtrusionFormState state() const;

protected:
    void applyCode(const QString& code) override;
    void restoreInputs(const forming::LoadRow& row) override;
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;
    QVector<forms::SheetRow> sheetOptionRows() const override;

private:
    void buildInputs();
    void buildResults();
    void buildOptions();
    void setTabOrder();
    // Torx: the size stands for the extruded section, and d is no input.
    void sectionClicked(int index);

    NumericTextBox* m_txtD;
    NumericTextBox* m_txtD1;
    NumericTextBox* m_txtH;
    QLineEdit* m_txtE_R_R;
    QLineEdit* m_txtE;
    QLineEdit* m_txtA_Y_S;
    QLineEdit* m_txtE_Pu_P;
    QLineEdit* m_txtE_Pi_P;
    QLineEdit* m_txtF;
    QLineEdit* m_txtE_R;
    QVector<QRadioButton*> m_optBlank;
    QVector<QRadioButton*> m_optSect;
    QComboBox* m_dcbTorx;
    QLabel* m_lblTorx;
};
