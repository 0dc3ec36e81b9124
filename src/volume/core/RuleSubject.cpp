#include "volume/core/RuleSubject.h"

#include <QRegularExpression>

namespace volume {

namespace {

struct Name {
    const char* text;
    Column column;
};

// The letters the shape rules use for the dimensions, and the grid's captions.
constexpr Name kNames[] = {
    {"D1", Diameter1},
    {"D2", Diameter2},
    {"H", Height},
    {"R", Radius},
    {"N", Angle},
    {"Diameter 1", Diameter1},
    {"Diameter 2", Diameter2},
    {"Height", Height},
    {"Radius", Radius},
    {"Angle", Angle},
    {"Volume", Volume},
};

const QRegularExpression& namePattern() {
    static const QRegularExpression pattern = [] {
        QStringList alternatives;
        for (const Name& n : kNames)
            alternatives << QRegularExpression::escape(QString::fromLatin1(n.text));
        return QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(alternatives.join(u'|')));
    }();
    return pattern;
}

} // namespace

std::optional<Column> columnNamedBy(const QString& message) {
    const QRegularExpressionMatch first = namePattern().match(message);
    if (!first.hasMatch())
        return std::nullopt;
    for (const Name& n : kNames)
        if (first.captured(1) == QLatin1String(n.text))
            return n.column;
    return std::nullopt;
}

} // namespace volume
