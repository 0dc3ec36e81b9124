#include "forming/ui/frmSquareUp.h"

#include "forming/core/SquareUpCalc.h"
#include "forms/ui/QuantityLabel.h"
#include "platform/core/Database.h"
#include "platform/core/Twips.h"
#include "platform/ui/NumericTextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace forming;

namespace {

const QStringList kTypeCaptions{QStringLiteral("Round"), QStringLiteral("Hex")};

// The station number is a whole number: no point.
const QString kDigits = QStringLiteral("1234567890");

} // namespace

frmSquareUp::frmSquareUp(QWidget* parent) : OperationForm(QStringLiteral("frmSquareUp"), parent) {
    setWindowTitle(QStringLiteral("Forging Load and Pressure in Square-Up of Blank"));
    buildInputs();
    placeCommandButtons(2700, 720, 2040, 3480);
    buildResults();
    setTwipsGeometry(dieGroup(), 180, 6750, 4995, 990);
    buildOptions();
    setTwipsGeometry(image(), 5340, 1740, 6000, 6000);
    setTabOrder();
    offerDieSelect(m_txtD1);
}

void frmSquareUp::buildInputs() {
    QGroupBox* group =
        addFramedGroup(QStringLiteral("fraInput"), QStringLiteral("Input"), 180, 120, 4995, 2430);
    const QString mm = QStringLiteral("mm");
    m_txtD1 =
        addInputBox(group, QStringLiteral("txtD1"),
                    QStringLiteral("Wire / Blank -  Diameter / A/F"), QStringLiteral("d"), mm);
    m_txtD = addInputBox(group, QStringLiteral("txtD"), QStringLiteral("Die Diameter / Aross Flat"),
                         QStringLiteral("D"), mm);
    m_txtH1 = addInputBox(group, QStringLiteral("txtH1"), QStringLiteral("Wire / Blank Height"),
                          QStringLiteral("h"), mm);
    m_txtC = addInputBox(group, QStringLiteral("txtC"), QStringLiteral("Constrained Coefficient"),
                         QStringLiteral("C"), {});
    m_txtC->setText(QStringLiteral("2"));
    m_txtC->setToolTip(QStringLiteral("Value of 'C' = 2 to 4 (Default 'C' = 2 )"));
    m_txtFSN = addInputBox(group, QStringLiteral("txtFSN"),
                           QStringLiteral("Forging Station Number"), {}, {});
    m_txtFSN->setAllowedCharacters(kDigits);
    placeColumn({m_txtD1, m_txtD, m_txtH1, m_txtC, m_txtFSN}, 120, 3330, 330, 1455, 420, 2220);
}

void frmSquareUp::buildResults() {
    QGroupBox* group = addFramedGroup(QStringLiteral("fraResult"), QStringLiteral("Result"), 180,
                                      3240, 4995, 2160);
    m_txtPressure = addResultBox(group, QStringLiteral("txtPressure"),
                                 QStringLiteral("Punch Pressure"), QStringLiteral("N / Sq. mm"));
    m_txtLoad =
        addResultBox(group, QStringLiteral("txtLoad"), QStringLiteral("Square-Up ( Machine ) Load"),
                     QStringLiteral("Tonnes"));
    m_txtEnergy = addResultBox(group, QStringLiteral("txtEnergy"),
                               QStringLiteral("Energy Required"), QStringLiteral("J"));
    m_txtHo = addResultBox(group, QStringLiteral("txtHo"), QStringLiteral("Punch Travel"),
                           QStringLiteral("mm"));
    placeColumn({m_txtPressure, m_txtLoad, m_txtEnergy, m_txtHo}, 120, 3330, 330, 1455, 450);
}

void frmSquareUp::buildOptions() {
    QGroupBox* blank = addFramedGroup(QStringLiteral("fraBlank"),
                                      QStringLiteral("Wire / Blank Type"), 5340, 120, 2580, 705);
    m_optBlank = addOptions(blank, QStringLiteral("optBlank"), kTypeCaptions, 1200,
                            QStringLiteral("Wire / blank type"));
    QGroupBox* sect = addFramedGroup(QStringLiteral("fraSect"), QStringLiteral("Die Section Type"),
                                     5340, 900, 2580, 705);
    m_optSect = addOptions(sect, QStringLiteral("optSect"), kTypeCaptions, 1200,
                           QStringLiteral("Die section type"));
    setTwipsGeometry(materialLabel(), 8160, 450, 780, 255);
    setTwipsGeometry(dcbMaterial(), 8940, 390, 2400, 315);
}

void frmSquareUp::setTabOrder() {
    const QList<QWidget*> chain{m_txtD1,   m_txtD,        m_txtH1,       m_txtC,
                                m_txtFSN,  dcbMaterial(), m_optBlank[0], m_optSect[0],
                                cmdCalc(), cmdPrint(),    cmdExit(),     m_txtPressure,
                                m_txtLoad, m_txtEnergy,   m_txtHo,       butSCD(),
                                butDCD(),  m_optSect[1],  m_optBlank[1]};
    setTabChain(chain);
}

SquareUpFormState frmSquareUp::state() const {
    SquareUpFormState s;
    s.d = m_txtD1->text();
    s.D = m_txtD->text();
    s.h = m_txtH1->text();
    s.C = m_txtC->text();
    s.station = m_txtFSN->text();
    s.material = dcbMaterial()->currentText();
    s.blankType = checkedIndex(m_optBlank);
    s.dieSection = checkedIndex(m_optSect);
    return s;
}

void frmSquareUp::restoreInputs(const LoadRow& row) {
    const SquareUpFormState s = restoreSquareUpState(row, state());
    m_txtD1->setText(s.d);
    m_txtD->setText(s.D);
    m_txtH1->setText(s.h);
    m_txtC->setText(s.C);
    m_txtFSN->setText(s.station);
    restoreMaterial(s.material);
    m_optBlank[s.blankType]->setChecked(true);
    m_optSect[s.dieSection]->setChecked(true);
}

OperationForm::Messages frmSquareUp::calculateResults() {
    SquareUpInput in;
    in.d = m_txtD1->text();
    in.D = m_txtD->text();
    in.h = m_txtH1->text();
    in.C = m_txtC->text();
    in.blankType = checkedIndex(m_optBlank);
    in.dieSection = checkedIndex(m_optSect);
    in.material = findMaterial(database::main(), dcbMaterial()->currentText());

    const SquareUpResult r = calculateSquareUp(in);
    showResult(m_txtPressure, r.pressure);
    showResult(m_txtLoad, r.load);
    showResult(m_txtEnergy, r.energy);
    showResult(m_txtHo, r.punchTravel);
    keepForSheet(in.material, r.constantsUsed);
    return {r.firstBrokenRule, {}};
}

OperationInputs frmSquareUp::currentInputs() const {
    return storeSquareUpState(state());
}
