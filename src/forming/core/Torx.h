#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// One row of the TORX table: the size designation and its dimensions in mm.
// a = 0 means the row has no dimensions (listed, but not usable in a calculation).
struct TorxSize {
    QString sz;
    double a = 0;                // point to point A
    double b = 0;                // across the flutes B; 0 when not stored
    std::optional<double> area;  // mm2, from a CAD profile, when stored
    std::optional<double> perim; // mm, when stored
};

// The sizes whose designation begins with `prefix` ('E' external, 'T' internal), in display
// order (seq, then sz).
QVector<TorxSize> torxSizes(QSqlDatabase db, QChar prefix);

// The row of one size, matched without regard to case; nullopt when there is none.
std::optional<TorxSize> findTorx(QSqlDatabase db, const QString& sz);

} // namespace forming
