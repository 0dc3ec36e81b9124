#include "forming/ui/frmPiercing.h"

#include "forming/core/PiercingCalc.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/ui/NumericTextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace forming;

frmPiercing::frmPiercing(QWidget* parent) : ShearingForm(QStringLiteral("frmPiercing"), parent) {
    setWindowTitle(QStringLiteral("Forging Load and Pressure in Piercing"));
    const QString mm = QStringLiteral("mm");

    QGroupBox* input =
        addFramedGroup(QStringLiteral("fraInput"), QStringLiteral("Input"), 180, 120, 4065, 2025);
    m_txtD = addInputBox(input, QStringLiteral("txtD"), QStringLiteral("Outer Diameter"),
                         QStringLiteral("D:"), mm);
    m_txtD1 = addInputBox(input, QStringLiteral("txtD1"), QStringLiteral("Piercing Diameter"),
                          QStringLiteral("d:"), mm);
    m_txtt = addInputBox(input, QStringLiteral("txtt"), QStringLiteral("Scrap Thickness"),
                         QStringLiteral("t"), mm);
    placeColumn({m_txtD, m_txtD1, m_txtt}, 120, 2235, 540, 1575, 480, 1455);

    placeCommandButtons(2640, 240, 1620, 3060);

    QGroupBox* result = addFramedGroup(QStringLiteral("fraResult"), QStringLiteral("Result"), 180,
                                       3420, 4050, 1950);
    const QString pressure = QStringLiteral("N/Sq. mm");
    m_txtP_P_P = addResultBox(result, QStringLiteral("txtP_P_P"),
                              QStringLiteral("Piercing Pin Pressure:"), pressure);
    m_txtP_L = addResultBox(result, QStringLiteral("txtP_L"),
                            QStringLiteral("Piercing (Machine) Load:"), QStringLiteral("Tonnes"));
    m_txtE_R = addResultBox(result, QStringLiteral("txtE_R"), QStringLiteral("Energy Required:"),
                            QStringLiteral("J"));
    placeColumn({m_txtP_P_P, m_txtP_L, m_txtE_R}, 120, 2655, 420, 1275, 480);

    // The die buttons share the width left of the drawing.
    setTwipsGeometry(dieGroup(), 180, 5760, 4320, 990);
    setTwipsGeometry(butSCD(), 120, 300, 1995, 495);
    setTwipsGeometry(butDCD(), 2205, 300, 1995, 495);

    setTwipsGeometry(materialLabel(), 6615, 225, 720, 255);
    setTwipsGeometry(dcbMaterial(), 7365, 165, 2400, 315);
    // 400 px of drawing inside a one-pixel border.
    setTwipsGeometry(image(), 4620, 675, 6030, 6030);

    const QList<QWidget*> chain{m_txtD,    m_txtD1,    m_txtt,    dcbMaterial(),
                                cmdCalc(), cmdPrint(), cmdExit(), m_txtP_P_P,
                                m_txtP_L,  m_txtE_R,   butSCD(),  butDCD()};
    setTabChain(chain);

    offerDieSelect(m_txtD1);
}

PiercingFormState frmPiercing::state() const {
    return {m_txtD->text(), m_txtD1->text(), m_txtt->text(), dcbMaterial()->currentText()};
}

void frmPiercing::restoreInputs(const LoadRow& row) {
    const PiercingFormState s = restorePiercingState(row, state());
    m_txtD->setText(s.D);
    m_txtD1->setText(s.d);
    m_txtt->setText(s.t);
    restoreMaterial(s.material);
}

OperationForm::Messages frmPiercing::calculateResults() {
    PiercingInput in;
    in.D = m_txtD->text();
    in.d = m_txtD1->text();
    in.t = m_txtt->text();
    in.material = chosenMaterial();
    const PiercingResult r = calculatePiercing(in);
    showResult(m_txtP_P_P, r.pinPressure);
    showResult(m_txtP_L, r.load);
    showResult(m_txtE_R, r.energy);
    keepForSheet(in.material, r.constantsUsed);
    return {r.firstBrokenRule, {}};
}

OperationInputs frmPiercing::currentInputs() const {
    return storePiercingState(state());
}
