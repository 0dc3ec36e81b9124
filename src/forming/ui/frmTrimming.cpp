#include "forming/ui/frmTrimming.h"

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

namespace {

constexpr int kDShape = static_cast<int>(TrimmingSection::DShape);

} // namespace

frmTrimming::frmTrimming(QWidget* parent)
    : TrimmingFormBase(QStringLiteral("frmTrimming"), parent) {
    setWindowTitle(QStringLiteral("Forging Load and Presing In Trimming"));
    buildInputs();
    placeCommandButtons(3120, 525, 1980, 3435);
    addResultGroup(180, 3780, 4815, 3420);
    // Typing into the results is allowed here; the next Calculate overwrites it.
    txtLoad()->setReadOnly(false);
    txtEnergy()->setReadOnly(false);
    setTwipsGeometry(dieGroup(), 180, 5400, 4815, 990);

    setTwipsGeometry(materialLabel(), 8400, 240, 720, 255);
    setTwipsGeometry(dcbMaterial(), 9150, 180, 1965, 315);
    QGroupBox* sections = addFramedGroup(
        QStringLiteral("fraSect"), QStringLiteral("Trimming Section Type"), 5040, 720, 6000, 705);
    addSectionOptions(sections,
                      {QStringLiteral("Round"), QStringLiteral("Hex"), QStringLiteral("Square"),
                       QStringLiteral("Bi-Hex"), QStringLiteral("D-Shape")},
                      1140);
    for (int i = 0; i < sectionOptions().size(); ++i)
        connect(sectionOptions()[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                sectionClicked(i);
        });
    setTwipsGeometry(image(), 5040, 1560, 6000, 6000);
    setTabOrder();
    offerDieSelect(m_txtD1);
}

void frmTrimming::buildInputs() {
    QGroupBox* group =
        addFramedGroup(QStringLiteral("fraInputs"), QStringLiteral("Inputs"), 180, 120, 4815, 2700);
    const QString mm = QStringLiteral("mm");
    m_txtD1 = addInputBox(group, QStringLiteral("txtD1"),
                          QStringLiteral("Trimming Dia./ Across Flat"), QStringLiteral("d"), mm);
    m_txtD = addInputBox(group, QStringLiteral("txtD"), QStringLiteral("Cheese Dia."),
                         QStringLiteral("D"), mm);
    m_txtF = addInputBox(group, QStringLiteral("txtF"), QStringLiteral("Flat Size ( for D-Shape )"),
                         QStringLiteral("F"), mm);
    m_txtH1 = addInputBox(group, QStringLiteral("txtH1"), QStringLiteral("Head Height"),
                          QStringLiteral("h"), mm);
    m_txtW = addInputBox(group, QStringLiteral("txtW"), QStringLiteral("Relief Width"),
                         QStringLiteral("W"), mm);
    placeColumn({m_txtD1, m_txtD, m_txtF, m_txtH1, m_txtW}, 120, 3420, 360, 1215, 480, 2250);
    m_txtW->setText(QStringLiteral("1"));
    setInUse(m_txtF, false); // F is an input of the D-shape only
}

void frmTrimming::setTabOrder() {
    const QVector<QRadioButton*>& sect = sectionOptions();
    const QList<QWidget*> chain{m_txtD1,       m_txtD,      m_txtF,    m_txtH1,    m_txtW,
                                dcbMaterial(), sect[0],     cmdCalc(), cmdPrint(), cmdExit(),
                                txtLoad(),     txtEnergy(), butSCD(),  butDCD(),   sect[1],
                                sect[2],       sect[3],     sect[4]};
    setTabChain(chain);
}

QString frmTrimming::drawingName() const {
    return sectionIndex() == kDShape ? QStringLiteral("TR_D") : QStringLiteral("TR");
}

void frmTrimming::sectionClicked(int index) {
    if (index != kDShape)
        m_txtF->clear();
    setInUse(m_txtF, index == kDShape);
    try {
        showDrawing(drawingName());
    } catch (const AppError&) {
        // A missing drawing leaves the picture as it was.
    }
}

TrimmingFormState frmTrimming::state() const {
    TrimmingFormState s;
    s.d = m_txtD1->text();
    s.D = m_txtD->text();
    s.F = m_txtF->text();
    s.h = m_txtH1->text();
    s.W = m_txtW->text();
    s.material = dcbMaterial()->currentText();
    s.section = sectionIndex();
    return s;
}

void frmTrimming::restoreInputs(const LoadRow& row) {
    const TrimmingFormState s = restoreTrimmingState(row, state());
    m_txtD1->setText(s.d);
    m_txtD->setText(s.D);
    m_txtH1->setText(s.h);
    m_txtW->setText(s.W);
    restoreMaterial(s.material);
    selectSection(s.section); // runs the section switching when the choice changes
    m_txtF->setText(s.F);
}

OperationForm::Messages frmTrimming::calculateResults() {
    TrimmingInput in;
    in.d = m_txtD1->text();
    in.D = m_txtD->text();
    in.h = m_txtH1->text();
    in.section = static_cast<TrimmingSection>(sectionIndex());
    // F is read only for the D-shape, and never while its box is out of use.
    if (in.section == TrimmingSection::DShape && m_txtF->isEnabled())
        in.F = m_txtF->text();
    in.material = chosenMaterial();
    return showTrimmingResult(calculateTrimming(in), in.material);
}

OperationInputs frmTrimming::currentInputs() const {
    return storeTrimmingState(state());
}
