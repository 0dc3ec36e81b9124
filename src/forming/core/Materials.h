#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace forming {

// The workpiece-material values the forming formulas read from a MATERIAL row.
struct MaterialValues {
    QString type;
    double k = 0;               // K of the flow curve kf = K * phi^n, N/mm2
    double n = 0;               // strain-hardening exponent
    double tensileStrength = 0; // Rm, N/mm2
    double ef = 0;              // shear factor: tauB = ef * Rm
};

// The material names, sorted: "select type from MATERIAL order by type".
QStringList materialTypes(QSqlDatabase db);

// The row whose type equals `type` without regard to case; nullopt when there is none or the
// query fails. Missing or non-numeric values read as 0 (and so fail the material rules).
std::optional<MaterialValues> findMaterial(QSqlDatabase db, const QString& type);

// The material rules of the forming formulas.
bool hasFlowCurve(const MaterialValues& m);   // K > 0 and 0 <= n < 1
bool hasShearValues(const MaterialValues& m); // Rm > 0 and ef > 0

// The message a click shows when the chosen material breaks hasFlowCurve().
QString flowCurveRule();

} // namespace forming
