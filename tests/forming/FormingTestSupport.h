#pragma once

#include "forming/core/LoadRow.h"
#include "forming/core/Materials.h"

#include <QtTest>
#include <cmath>
#include <optional>

// Shared by the forming formula tests: the example material of the worked examples and a
// comparison of an optional result with an expected value, where NaN means "stays empty".
namespace formingTest {

// Example material of the worked examples (a fixture, not a data claim).
inline forming::MaterialValues ex1() {
    return {QStringLiteral("EX1"), 745, 0.20, 420, 0.80};
}

// A row of the calculation list: its code and v1..v8 (missing ones empty).
inline forming::LoadRow makeRow(const QString& code, const QStringList& inputs = {}) {
    forming::LoadRow row;
    row[0] = code;
    for (int i = 0; i < inputs.size() && i < forming::kInputCount; ++i)
        row[forming::kFirstInput + i] = inputs[i];
    return row;
}

// The names of the constants a calculation lists for the printed sheet, in order.
inline QStringList constantNames(const QVector<QPair<QString, QString>>& constantsUsed) {
    QStringList names;
    for (const auto& c : constantsUsed)
        names << c.first;
    return names;
}

inline constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();

// Values typed into boxes are single precision, so worked values agree to about 1e-4.
inline bool matches(const std::optional<double>& actual, double expected, double relTol = 1e-4) {
    if (std::isnan(expected))
        return !actual.has_value();
    return actual && std::isfinite(*actual) &&
           std::abs(*actual - expected) <= relTol * std::abs(expected) + 1e-12;
}

inline QByteArray describe(const std::optional<double>& actual, double expected) {
    return QByteArray("got ") + (actual ? QByteArray::number(*actual, 'g', 10) : "empty") +
           ", expected " +
           (std::isnan(expected) ? QByteArray("empty") : QByteArray::number(expected, 'g', 10));
}

} // namespace formingTest

#define COMPARE_RESULT(actual, expected)                                                           \
    QVERIFY2(formingTest::matches(actual, expected),                                               \
             (QByteArray(#actual ": ") + formingTest::describe(actual, expected)).constData())
