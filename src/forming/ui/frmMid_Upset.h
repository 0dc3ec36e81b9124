#pragma once

#include "forming/core/MidUpsetCalc.h"
#include "forming/core/MidUpsetRow.h"
#include "forming/ui/OperationForm.h"
#include "platform/core/UnsavedChanges.h"

// The mid upset in a cone form ("mu") of the current product: the wire or blank diameter d and
// the upset height h, with the cone preform that gathers the upset. One window, opened from
// the design-flow window rather than the calculation list: it reads d and h from the product's
// "mu" row outside the list when it opens and writes them back there when it closes. Its die
// buttons serve that row (0).
class frmMid_Upset : public OperationForm {
    Q_OBJECT
public:
    explicit frmMid_Upset(QWidget* parent = nullptr);

protected:
    void restoreInputs(const forming::LoadRow& row) override { Q_UNUSED(row); }
    Messages calculateResults() override;
    forming::OperationInputs currentInputs() const override;
    // Closing writes d and h back when they differ from what the form read; when that fails
    // the user says whether the form closes without them.
    bool storeOwnInputs(const forming::OperationInputs& inputs) override;

private:
    void buildInputs();
    void buildResults();
    void setTabOrder();
    void readStoredInputs();

    forming::MidUpsetInput m_read; // as the form read them (empty when no single row)
    UnsavedChanges m_unsaved{UnsavedChanges::kSavedOnExit};
    NumericTextBox* m_txtD1;
    NumericTextBox* m_txtH1;
    QLineEdit* m_txtRatio;
    QLineEdit* m_txtRate;
    QLineEdit* m_txtA;
    QLineEdit* m_txtC;
    QLineEdit* m_txtAng;
    QLineEdit* m_txtD2;
    QLineEdit* m_txtD;
};
