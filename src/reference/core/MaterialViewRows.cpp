#include "reference/core/MaterialViewRows.h"

#include "platform/core/Numbers.h"

namespace materialViews {
namespace {

const QStringList kElementHeader = {
    QStringLiteral("       C"),  QStringLiteral("       Si"), QStringLiteral("       Mn"),
    QStringLiteral("       Cr"), QStringLiteral("       Mo"), QStringLiteral("       Ni"),
    QStringLiteral("       V"),  QStringLiteral("       W"),  QStringLiteral("       Co")};

const QStringList kPropertiesHeader = {
    QStringLiteral("Heat Treatment:"), QStringLiteral("    Hardening    °C"),
    QStringLiteral("    Quench Media"), QStringLiteral("    Temperature  °C"),
    QStringLiteral("    Hardness HRc")};

bool isEmptyValue(const QVariantList& record, int position) {
    if (position >= record.size())
        return true;
    const QVariant& v = record.at(position);
    if (v.isNull())
        return true;
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

// `blanks` followed by the value, or `whenEmpty` for an empty value.
QString placed(const QVariantList& record, int position, int blanks, const QString& whenEmpty) {
    if (isEmptyValue(record, position))
        return whenEmpty;
    return QString(blanks, QLatin1Char(' ')) + valueText(record, position);
}

QStringList compositionMainRow(const QVariantList& r) {
    return {placed(r, 1, 0, QString()), placed(r, 2, 0, QStringLiteral(" ")),
            placed(r, 3, 0, QStringLiteral(" "))};
}

QStringList compositionRow(const QVariantList& r, Variant variant) {
    QStringList row;
    row << (variant == Variant::New ? valueText(r, 4) : placed(r, 4, 4, QString()));
    for (int position = 5; position <= 12; ++position)
        row << placed(r, position, 4, QStringLiteral(" "));
    return row;
}

QStringList propertiesRow(const QVariantList& r) {
    const QString blank = QStringLiteral(" ");
    return {QString(), placed(r, 1, 1, blank), placed(r, 2, 14, blank), placed(r, 3, 4, blank),
            placed(r, 4, 9, blank)};
}

} // namespace

QString gradeOf(const ViewInput& in) {
    return in.compositions.isEmpty() ? QString() : valueText(in.compositions.first(), 2).trimmed();
}

QString valueText(const QVariantList& record, int position) {
    if (position >= record.size() || record.at(position).isNull())
        return {};
    const QVariant& v = record.at(position);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return numbers::general(v.toDouble());
    return v.toString();
}

ViewRows buildViewRows(const ViewInput& in) {
    ViewRows rows;
    rows.composition << kElementHeader
                     << QStringList(kElementHeader.size(), QStringLiteral("       %"));
    for (const QVariantList& record : in.compositions) {
        rows.compositionMain << compositionMainRow(record);
        rows.composition << compositionRow(record, in.variant);
    }
    rows.properties << kPropertiesHeader;
    for (const QVariantList& record : in.properties)
        rows.properties << propertiesRow(record);
    return rows;
}

} // namespace materialViews
