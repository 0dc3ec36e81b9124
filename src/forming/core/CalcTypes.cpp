#include "forming/core/CalcTypes.h"

#include <array>

namespace forming {

namespace {

constexpr std::array<CalcType, 12> kTypes{{
    {"Cut-Off", "cu"},
    {"Square-Up of Blank", "su"},
    {"Open Extrusion (Forward)", "oe"},
    {"Trapped Extrusion (Forward)", "te"},
    {"Open Button Upsetting", "ob"},
    {"Enclosed Button Upsetting", "eb"},
    {"Flange Bolt Upsetting", "fb"},
    {"Backward Extrusion (Of Cup)", "be"},
    {"Forward Extrusion (Of Cup)", "fe"},
    {"Trimming", "tr"},
    {"Trimming Flange", "tf"},
    {"Piercing", "pi"},
}};

const CalcType* find(const QString& code) {
    for (const CalcType& t : kTypes)
        if (code == QLatin1String(t.code))
            return &t;
    return nullptr;
}

} // namespace

std::span<const CalcType> calcTypes() {
    return kTypes;
}

QString captionOf(const QString& code) {
    const CalcType* t = find(code);
    return t ? QString::fromLatin1(t->caption) : QString();
}

bool isCalcTypeCode(const QString& code) {
    return find(code) != nullptr;
}

} // namespace forming
