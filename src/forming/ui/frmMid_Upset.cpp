#include "forming/ui/frmMid_Upset.h"

#include "forms/ui/QuantityLabel.h"
#include "platform/core/AppError.h"
#include "platform/core/MessageService.h"
#include "platform/core/Twips.h"
#include "platform/ui/NumericTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace forming;

namespace {

// The mid upset serves the product's row outside the list.
const QString kCode = QStringLiteral("mu");
constexpr int kOwnRow = 0;

} // namespace

frmMid_Upset::frmMid_Upset(QWidget* parent)
    : OperationForm(QStringLiteral("frmMid_Upset"), parent, MaterialChoice::None) {
    setWindowTitle(QStringLiteral("Mid Upset - Cone Form"));
    serveOwnRow(kCode, kOwnRow);
    buildInputs();
    placeCommandButtons(1980, 240, 1680, 3240);
    buildResults();
    setTwipsGeometry(dieGroup(), 2880, 6540, 5295, 855);
    setTwipsGeometry(butSCD(), 240, 270, 2295, 495);
    setTwipsGeometry(butDCD(), 2760, 270, 2295, 495);
    setTwipsGeometry(image(), 4680, 180, 6000, 6000);
    setTabOrder();
    readStoredInputs();
}

void frmMid_Upset::buildInputs() {
    QGroupBox* group =
        addFramedGroup(QStringLiteral("fraInputs"), QStringLiteral("Inputs"), 150, 150, 4215, 1455);
    const QString mm = QStringLiteral("mm");
    m_txtD1 = addInputBox(group, QStringLiteral("txtD1"), QStringLiteral("Initial Wire/Blank Dia."),
                          QStringLiteral("d"), mm);
    m_txtH1 = addInputBox(group, QStringLiteral("txtH1"),
                          QStringLiteral("Initial Wire/Blank Height"), QStringLiteral("h"), mm);
    placeColumn({m_txtD1, m_txtH1}, 120, 2700, 390, 1335, 510, 1860);
}

void frmMid_Upset::buildResults() {
    QGroupBox* group = addFramedGroup(QStringLiteral("fraResult"), QStringLiteral("Result"), 150,
                                      2700, 4155, 3615);
    const QString mm = QStringLiteral("mm");
    m_txtRatio = addResultBox(group, QStringLiteral("txtRatio"), QStringLiteral("Upset Ratio :"),
                              QStringLiteral("h / d"));
    m_txtRate = addResultBox(group, QStringLiteral("txtRate"), QStringLiteral("Upset Rate :"), {});
    m_txtA = addResultBox(group, QStringLiteral("txtA"), QStringLiteral("Straight Length"), mm,
                          false, QStringLiteral("A"));
    m_txtC = addResultBox(group, QStringLiteral("txtC"), QStringLiteral("Taper Length"), mm, false,
                          QStringLiteral(" B"));
    m_txtAng = addResultBox(group, QStringLiteral("txtAng"), QStringLiteral("Included Angle:"),
                            QStringLiteral("\u00b0"), false, QStringLiteral("\u03c6"));
    m_txtD2 = addResultBox(group, QStringLiteral("txtD2"), QStringLiteral("Cone - Small Dia."), mm,
                           false, QStringLiteral("d"));
    m_txtD = addResultBox(group, QStringLiteral("txtD"), QStringLiteral("Cone - Large Dia."), mm,
                          false, QStringLiteral("D"));
    placeColumn({m_txtRatio, m_txtRate, m_txtA, m_txtC, m_txtAng, m_txtD2, m_txtD}, 120, 2640, 330,
                1335, 465, 1740);
}

void frmMid_Upset::setTabOrder() {
    const QList<QWidget*> chain{m_txtD1,    m_txtH1,   cmdCalc(), cmdPrint(), cmdExit(),
                                m_txtRatio, m_txtRate, m_txtA,    m_txtC,     m_txtAng,
                                m_txtD2,    m_txtD,    butSCD(),  butDCD()};
    setTabChain(chain);
}

void frmMid_Upset::readStoredInputs() {
    std::optional<MidUpsetInput> stored;
    try {
        stored = MidUpsetRow().read(product());
    } catch (const AppError& e) {
        // Without the stored values the form does not write over them when it closes.
        msg::showError(e);
        return;
    }
    markRestored();
    if (!stored)
        return; // no row, or several: the boxes stay empty and nothing is calculated
    m_read = *stored;
    m_txtD1->setText(m_read.d);
    m_txtH1->setText(m_read.h);
    Calculate(false);
}

bool frmMid_Upset::storeOwnInputs(const OperationInputs& stored) {
    const MidUpsetInput now{stored[0], stored[1]};
    if (now == m_read || product().isEmpty())
        return true;
    if (const auto failure = WriteFailure::ofWrite([&] { MidUpsetRow().store(product(), now); }))
        return m_unsaved.confirmDiscard(
            *failure, QStringLiteral("the mid-upset inputs of the product \"%1\"").arg(product()),
            QStringLiteral("Close the mid-upset form and discard its changes?"), windowTitle());
    m_read = now;
    return true;
}

OperationForm::Messages frmMid_Upset::calculateResults() {
    const MidUpsetResult r = calculateMidUpset({m_txtD1->text(), m_txtH1->text()});
    showResult(m_txtRatio, r.ratio);
    showResult(m_txtRate, r.rate);
    showResult(m_txtA, r.straight);
    showResult(m_txtC, r.taper);
    showResult(m_txtAng, r.angle);
    showResult(m_txtD2, r.smallDiameter);
    showResult(m_txtD, r.largeDiameter);
    keepForSheet(std::nullopt, r.constantsUsed);
    return {r.firstBrokenRule, r.limitNote};
}

OperationInputs frmMid_Upset::currentInputs() const {
    OperationInputs stored;
    stored[0] = m_txtD1->text();
    stored[1] = m_txtH1->text();
    return stored;
}
