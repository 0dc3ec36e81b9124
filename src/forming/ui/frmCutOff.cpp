#include "forming/ui/frmCutOff.h"

#include "forming/core/CutOffCalc.h"
#include "forms/ui/FormWidgets.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/Numbers.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/NumericTextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace forming;

namespace {

const QStringList kSectionCaptions{QStringLiteral("Round"), QStringLiteral("Hex")};

} // namespace

frmCutOff::frmCutOff(QWidget* parent) : ShearingForm(QStringLiteral("frmCutOff"), parent) {
    setWindowTitle(QStringLiteral("Shear Load in Wire / Blank Cut-Off"));

    // The input group holds d, the section pair (no frame or label of its own) and the material.
    QGroupBox* input =
        addFramedGroup(QStringLiteral("fraInput"), QStringLiteral("Input"), 180, 120, 5355, 1755);
    m_txtD1 =
        addInputBox(input, QStringLiteral("txtD1"), QStringLiteral("Wire / Blank Dia. or A/F"),
                    QStringLiteral("d"), QStringLiteral("mm"));
    placeRow(m_txtD1, 120, 2760, 360, 1605);
    const double optionLefts[] = {1500, 2700};
    for (int i = 0; i < kSectionCaptions.size(); ++i) {
        auto* option = new QRadioButton(kSectionCaptions[i], input);
        option->setObjectName(QStringLiteral("optSect%1").arg(i));
        setTwipsGeometry(option, optionLefts[i], 840, 1110, 300);
        m_optSect.append(option);
    }
    m_optSect[0]->setChecked(true);
    listOnSheet(QStringLiteral("Section"), m_optSect);
    materialLabel()->setParent(input);
    dcbMaterial()->setParent(input);
    setTwipsGeometry(materialLabel(), 1950, 1290, 720, 255);
    setTwipsGeometry(dcbMaterial(), 2730, 1260, 2400, 315);

    placeCommandButtons(2100, 600, 2160, 3675);

    QGroupBox* output =
        addFramedGroup(QStringLiteral("fraOutput"), QStringLiteral("Output"), 180, 2700, 5355, 735);
    m_txtLoad = addResultBox(output, QStringLiteral("txtLoad"), QStringLiteral("Cut-off Load"),
                             QStringLiteral("Tonnes"));
    placeRow(m_txtLoad, 120, 2760, 300, 1605);

    setTwipsGeometry(dieGroup(), 180, 3780, 5355, 990);
    // 300 px of drawing inside a one-pixel border.
    setTwipsGeometry(image(), 5820, 180, 4530, 4530);

    const QList<QWidget*> chain{m_txtD1,   m_optSect[0], m_optSect[1], dcbMaterial(), m_txtLoad,
                                cmdCalc(), cmdPrint(),   cmdExit(),    butSCD(),      butDCD()};
    setTabChain(chain);

    offerDieSelect(m_txtD1);
}

int frmCutOff::sectionIndex() const {
    return checkedIndex(m_optSect);
}

CutOffFormState frmCutOff::state() const {
    return {m_txtD1->text(), dcbMaterial()->currentText(), sectionIndex()};
}

void frmCutOff::restoreInputs(const LoadRow& row) {
    const CutOffFormState s = restoreCutOffState(row, state());
    m_txtD1->setText(s.d);
    restoreMaterial(s.material);
    m_optSect[s.section]->setChecked(true);
}

OperationForm::Messages frmCutOff::calculateResults() {
    CutOffInput in;
    in.d = m_txtD1->text();
    in.section = static_cast<CutOffSection>(sectionIndex());
    in.material = chosenMaterial();
    const CutOffResult r = calculateCutOff(in);
    // The load's own format, "0.00", rounded in two steps.
    if (r.load)
        showNumberFitting(m_txtLoad, *r.load, kCutOffLoadDecimals);
    keepForSheet(in.material);
    return {r.firstBrokenRule, {}};
}

OperationInputs frmCutOff::currentInputs() const {
    return storeCutOffState(state());
}
