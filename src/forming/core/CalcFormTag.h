#pragma once

#include <QString>
#include <optional>

namespace forming {

// The Tag of an operation form: its operation code followed by its row number in the
// calculation list ("oe3" for row 3 of an open extrusion).
struct CalcFormTag {
    QString code; // one of the twelve calculation types' codes
    int row = 0;  // 1-based

    // nullopt for a malformed tag: an unknown code, no number, row 0, a sign, blanks, ...
    static std::optional<CalcFormTag> parse(const QString& tag);
    QString text() const { return code + QString::number(row); }

    bool operator==(const CalcFormTag&) const = default;
};

} // namespace forming
