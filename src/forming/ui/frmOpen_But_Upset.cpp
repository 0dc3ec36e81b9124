#include "forming/ui/frmOpen_But_Upset.h"

#include "forming/core/Materials.h"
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

const QStringList kButtonCaptions{QStringLiteral("Round"), QStringLiteral("Hex"),
                                  QStringLiteral("Square")};

// What each code sets on the first activation.
struct CodeSettings {
    const char* code;
    const char* caption;
    bool buttonType;        // the "Button (Head) Type" group is shown
    bool constrainedHeight; // Hc is shown
};

constexpr CodeSettings kCodeSettings[] = {
    {"ob", "Forging Load and Pressure In Open Button Upsetting", false, false},
    {"eb", "Forging Load and Pressure In Enclosed Button Upsetting", true, true},
    {"fb", "Forging Load and Pressure In Flange Bolt Upsetting", false, true},
};

// A box and its label shown and in use, or hidden and out of use (never read, never printed).
void setShown(QWidget* box, QWidget* label, bool shown) {
    box->setVisible(shown);
    box->setEnabled(shown);
    label->setVisible(shown);
}

} // namespace

frmOpen_But_Upset::frmOpen_But_Upset(QWidget* parent)
    : OperationForm(QStringLiteral("frmOpen_But_Upset"), parent) {
    setWindowTitle(QStringLiteral("Forging Load and Pressure In Open/Enclosed Button Upsetting"));
    buildInputs();
    buildResults();
    setTwipsGeometry(dieGroup(), 120, 7020, 5205, 960);
    buildOptions();
    placeCommandButtons(1140, 6240, 7920, 9600);
    setTwipsGeometry(image(), 5580, 1860, 6030, 6030);
    setTabOrder();
    offerDieSelect(m_txtD1);
}

void frmOpen_But_Upset::buildInputs() {
    QGroupBox* group =
        addFramedGroup(QStringLiteral("fraInput"), QStringLiteral("Input"), 120, 60, 5220, 2595);
    const QString mm = QStringLiteral("mm");
    m_txtD1 = addInputBox(group, QStringLiteral("txtD1"),
                          QStringLiteral("Initial Wire / Blank Dia."), QStringLiteral("d:"), mm);
    m_txtH1 = addInputBox(group, QStringLiteral("txtH1"),
                          QStringLiteral("Initial Wire / Blank Height"), QStringLiteral("h:"), mm);
    m_txtD = addInputBox(group, QStringLiteral("txtD"),
                         QStringLiteral("Final Button (Head) Dia./Across Flat"),
                         QStringLiteral("D:"), mm);
    m_txtH = addInputBox(group, QStringLiteral("txtH"),
                         QStringLiteral("Final Button (Head) Height"), QStringLiteral("H:"), mm);
    m_txtHc = addInputBox(group, QStringLiteral("txtHc"), QStringLiteral("Constrained Height:"),
                          QStringLiteral("Hc"), mm);
    const char* labelNames[] = {"Label1", "Label3", "Label2", "Label4", "lbHc"};
    double top = 300;
    int i = 0;
    for (QWidget* box : {m_txtD1, m_txtH1, m_txtD, m_txtH, m_txtHc}) {
        placeRow(box, 120, 3360, top, 1500);
        labelOf(box)->setObjectName(QString::fromLatin1(labelNames[i++]));
        labelOf(box)->setColumns(2370, -1);
        top += 450;
    }
}

void frmOpen_But_Upset::buildResults() {
    QGroupBox* group = addFramedGroup(QStringLiteral("fraResults"), QStringLiteral("Results"), 120,
                                      2820, 5205, 4035);
    const QString pressure = QStringLiteral("N/Sq. mm");
    m_txtE =
        addResultBox(group, QStringLiteral("txtE"), QStringLiteral("Material Average Strain:"), {});
    m_txtA_Y_S = addResultBox(group, QStringLiteral("txtA_Y_S"),
                              QStringLiteral("Material Average Yield Stress:"), pressure);
    m_txtRatio = addResultBox(group, QStringLiteral("txtRatio"),
                              QStringLiteral("Diameter / Height Ratio:"), QStringLiteral("D / H"));
    m_txtU_Ratio =
        addResultBox(group, QStringLiteral("txtU_Ratio"), QStringLiteral("Upset Ratio:"), {});
    m_txtU_Rate =
        addResultBox(group, QStringLiteral("txtU_Rate"), QStringLiteral("Upset Rate:"), {});
    m_txtA_P_P = addResultBox(group, QStringLiteral("txtA_P_P"),
                              QStringLiteral("Average Punch Pressure:"), pressure);
    m_txtF = addResultBox(group, QStringLiteral("txtF"),
                          QStringLiteral("Upsetting (Machine) Load:"), QStringLiteral("Tonnes"));
    m_txtE_R = addResultBox(group, QStringLiteral("txtE_R"), QStringLiteral("Energy Required:"),
                            QStringLiteral("J"));
    double top = 300;
    for (QLineEdit* box : {m_txtE, m_txtA_Y_S, m_txtRatio, m_txtU_Ratio, m_txtU_Rate, m_txtA_P_P,
                           m_txtF, m_txtE_R}) {
        placeRow(box, 120, 3330, top, 1500);
        // Only the strain is locked; the others take typing, which nothing reads.
        box->setReadOnly(box == m_txtE);
        top += 465;
    }
}

void frmOpen_But_Upset::buildOptions() {
    m_fraButton = addFramedGroup(QStringLiteral("fraButton"), QStringLiteral("Button (Head) Type"),
                                 5640, 60, 2910, 705);
    m_optButton = addOptions(m_fraButton, QStringLiteral("optButton"), kButtonCaptions, 930,
                             QStringLiteral("Button (head) type"));
    setTwipsGeometry(materialLabel(), 8820, 300, 780, 255);
    setTwipsGeometry(dcbMaterial(), 9660, 240, 1965, 315);
}

void frmOpen_But_Upset::setTabOrder() {
    QList<QWidget*> chain{m_txtD1,        m_txtH1,       m_txtD,     m_txtH,       m_txtHc,
                          m_optButton[0], dcbMaterial(), cmdCalc(),  cmdPrint(),   cmdExit(),
                          m_txtE,         m_txtA_Y_S,    m_txtRatio, m_txtU_Ratio, m_txtU_Rate,
                          m_txtA_P_P,     m_txtF,        m_txtE_R,   butSCD(),     butDCD(),
                          m_optButton[1], m_optButton[2]};
    setTabChain(chain);
}

void frmOpen_But_Upset::applyCode(const QString& code) {
    const CodeSettings* settings = settingsForCode(kCodeSettings, code);
    if (!settings)
        return;
    setWindowTitle(QString::fromLatin1(settings->caption));
    m_optButton[0]->setChecked(true);
    m_fraButton->setVisible(settings->buttonType);
    m_fraButton->setEnabled(settings->buttonType);
    setShown(m_txtHc, labelOf(m_txtHc), settings->constrainedHeight);
}

int frmOpen_But_Upset::buttonType() const {
    return checkedIndex(m_optButton);
}

ButtonUpsetFormState frmOpen_But_Upset::state() const {
    return {m_txtD1->text(), m_txtH1->text(), m_txtD->text(),
            m_txtH->text(),  m_txtHc->text(), dcbMaterial()->currentText(),
            buttonType()};
}

void frmOpen_But_Upset::restoreInputs(const LoadRow& row) {
    const ButtonUpsetFormState s = restoreButtonUpsetState(row, state());
    m_txtD1->setText(s.d);
    m_txtH1->setText(s.h);
    m_txtD->setText(s.D);
    m_txtH->setText(s.H);
    m_txtHc->setText(s.Hc); // also while hidden: closing hands it back unchanged
    restoreMaterial(s.material);
    m_optButton[s.buttonType]->setChecked(true);
}

OperationForm::Messages frmOpen_But_Upset::calculateResults() {
    if (!settingsForCode(kCodeSettings, code()))
        return {};
    ButtonUpsetInput in;
    in.code = code();
    in.d = m_txtD1->text();
    in.h = m_txtH1->text();
    in.D = m_txtD->text();
    in.H = m_txtH->text();
    // Boxes and options out of use are not read.
    if (m_txtHc->isEnabled())
        in.Hc = m_txtHc->text();
    in.buttonType = m_fraButton->isEnabled() ? buttonType() : 0;
    in.material = findMaterial(database::main(), dcbMaterial()->currentText());

    const ButtonUpsetResult r = calculateButtonUpset(in);
    showResult(m_txtE, r.strain);
    showResult(m_txtA_Y_S, r.yieldStress);
    showResult(m_txtRatio, r.ratio);
    showResult(m_txtU_Ratio, r.upsetRatio);
    showResult(m_txtU_Rate, r.upsetRate);
    showResult(m_txtA_P_P, r.punchPressure);
    showResult(m_txtF, r.load);
    showResult(m_txtE_R, r.energy);
    keepForSheet(in.material, r.constantsUsed);
    return {r.firstBrokenRule, r.limitNote};
}

OperationInputs frmOpen_But_Upset::currentInputs() const {
    return storeButtonUpsetState(state());
}
