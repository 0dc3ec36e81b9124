#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace forming {

// What Calculate of a double-cased die reads: the diameter boxes as typed (mm) and the option
// indices of insert (0..3), sleeve (0..2) and case (0..1).
struct DoubleDieInput {
    QString D1, D2, D3, D4;
    int insert = 0;
    int sleeve = 0;
    int dieCase = 0;
};

// Results of a double-cased die. Pressures in N/mm2, interferences on the diameter in mm.
// The design checks on Z2 and Z3 never empty a result: they only give firstBrokenRule.
// Each ratio is filled whenever its two diameters are valid and positive.
struct DoubleDieResult {
    std::optional<double> P1, P2, P3;
    std::optional<double> Z1, Z2, Z3;
    std::optional<double> ratioD2D1, ratioD4D1, ratioD3D2;
    QString firstBrokenRule;                        // message a click shows; empty when all hold
    QVector<QPair<QString, QString>> constantsUsed; // name, value text, for the printed sheet
    QStringList checks;                             // printable plausibility checks
};

DoubleDieResult calculateDoubleDie(const DoubleDieInput& input);

// What Calculate of a single-cased die reads: D1, D2, D4 as typed, insert (0..3), case (0..1).
struct SingleDieInput {
    QString D1, D2, D4;
    int insert = 0;
    int dieCase = 0;
};

// Results of a single-cased die; P2 is the pressure at the insert/case interface.
struct SingleDieResult {
    std::optional<double> P1, P2;
    std::optional<double> Z1;
    std::optional<double> ratioD2D1, ratioD4D1, ratioD4D2;
    QString firstBrokenRule;
    QVector<QPair<QString, QString>> constantsUsed;
    QStringList checks;
};

SingleDieResult calculateSingleDie(const SingleDieInput& input);

} // namespace forming
