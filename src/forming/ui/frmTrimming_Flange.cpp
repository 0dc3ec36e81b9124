#include "forming/ui/frmTrimming_Flange.h"

#include "forms/ui/QuantityLabel.h"
#include "platform/core/AppError.h"
#include "platform/core/Twips.h"
#include "platform/ui/NumericTextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace forming;

frmTrimming_Flange::frmTrimming_Flange(QWidget* parent)
    : TrimmingFormBase(QStringLiteral("frmTrimming_Flange"), parent) {
    setWindowTitle(QStringLiteral("Forging Load and Pressure In Hex / Bi-Hex Flange Trimming"));
    buildInputs();
    placeCommandButtons(2400, 525, 1980, 3435);
    addResultGroup(180, 2970, 4815, 3420);
    setTwipsGeometry(dieGroup(), 180, 4470, 4815, 990);

    QGroupBox* sections = addFramedGroup(
        QStringLiteral("fraSect"), QStringLiteral("Trimming Section Type"), 5100, 240, 2400, 705);
    addSectionOptions(sections, {QStringLiteral("Hex"), QStringLiteral("Bi-Hex")}, 1080);
    setTwipsGeometry(materialLabel(), 7680, 540, 720, 255);
    setTwipsGeometry(dcbMaterial(), 8400, 480, 1380, 315);
    setTwipsGeometry(image(), 5100, 1140, 4500, 4500);
    image()->setScaledContents(true);
    try {
        showDrawing(drawingName());
    } catch (const AppError&) {
        // Without its drawing the form still works; the picture stays empty.
    }
    setTabOrder();
    offerDieSelect(m_txtD1);
}

void frmTrimming_Flange::buildInputs() {
    QGroupBox* group =
        addFramedGroup(QStringLiteral("fraInputs"), QStringLiteral("Inputs"), 180, 120, 4815, 2055);
    const QString mm = QStringLiteral("mm");
    m_txtD1 = addInputBox(group, QStringLiteral("txtD1"), QStringLiteral("Trimming Across Flat:"),
                          QStringLiteral("d"), mm);
    m_txtD = addInputBox(group, QStringLiteral("txtD"), QStringLiteral("Cheese Dia.:"),
                         QStringLiteral("D"), mm);
    m_txtH1 = addInputBox(group, QStringLiteral("txtH1"), QStringLiteral("Flange Height:"),
                          QStringLiteral("h"), mm);
    m_txtH = addInputBox(group, QStringLiteral("txtH"), QStringLiteral("Head Height:"),
                         QStringLiteral("H"), mm);
    placeColumn({m_txtD1, m_txtD, m_txtH1, m_txtH}, 120, 3420, 360, 1215, 420, 2250);
}

void frmTrimming_Flange::setTabOrder() {
    const QVector<QRadioButton*>& sect = sectionOptions();
    const QList<QWidget*> chain{m_txtD1,       m_txtD,    m_txtH1,    m_txtH,    sect[0],
                                dcbMaterial(), cmdCalc(), cmdPrint(), cmdExit(), txtLoad(),
                                txtEnergy(),   butSCD(),  butDCD(),   sect[1]};
    setTabChain(chain);
}

FlangeTrimmingFormState frmTrimming_Flange::state() const {
    FlangeTrimmingFormState s;
    s.d = m_txtD1->text();
    s.D = m_txtD->text();
    s.h = m_txtH1->text();
    s.H = m_txtH->text();
    s.material = dcbMaterial()->currentText();
    s.section = sectionIndex();
    return s;
}

void frmTrimming_Flange::restoreInputs(const LoadRow& row) {
    const FlangeTrimmingFormState s = restoreFlangeTrimmingState(row, state());
    m_txtD1->setText(s.d);
    m_txtD->setText(s.D);
    m_txtH1->setText(s.h);
    m_txtH->setText(s.H);
    restoreMaterial(s.material);
    selectSection(s.section);
}

OperationForm::Messages frmTrimming_Flange::calculateResults() {
    FlangeTrimmingInput in;
    in.d = m_txtD1->text();
    in.D = m_txtD->text();
    in.h = m_txtH1->text();
    in.H = m_txtH->text();
    in.bihex = sectionIndex() == 1;
    in.material = chosenMaterial();
    return showTrimmingResult(calculateFlangeTrimming(in), in.material);
}

OperationInputs frmTrimming_Flange::currentInputs() const {
    return storeFlangeTrimmingState(state());
}
