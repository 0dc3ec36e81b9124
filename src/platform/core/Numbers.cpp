#include "Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace numbers {

std::optional<double> parse(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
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

QString general(double v) { return significant(v, 15); }

QString generalSingle(double v) { return significant(static_cast<float>(v), 7); }

QString fitting(double v, double room, const TextWidth& width) {
    QString text = general(v);
    if (!width || text.isEmpty() || width(text) <= room)
        return text;
    // Fewer digits are not always narrower: the exponent form takes over once the digits
    // no longer reach the decimal point ("2.49E+03" for 2485 at three digits).
    QString narrowest = text;
    double narrowestWidth = width(text);
    for (int digits = 14; digits >= 1; --digits) {
        const QString candidate = significant(v, digits);
        const double w = width(candidate);
        if (w <= room)
            return candidate;
        if (w < narrowestWidth) {
            narrowest = candidate;
            narrowestWidth = w;
        }
    }
    return narrowest;
}

QString fittingText(const QString& text, double room, const TextWidth& width) {
    if (!width || width(text) <= room)
        return text;
    const std::optional<double> value = parse(text);
    return value ? fitting(*value, room, width) : text;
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
