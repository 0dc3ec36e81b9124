#include "workbench/core/MaterialChecks.h"

#include "platform/core/Numbers.h"

MaterialCheckResult checkMaterial(const MaterialInput& in,
                                  const std::function<bool(const QString&)>& nameTaken) {
    MaterialCheckResult r;
    if (in.type.isEmpty() || in.k.isEmpty() || in.n.isEmpty() || in.tensileStrength.isEmpty() ||
        in.ef.isEmpty()) {
        r.missingValues = true;
        r.message = QStringLiteral("Please enter all required values");
        return r;
    }

    struct Value {
        const QString& text;
        MaterialField field;
        const char* label;
        QVariant* target;
    };
    const Value values[] = {
        {in.k, MaterialField::K, "Compressive Strength (K)", &r.record.k},
        {in.n, MaterialField::N, "Modulus of Elasticisty (N)", &r.record.n},
        {in.tensileStrength, MaterialField::TensileStrength, "Tensile Strength",
         &r.record.tensile_strength},
        {in.ef, MaterialField::Ef, "Trimming Coefficient (EF)", &r.record.ef},
    };
    for (const Value& v : values) {
        const bool tooLarge = numbers::beyondSingle(v.text);
        const auto number = numbers::parse(v.text);
        if (tooLarge || !number) {
            r.field = v.field;
            r.message = tooLarge
                            ? numbers::tooLargeMessage(QLatin1String(v.label))
                            : QStringLiteral("%1 must be a number").arg(QLatin1String(v.label));
            return r;
        }
        *v.target = *number;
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
