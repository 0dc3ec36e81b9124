#pragma once

#include "forming/core/TrimmingCalc.h"
#include "forming/ui/ShearingForm.h"

class QRadioButton;

// What the trimming and flange-trimming forms share besides the shearing forms' parts: the
// framed option row of the trimming section and the "Result" group with the trimming load and
// the energy.
class TrimmingFormBase : public ShearingForm {
    Q_OBJECT
public:
    using ShearingForm::ShearingForm;

protected:
    // The section options "optSect0".. in one row inside `group`, `step` twips apart; the
    // first is chosen.
    void addSectionOptions(QGroupBox* group, const QStringList& captions, double step);
    // The "Result" group with txtLoad and txtEnergy, each box at `boxLeft` inside the group.
    void addResultGroup(double left, double top, double width, double boxLeft);

    int sectionIndex() const { return checkedIndex(m_optSect); }
    void selectSection(int index);
    const QVector<QRadioButton*>& sectionOptions() const { return m_optSect; }

    QLineEdit* txtLoad() const { return m_txtLoad; }
    QLineEdit* txtEnergy() const { return m_txtEnergy; }

    // Shows a calculation's results and keeps what it read for the printed sheet.
    Messages showTrimmingResult(const forming::TrimmingResult& result,
                                const std::optional<forming::MaterialValues>& material);

private:
    QVector<QRadioButton*> m_optSect;
    QLineEdit* m_txtLoad = nullptr;
    QLineEdit* m_txtEnergy = nullptr;
};
