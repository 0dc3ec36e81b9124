#pragma once

#include "forming/core/TrimmingRow.h"
#include "forming/ui/TrimmingFormBase.h"

// The form of the trimming operation ("tr"): a cheese head of diameter D trimmed to a round,
// hex, square, bi-hex or D-shaped section d. The flat size F is an input only for the D-shape,
// whose drawing ("TR_D") replaces the plain one ("TR"). The result boxes take typing, which
// nothing reads.
class frmTrimming : public TrimmingFormBase {
    Q_OBJECT
public:
    explicit frmTrimming(QWidget* parent = nullptr);

    // The inputs as the form holds them now.
    forming::TrimmingFormState state() const;

protected:
    QString drawingName() const override;
    void restoreInputs(const forming::LoadRow& row) override;
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;

private:
    void buildInputs();
    void setTabOrder();
    // The D-shape enables F and shows "TR_D"; any other section empties and disables F.
    void sectionClicked(int index);

    NumericTextBox* m_txtD1;
    NumericTextBox* m_txtD;
    NumericTextBox* m_txtF;
    NumericTextBox* m_txtH1;
    NumericTextBox* m_txtW;
};
