#include "platform/core/Numbers.h"

#include "platform/core/AppError.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace numbers {

std::optional<float> singleIfFits(double v) {
    if (!std::isfinite(v) || std::fabs(v) > double(FLT_MAX))
        return std::nullopt;
    return static_cast<float>(v);
}

float single(double v) {
    if (const auto f = singleIfFits(v))
        return *f;
    throw AppError::overflow();
}

namespace {

bool ofGrammar(const QString& text, Grammar grammar) {
    static const QRegularExpression general(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    static const QRegularExpression plain(QStringLiteral(R"(^\s*(\d+\.?\d*|\.\d+)\s*$)"));
    return (grammar == Grammar::Plain ? plain : general).match(text).hasMatch();
}

} // namespace

std::optional<double> parse(const QString& text, Grammar grammar) {
    if (!ofGrammar(text, grammar))
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool beyondSingle(const QString& text, Grammar grammar) {
    if (!ofGrammar(text, grammar))
        return false;
    // A number too large for a double reads as infinite; one too small for it reads as 0.
    const double v = QLocale::c().toDouble(text.trimmed());
    return std::isinf(v) || std::fabs(v) > double(FLT_MAX);
}

QString tooLargeMessage(const QString& what) {
    return QStringLiteral("%1 is too large. A number here can be at most about %2.")
        .arg(what, significant(FLT_MAX, 2));
}

QString significant(double v, int digits) {
    if (!std::isfinite(v))
        return {};
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(v, 'g', digits);
    // QString::number already drops trailing zeros in 'g' format; make the exponent form
    // read as the program always showed it (1E+16, 1E-05).
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mantissa = s.left(e);
        QString exponent = s.mid(e + 1);
        const QChar sign = exponent.front();
        exponent = exponent.mid(1);
        while (exponent.size() < 2)
            exponent.prepend(QLatin1Char('0'));
        s = mantissa + QLatin1Char('E') + sign + exponent;
    }
    return s;
}

QString general(double v) {
    return significant(v, 15);
}

QString fixed(double v, int decimals) {
    if (!std::isfinite(v))
        return {};
    decimals = std::max(0, decimals);
    // Step 1: the 15 significant digits of the general format, as decimal digits.
    const QString scientific = QString::asprintf("%.14e", std::fabs(v));
    const int e = scientific.indexOf(QLatin1Char('e'));
    const QString digits = scientific.left(1) + scientific.mid(2, e - 2); // 15 digits
    const int pointAt = scientific.mid(e + 1).toInt() + 1; // digits before the decimal point
    QString whole, fraction;
    if (pointAt > 0) {
        whole = digits.left(pointAt).leftJustified(pointAt, QLatin1Char('0'));
        fraction = digits.mid(pointAt);
    } else {
        whole = QStringLiteral("0");
        fraction = QString(-pointAt, QLatin1Char('0')) + digits;
    }
    // Step 2: half away from zero on those digits (the sign is put back afterwards).
    const bool up = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    QString all = whole + fraction;
    for (int i = all.size() - 1; up && i >= 0; --i) {
        if (all[i] == QLatin1Char('9')) {
            all[i] = QLatin1Char('0');
            if (i == 0)
                all.prepend(QLatin1Char('1'));
        } else {
            all[i] = QChar(all[i].unicode() + 1);
            break;
        }
    }
    whole = all.left(all.size() - decimals);
    fraction = all.right(decimals);
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    QString text = decimals > 0 ? whole + QLatin1Char('.') + fraction : whole;
    const bool zero = std::all_of(all.cbegin(), all.cend(), [](QChar c) { return c == u'0'; });
    if (v < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString generalSingle(double v) {
    return significant(static_cast<float>(v), 7);
}

QString formatted(double v, int decimals) {
    return decimals == kGeneral ? general(v) : fixed(v, decimals);
}

namespace {

bool inExponentForm(const QString& text) {
    return text.contains(QLatin1Char('E'));
}

// The decimals of a number written in a fixed format: "12.50" has 2, "12" none.
int decimalsOf(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
}

} // namespace

QString fitting(double v, double room, const TextWidth& width, int decimals) {
    const QString text = formatted(v, decimals);
    if (!width || text.isEmpty() || width(text) <= room)
        return text;
    const bool fixedFormat = decimals != kGeneral;
    // Fewer digits are not always narrower: the exponent form takes over once the digits
    // no longer reach the decimal point ("2.49E+03" for 2485 at three digits).
    QString narrowest = text;
    double narrowestWidth = width(text);
    for (int digits = 15; digits >= 1; --digits) {
        const QString candidate = significant(v, digits);
        if (fixedFormat && inExponentForm(candidate))
            continue;
        const double w = width(candidate);
        if (w <= room)
            return candidate;
        if (w < narrowestWidth) {
            narrowest = candidate;
            narrowestWidth = w;
        }
    }
    if (!fixedFormat)
        return narrowest;
    // A number too small for its digits to reach the decimal point rounds to zero.
    for (int fewer = decimals - 1; fewer >= 0; --fewer)
        if (const QString candidate = numbers::fixed(v, fewer); width(candidate) <= room)
            return candidate;
    return kTooLargeToShow;
}

QString fittingText(const QString& text, double room, const TextWidth& width, bool fixedFormat) {
    if (!width || width(text) <= room)
        return text;
    if (const std::optional<double> value = parse(text))
        return fitting(*value, room, width, fixedFormat ? decimalsOf(text.trimmed()) : kGeneral);

    // A range, alternatives or a limit, such as "3.75-4.75", "3.75 to 4.75" or "<= 0.6",
    // possibly after leading blanks: both numbers lose digits together until the text fits.
    static const QString number = QStringLiteral(R"((\d*\.?\d+(?:[eE][+-]?\d+)?))");
    static const QRegularExpression range(QStringLiteral(R"(^(\s*(?:(?:<=|>=|<|>)\s*)?))") +
                                          number + QStringLiteral(R"((?:(-| to | or ))") + number +
                                          QStringLiteral(")?$"));
    const QRegularExpressionMatch m = range.match(text);
    if (!m.hasMatch())
        return text;
    const std::optional<double> low = parse(m.captured(2));
    const std::optional<double> high =
        m.captured(4).isEmpty() ? std::nullopt : parse(m.captured(4));
    if (!low)
        return text;
    QString best = text;
    for (int digits = 15; digits >= 1; --digits) {
        QString candidate = m.captured(1) + significant(*low, digits);
        if (high)
            candidate += m.captured(3) + significant(*high, digits);
        if (fixedFormat && inExponentForm(candidate))
            continue;
        best = candidate;
        if (width(best) <= room)
            return best;
    }
    return fixedFormat ? kTooLargeToShow : best;
}

QString shownValue(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return general(v.toDouble());
    return v.toString();
}

std::optional<double> fromVariant(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double d = v.toDouble();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    default:
        return parse(v.toString());
    }
}

namespace {

// Rounds half to even (the current rounding mode) into [lo, hi]; nullopt outside or non-finite.
std::optional<double> roundedWithin(double v, double lo, double hi) {
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < lo || r > hi)
        return std::nullopt;
    return r;
}

} // namespace

std::optional<qint16> toInt16(double v) {
    const auto r = roundedWithin(v, -32768.0, 32767.0);
    return r ? std::optional<qint16>(static_cast<qint16>(*r)) : std::nullopt;
}

std::optional<qint32> toInt32(double v) {
    const auto r = roundedWithin(v, -2147483648.0, 2147483647.0);
    return r ? std::optional<qint32>(static_cast<qint32>(*r)) : std::nullopt;
}

} // namespace numbers
