#include "forming/ui/TrimmingFormBase.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace forming;

void TrimmingFormBase::addSectionOptions(QGroupBox* group, const QStringList& captions,
                                         double step) {
    m_optSect = addOptions(group, QStringLiteral("optSect"), captions, step,
                           QStringLiteral("Trimming section type"));
}

void TrimmingFormBase::addResultGroup(double left, double top, double width, double boxLeft) {
    QGroupBox* group = addFramedGroup(QStringLiteral("fraResult"), QStringLiteral("Result"), left,
                                      top, width, 1260);
    m_txtLoad = addResultBox(group, QStringLiteral("txtLoad"),
                             QStringLiteral("Trimming (Machine) Load :"), QStringLiteral("Tonnes"));
    m_txtEnergy = addResultBox(group, QStringLiteral("txtEnergy"),
                               QStringLiteral("Energy Required"), QStringLiteral("J"));
    placeRow(m_txtLoad, 120, boxLeft, 360, width - boxLeft - 180);
    placeRow(m_txtEnergy, 120, boxLeft, 780, width - boxLeft - 180);
}

void TrimmingFormBase::selectSection(int index) {
    if (index >= 0 && index < m_optSect.size())
        m_optSect[index]->setChecked(true);
}

OperationForm::Messages
TrimmingFormBase::showTrimmingResult(const TrimmingResult& result,
                                     const std::optional<MaterialValues>& material) {
    showResult(m_txtLoad, result.load);
    showResult(m_txtEnergy, result.energy);
    keepForSheet(material, result.constantsUsed);
    return {result.firstBrokenRule, {}};
}
