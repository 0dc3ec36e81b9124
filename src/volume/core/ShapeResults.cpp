#include "volume/core/ShapeResults.h"

#include <cmath>

namespace volume {

CalcResult withKind(CalcResult::Kind kind, const Working& w) {
    CalcResult r;
    r.kind = kind;
    r.working = w;
    return r;
}

CalcResult skipped(const Working& w) {
    return withKind(CalcResult::Kind::Skipped, w);
}

CalcResult failed(const Working& w, const QString& text, const QString& title, msg::Icon icon,
                  std::initializer_list<Field> nulls) {
    CalcResult r = withKind(CalcResult::Kind::CheckFailed, w);
    r.message = ShapeMessage{text, title, icon};
    for (Field f : nulls)
        r.writes.append({f, std::nullopt});
    return r;
}

CalcResult errorResult(const Working& w, const AppError& e) {
    CalcResult r = withKind(CalcResult::Kind::Error, w);
    r.error = e;
    return r;
}

std::optional<AppError> notFinite(std::initializer_list<double> values) {
    bool nan = false;
    for (double v : values) {
        if (std::isinf(v))
            return AppError::overflow();
        nan = nan || std::isnan(v);
    }
    if (nan)
        return AppError::invalidProcedureCall();
    return std::nullopt;
}

} // namespace volume
