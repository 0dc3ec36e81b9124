#pragma once

#include <QString>
#include <optional>

// The numbers a typed value may take: from `low` to `high`, each end taken in or left out, in
// `unit` (empty for a ratio).
struct ValueRange {
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
    QString unit;

    bool contains(double v) const;
    // The range in words: "from 0.01 to 1000 mm", "above 0 and at most 2", "from 0 to below 1".
    QString words() const;
};

// A typed value read against its range: the number, or the words that refuse it ("<label> must
// be a number from ... to ...").
struct RangedValue {
    std::optional<double> value;
    QString refusal; // empty when the value is in range
};
RangedValue readInRange(const QString& text, const QString& label, const ValueRange& range);
