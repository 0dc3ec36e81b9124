#include "workbench/core/MaterialChecks.h"

#include <algorithm>

MaterialCheckResult checkMaterial(const MaterialInput& in,
                                  const std::function<bool(const QString&)>& nameTaken) {
    MaterialCheckResult r;
    const std::span<const MaterialValueField> fields = materialValueFields();
    if (in.type.isEmpty() || std::any_of(fields.begin(), fields.end(), [&in](const auto& f) {
            return (in.*f.typed).isEmpty();
        })) {
        r.missingValues = true;
        r.message = QStringLiteral("Please enter all required values");
        return r;
    }

    for (const MaterialValueField& f : fields) {
        const RangedValue read = readInRange(in.*f.typed, QLatin1String(f.label), f.range);
        if (!read.value) {
            r.field = f.field;
            r.message = read.refusal;
            return r;
        }
        r.record.*f.stored = *read.value;
    }

    if (nameTaken && nameTaken(in.type)) {
        r.field = MaterialField::Type;
        r.message = QStringLiteral("A material named \"%1\" already exists").arg(in.type);
        return r;
    }

    r.record.type = in.type;
    r.ok = true;
    return r;
}
