#include "forming/ui/frmTrap_Ext_Forw.h"

#include "forming/core/Materials.h"
#include "forming/core/Torx.h"
#include "forms/core/InputValue.h"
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

const QStringList kBlankCaptions{QStringLiteral("Round"), QStringLiteral("Hex"),
                                 QStringLiteral("Square")};
const QStringList kSectionCaptions{QStringLiteral("Round"), QStringLiteral("Hex"),
                                   QStringLiteral("Square"), QStringLiteral("Bi-Hex"),
                                   QStringLiteral("Torx")};
constexpr int kBiHex = 3;
constexpr int kTorx = 4;

// What each code sets on the first activation.
struct CodeSettings {
    const char* code;
    const char* caption;
    bool torxSections;        // Bi-Hex and Torx can be chosen
    const char* unusedResult; // the result box out of use, if any
    char torxPrefix;          // the Torx sizes listed ('E' external, 'T' internal), 0: none
};

constexpr CodeSettings kCodeSettings[] = {
    {"oe", "Forging Load And Presure In Open Extrusion (Forward)", false, "txtE_Pi_P", 0},
    {"te", "Forging Load And Presure In Trapped Extrusion (Forward)", true, "txtE_Pi_P", 'E'},
    {"be", "Forging Load And Presure In Backward Extrusion (In Cup)", true, "txtE_Pu_P", 'T'},
    {"fe", "Forging Load And Presure In Forward Extrusion (In Cup)", true, nullptr, 'T'},
};

} // namespace

frmTrap_Ext_Forw::frmTrap_Ext_Forw(QWidget* parent)
    : OperationForm(QStringLiteral("frmTrap_Ext_Forw"), parent) {
    setWindowTitle(QStringLiteral("Forging Load And Presure In Trapped/Open Extrusion (Forward)"));
    buildInputs();
    placeCommandButtons(2280, 720, 2040, 3480);
    buildResults();
    setTwipsGeometry(dieGroup(), 180, 7080, 4815, 990);
    buildOptions();
    setTwipsGeometry(image(), 5340, 1920, 6060, 6060);
    setTabOrder();
}

void frmTrap_Ext_Forw::buildInputs() {
    QGroupBox* group =
        addFramedGroup(QStringLiteral("fraInput"), QStringLiteral("Input"), 180, 120, 4815, 1695);
    const QString across = QStringLiteral("Diameter / Across Flat");
    const QString mm = QStringLiteral("mm");
    m_txtD = addInputBox(group, QStringLiteral("txtD"), across, QStringLiteral("D"), mm);
    m_txtD1 = addInputBox(group, QStringLiteral("txtD1"), across, QStringLiteral("d"), mm);
    m_txtH = addInputBox(group, QStringLiteral("txtH"), QStringLiteral("Punch Movement:"),
                         QStringLiteral("h"), mm);
    placeColumn({m_txtD, m_txtD1, m_txtH}, 120, 2730, 360, 1575, 420, 1875);
}

void frmTrap_Ext_Forw::buildResults() {
    QGroupBox* group = addFramedGroup(QStringLiteral("fraResults"), QStringLiteral("Results"), 180,
                                      3075, 4815, 3840);
    const QString pressure = QStringLiteral("N/Sq. mm");
    m_txtE_R_R =
        addResultBox(group, QStringLiteral("txtE_R_R"),
                     QStringLiteral("Extrusion Reduction Ratio:"), QStringLiteral("%"), true);
    m_txtE =
        addResultBox(group, QStringLiteral("txtE"), QStringLiteral("Material Average Strain:"), {});
    m_txtA_Y_S = addResultBox(group, QStringLiteral("txtA_Y_S"),
                              QStringLiteral("Material Average Yield Stress:"), pressure);
    m_txtE_Pu_P = addResultBox(group, QStringLiteral("txtE_Pu_P"),
                               QStringLiteral("Extrusion Punch Pressure:"), pressure);
    m_txtE_Pi_P = addResultBox(group, QStringLiteral("txtE_Pi_P"),
                               QStringLiteral("Extrusion Pin Pressure:"), pressure);
    m_txtF = addResultBox(group, QStringLiteral("txtF"),
                          QStringLiteral("Extrusion (Machine) Load:"), QStringLiteral("Tonnes"));
    m_txtE_R = addResultBox(group, QStringLiteral("txtE_R"), QStringLiteral("Energy Required:"),
                            QStringLiteral("J"));
    placeColumn({m_txtE_R_R, m_txtE, m_txtA_Y_S, m_txtE_Pu_P, m_txtE_Pi_P, m_txtF, m_txtE_R}, 120,
                2730, 330, 1395, 480);
}

void frmTrap_Ext_Forw::buildOptions() {
    QGroupBox* blank = addFramedGroup(QStringLiteral("fraBlank"), QStringLiteral("Blank Type"),
                                      5325, 165, 2820, 705);
    m_optBlank = addOptions(blank, QStringLiteral("optBlank"), kBlankCaptions, 900,
                            QStringLiteral("Blank type"));

    setTwipsGeometry(materialLabel(), 8610, 450, 720, 255);
    setTwipsGeometry(dcbMaterial(), 9360, 390, 1965, 315);

    m_lblTorx = new QLabel(QStringLiteral("Torx Size:"), this);
    m_lblTorx->setObjectName(QStringLiteral("lblTorx"));
    setTwipsGeometry(m_lblTorx, 10020, 795, 1200, 240);

    QGroupBox* sect = addFramedGroup(
        QStringLiteral("fraSect"), QStringLiteral("Extruded Section Type"), 5340, 1035, 5985, 705);
    m_optSect = addOptions(sect, QStringLiteral("optSect"), kSectionCaptions, 900,
                           QStringLiteral("Extruded section type"));
    for (int i = 0; i < m_optSect.size(); ++i)
        connect(m_optSect[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                sectionClicked(i);
        });

    m_dcbTorx = new QComboBox(sect);
    m_dcbTorx->setObjectName(QStringLiteral("dcbTorx"));
    m_dcbTorx->setEditable(true);
    m_dcbTorx->setInsertPolicy(QComboBox::NoInsert);
    m_dcbTorx->setEnabled(false);
    setTwipsGeometry(m_dcbTorx, 4680, 270, 1185, 315);
    sectionClicked(checkedIndex(m_optSect)); // Round: d in use
}

void frmTrap_Ext_Forw::setTabOrder() {
    QList<QWidget*> chain{m_txtD,       m_txtD1,      m_txtH,       m_optBlank[0], dcbMaterial(),
                          m_optSect[0], cmdCalc(),    cmdPrint(),   cmdExit(),     m_txtE_R_R,
                          m_txtE,       m_txtA_Y_S,   m_txtE_Pu_P,  m_txtF,        m_txtE_R,
                          butSCD(),     butDCD(),     m_dcbTorx,    m_optBlank[1], m_optBlank[2],
                          m_optSect[1], m_optSect[2], m_optSect[3], m_optSect[4],  m_txtE_Pi_P};
    setTabChain(chain);
}

void frmTrap_Ext_Forw::sectionClicked(int index) {
    if (index == kTorx) {
        m_dcbTorx->setEnabled(true);
        m_txtD1->clear();
        setInUse(m_txtD1, false);
    } else {
        m_dcbTorx->setEnabled(false);
        setInUse(m_txtD1, true);
    }
}

void frmTrap_Ext_Forw::applyCode(const QString& code) {
    const CodeSettings* settings = settingsForCode(kCodeSettings, code);
    if (!settings)
        return;
    setWindowTitle(QString::fromLatin1(settings->caption));
    if (!settings->torxSections) {
        m_optSect[0]->setChecked(true);
        m_optSect[kBiHex]->setEnabled(false);
        m_optSect[kTorx]->setEnabled(false);
        m_dcbTorx->setEnabled(false);
    } else {
        m_optSect[kBiHex]->setEnabled(true);
        m_optSect[kTorx]->setEnabled(true);
    }
    if (settings->unusedResult)
        if (auto* box = findChild<QLineEdit*>(QString::fromLatin1(settings->unusedResult)))
            setInUse(box, false);
    if (settings->torxPrefix) {
        m_dcbTorx->clear();
        for (const TorxSize& size : torxSizes(database::main(), QChar(settings->torxPrefix)))
            m_dcbTorx->addItem(size.sz);
        if (m_dcbTorx->count() > 0)
            setComboText(m_dcbTorx, m_dcbTorx->itemText(0));
        else
            m_dcbTorx->setEditText({});
    }
}

ExtrusionFormState frmTrap_Ext_Forw::state() const {
    ExtrusionFormState s;
    s.D = m_txtD->text();
    s.d = m_txtD1->text();
    s.h = m_txtH->text();
    s.material = dcbMaterial()->currentText();
    s.blankType = checkedIndex(m_optBlank);
    s.sectionType = checkedIndex(m_optSect);
    s.torx = m_dcbTorx->currentText();
    return s;
}

void frmTrap_Ext_Forw::restoreInputs(const LoadRow& row) {
    const ExtrusionFormState s = restoreExtrusionState(code(), row, state());
    m_txtD->setText(s.D);
    m_txtD1->setText(s.d);
    m_txtH->setText(s.h);
    restoreMaterial(s.material);
    if (s.blankType >= 0 && s.blankType < m_optBlank.size())
        m_optBlank[s.blankType]->setChecked(true);
    if (s.sectionType >= 0 && s.sectionType < m_optSect.size())
        m_optSect[s.sectionType]->setChecked(true); // runs the section rule when it changes
    if (s.sectionType == kTorx) {
        sectionClicked(kTorx); // also when Torx was chosen before
        m_dcbTorx->setEditText(s.torx);
    }
}

OperationForm::Messages frmTrap_Ext_Forw::calculateResults() {
    if (!settingsForCode(kCodeSettings, code()))
        return {};
    QSqlDatabase db = database::main();
    ExtrusionInput in;
    in.code = code();
    in.D = m_txtD->text();
    // A box out of use is not read.
    in.d = m_txtD1->isEnabled() ? m_txtD1->text() : QString();
    in.h = m_txtH->text();
    in.blankType = checkedIndex(m_optBlank);
    in.sectionType = checkedIndex(m_optSect);
    if (in.sectionType == kTorx && m_dcbTorx->isEnabled())
        in.torx = findTorx(db, m_dcbTorx->currentText());
    in.material = findMaterial(db, dcbMaterial()->currentText());

    const ExtrusionResult r = calculateExtrusion(in);
    showResult(m_txtE_R_R, r.reductionRatio);
    showResult(m_txtE, r.strain);
    showResult(m_txtA_Y_S, r.yieldStress);
    showResult(m_txtE_Pu_P, r.punchPressure);
    showResult(m_txtE_Pi_P, r.pinPressure);
    showResult(m_txtF, r.load);
    showResult(m_txtE_R, r.energy);
    keepForSheet(in.material, r.constantsUsed);
    return {r.firstBrokenRule, r.limitNote};
}

OperationInputs frmTrap_Ext_Forw::currentInputs() const {
    return storeExtrusionState(state());
}

QVector<forms::SheetRow> frmTrap_Ext_Forw::sheetOptionRows() const {
    QVector<forms::SheetRow> rows = OperationForm::sheetOptionRows();
    if (m_dcbTorx->isEnabled())
        rows.append({QStringLiteral("Torx size"), {}, m_dcbTorx->currentText(), {}});
    return rows;
}
