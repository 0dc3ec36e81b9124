#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// Number parsing and the general text format used everywhere numbers are shown.
namespace numbers {

// The forms a typed number may take.
enum class Grammar {
    General, // an optional sign and exponent: "-1.5", "2e1", "+.5E-3"
    Plain,   // digits with at most one decimal point, as a number box takes them: "12", "12.", ".5"
};

// Parses typed text in the C locale with "." as the decimal point. Leading and trailing
// blanks are allowed; anything that is not a whole number of the grammar ("", ".", "1.2.3",
// "1e") is not a number. Infinite or NaN results are refused.
std::optional<double> parse(const QString& text, Grammar grammar = Grammar::General);

// Whether text of the grammar holds a number beyond what a single-precision value holds (about
// 3.4E+38 either side of zero), written with any number of digits ("1e39", 50 or 400 digits).
// False for text that is not a number of the grammar.
bool beyondSingle(const QString& text, Grammar grammar = Grammar::General);
// The words a number beyond the single range is refused with, `what` naming it ("Height", a
// quoted text).
QString tooLargeMessage(const QString& what);

// Rounds a double through single precision, as values kept in single precision are.
inline double toSingle(double v) {
    return static_cast<double>(static_cast<float>(v));
}
// A double as a single-precision value; nullopt when it does not fit (an overflow).
std::optional<float> singleIfFits(double v);
// As singleIfFits(), throwing the overflow error when it does not fit.
float single(double v);

// General format: at most 15 significant digits for doubles, no trailing zeros.
QString general(double v);
// General format for single-precision values: at most 7 significant digits.
QString generalSingle(double v);
// General format rounded to `digits` significant digits.
QString significant(double v, int digits);
// Fixed format with `decimals` digits after the point ("0.00": 2, "0.0000": 4), rounded in two
// steps: first to 15 significant digits as the general format writes the value, then that
// decimal text half away from zero to the shown decimals (1.27499999999999991 -> "1.28").
// A value that rounds to zero has no minus sign. Empty for NaN or infinity.
QString fixed(double v, int decimals);

// The decimals of a format: kGeneral for the general format, 0 or more for a fixed one.
inline constexpr int kGeneral = -1;
// The general format, or the fixed one with that many decimals.
QString formatted(double v, int decimals);

// The width a text takes where it is shown (any unit, the same as the room it must fit).
using TextWidth = std::function<double(const QString&)>;

// What a fixed-format box or cell shows for a number whose whole part does not fit it.
inline const QString kTooLargeToShow = QStringLiteral("too large");

// The text of a number for a cell or box `room` wide: its format (general or fixed) when it
// fits, else rounded to as many significant digits as fit. In the general format it takes the
// exponent form once the whole part does not fit, and when no rounding fits it is the
// narrowest of them. A fixed format never takes the exponent form: it loses decimals, and once
// even its whole part does not fit it is kTooLargeToShow. Never elided or cut. Without a
// measuring function: the format as it is.
QString fitting(double v, double room, const TextWidth& width, int decimals = kGeneral);
// The same for a number already shown as text, also for a range, alternatives or a limit
// ("3.75-4.75", "3.75 to 4.75", "3.75 or 4.75", "<=0.6", "<= 0.6", after leading blanks), whose
// numbers lose digits together: a text that fits, and a text that is none of these, stay as
// they are. `fixedFormat`: the text was written in a fixed format ("12.50"), which keeps the
// rule of fixed formats above.
QString fittingText(const QString& text, double room, const TextWidth& width,
                    bool fixedFormat = false);

// A stored value as a box shows it: a number in the general format, Null as nothing, anything
// else as its text.
QString shownValue(const QVariant& v);

// Reads a database value as a number: Null or text that is not a number gives nullopt.
std::optional<double> fromVariant(const QVariant& v);

// Converts to a 16-bit signed integer the way the program always did: rounding half to
// even; nullopt when out of range.
std::optional<qint16> toInt16(double v);
// The same for 32-bit signed integers.
std::optional<qint32> toInt32(double v);

} // namespace numbers
