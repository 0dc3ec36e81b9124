#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace forming {

// The three parts of a cased die that take a material choice.
enum class DiePart { Insert, Sleeve, Case };

// One material choice of a cased die with the constants it stands for. The tabled figures are
// kgf/mm2; the calculation works in N/mm2 (x 9.80665), the strength divided by the die safety
// factor. Every insert is held to the same strength (210); sleeve and case are steel with one
// modulus and Poisson's ratio whatever grade is chosen.
struct DieMaterial {
    DiePart part = DiePart::Insert;
    int index = 0;          // the option's index within its group
    QString caption;        // the option button's caption
    double modulusKgf = 0;  // modulus of elasticity, kgf/mm2
    double poisson = 0;     // Poisson's ratio
    double strengthKgf = 0; // strength, kgf/mm2

    double modulus() const;   // N/mm2
    double allowable() const; // N/mm2, strength / safety factor
};

// The one table of die materials, group after group (insert 0..3, sleeve 0..2, case 0..1).
const QVector<DieMaterial>& dieMaterials();

// The choices of one group in index order, and their number.
QVector<DieMaterial> dieMaterialGroup(DiePart part);
int dieMaterialCount(DiePart part);

// The choice `index` of a group; nullopt when the group has no such index.
std::optional<DieMaterial> dieMaterial(DiePart part, int index);

// The caption of a group's frame: "Insert (Nib) Material", "Int. Sleeve Material",
// "Die Case Material".
QString diePartTitle(DiePart part);

} // namespace forming
