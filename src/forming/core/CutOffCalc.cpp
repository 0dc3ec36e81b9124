#include "forming/core/CutOffCalc.h"

#include "forming/core/FormingConstants.h"
#include "forming/core/Sections.h"
#include "forming/core/Shearing.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"

#include <QStringList>

namespace forming {

// The cutter shears the whole cross-section of the wire at once: F = A(d, section) tauB (N),
// with tauB = ef Rm (TU Delft shear note, F = A 0.8 Rm). Load in tonnes-force (N / 9806.65).
CutOffResult calculateCutOff(const CutOffInput& input) {
    CutOffResult r;
    QStringList broken;
    const forms::InputValue d = forms::readInput(input.d);
    const Section section = input.section == CutOffSection::Hex ? Section::Hex : Section::Round;
    const std::optional<SectionSize> size =
        d.isPositive() ? regularSection(section, d.value) : std::nullopt;
    if (!size)
        broken << QStringLiteral("d > 0 is required");
    const std::optional<double> tauB = shearing::shearStrength(input.material, broken);
    if (!broken.isEmpty()) {
        r.firstBrokenRule = broken.first();
        return r;
    }
    r.load = forms::finite(size->area * *tauB / constants::kNewtonPerTonne);
    return r;
}

} // namespace forming
