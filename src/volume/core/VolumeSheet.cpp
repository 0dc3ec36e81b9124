#include "volume/core/VolumeSheet.h"

#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "volume/core/MissingDimension.h"
#include "volume/core/RuleSubject.h"
#include "volume/core/SectionTotals.h"
#include "volume/core/ShapeCatalogue.h"

#include <algorithm>
#include <cmath>

namespace volume {

namespace {

struct ColumnInfo {
    const char* caption;
    int widthTwips;
};

constexpr ColumnInfo kColumns[kColumnCount] = {
    {"Section", 900}, {"Part", 705},   {"Code", 720},  {"Diameter 1", 1230}, {"Diameter 2", 1245},
    {"Height", 885},  {"Radius", 930}, {"Angle", 975}, {"Volume", 1140},
};

// A typed shape code: one letter of the catalogue in capitals, or Null.
std::optional<QString> normalisedCode(const QString& text) {
    const QString code = text.trimmed().toUpper();
    if (code.size() == 1 && QLatin1String(kShapeCodes).contains(code.front()))
        return code;
    return std::nullopt;
}

Working workingOf(const ShapeRow& r) {
    Working w;
    w.code = r.code.value_or(QString());
    w.d1 = r.d1.value_or(0);
    w.d2 = r.d2.value_or(0);
    w.height = r.height.value_or(0);
    w.radius = r.radius.value_or(0);
    w.angle = r.angle.value_or(0);
    w.volume = r.volume.value_or(0);
    return w;
}

Column columnOf(Field f) {
    switch (f) {
    case Field::D1:
        return Diameter1;
    case Field::D2:
        return Diameter2;
    case Field::Height:
        return Height;
    case Field::Radius:
        return Radius;
    case Field::Angle:
        return Angle;
    case Field::Volume:
        break;
    }
    return Volume;
}

} // namespace

VolumeSheet::VolumeSheet(QObject* parent) : QAbstractTableModel(parent) {}

void VolumeSheet::setProduct(const QString& name, std::optional<double> density, float wireDia) {
    m_product = name;
    m_density = density;
    m_wireDia = wireDia;
    m_totals = SectionTotals(density, wireDia);
}

void VolumeSheet::load(int station, QList<ShapeRow> rows) {
    beginResetModel();
    m_station = station;
    m_rows = std::move(rows);
    m_deleted.clear();
    endResetModel();
}

bool VolumeSheet::takeSaved(const QList<qint64>& newRowids) {
    auto newRowid = newRowids.cbegin();
    for (ShapeRow& r : m_rows) {
        if (r.rowid == 0 && newRowid != newRowids.cend())
            r.rowid = *newRowid++;
        r.changed = false;
    }
    m_deleted.clear();
    if (std::is_sorted(m_rows.cbegin(), m_rows.cend(), readsBefore))
        return false;
    beginResetModel();
    std::sort(m_rows.begin(), m_rows.end(), readsBefore);
    endResetModel();
    return true;
}

const ShapeRow* VolumeSheet::row(int index) const {
    return index >= 0 && index < m_rows.size() ? &m_rows[index] : nullptr;
}

bool VolumeSheet::hasUnsavedChanges() const {
    if (!m_deleted.isEmpty())
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const ShapeRow& r) { return r.changed || r.rowid == 0; });
}

QString VolumeSheet::columnCaption(Column column) {
    return QString::fromLatin1(kColumns[column].caption);
}

int VolumeSheet::columnWidthTwips(Column column) {
    return kColumns[column].widthTwips;
}

int VolumeSheet::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size()) + 1;
}

int VolumeSheet::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant VolumeSheet::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole && index.column() >= Diameter1)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role == kValueRole) {
        const ShapeRow* r = row(index.row());
        const std::optional<double>* v =
            r ? r->number(static_cast<Column>(index.column())) : nullptr;
        return v && *v ? QVariant(**v) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const ShapeRow* r = row(index.row());
    return r ? cellText(*r, static_cast<Column>(index.column())) : QString();
}

QString VolumeSheet::cellText(const ShapeRow& row, Column column) {
    switch (column) {
    case Section:
        return row.section_no ? QString::number(*row.section_no) : QString();
    case Part:
        return row.cavity.value_or(QString());
    case Code:
        return row.code.value_or(QString());
    default: {
        const auto& v = *row.number(column);
        return v ? numbers::general(*v) : QString();
    }
    }
}

QVariant VolumeSheet::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < kColumnCount)
        return columnCaption(static_cast<Column>(section));
    if (orientation == Qt::Vertical)
        return isNewRowLine(section) ? QStringLiteral("*") : QString();
    return {};
}

Qt::ItemFlags VolumeSheet::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool VolumeSheet::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid())
        return false;
    return userEdit(index.row(), static_cast<Column>(index.column()), value.toString());
}

void VolumeSheet::rowChanged(int rowIndex) {
    m_rows[rowIndex].changed = true;
    Q_EMIT dataChanged(index(rowIndex, 0), index(rowIndex, kColumnCount - 1));
}

void VolumeSheet::write(int rowIndex, Column column, std::optional<double> value) {
    *m_rows[rowIndex].number(column) = value;
    if (column == Volume)
        m_volumeWritten = true;
    rowChanged(rowIndex);
}

void VolumeSheet::clearDimensions(int rowIndex, bool includingVolume) {
    for (Column c : {Diameter1, Diameter2, Height, Radius, Angle})
        write(rowIndex, c, std::nullopt);
    if (includingVolume)
        write(rowIndex, Volume, std::nullopt);
}

bool VolumeSheet::userEdit(int rowIndex, Column column, const QString& typed) {
    if (rowIndex < 0 || rowIndex > m_rows.size())
        return false;
    const QString text = typed.trimmed();
    auto refused = [&](const QString& why) {
        msg::show(why, {}, msg::Icon::Exclamation);
        Q_EMIT correctionAsked(rowIndex, column);
        return false;
    };

    // Read and check the typed value before anything changes.
    std::optional<qint64> section;
    std::optional<QString> label;
    std::optional<double> number;
    switch (column) {
    case Section:
        if (!text.isEmpty()) {
            const auto v = numbers::parse(text);
            if (!v || *v != std::floor(*v) || *v < 0 || *v > 32767)
                return refused(QStringLiteral("Section must be a whole number from 0 to 32767"));
            section = static_cast<qint64>(*v);
        }
        break;
    case Part:
        if (!typed.isEmpty())
            label = typed;
        break;
    case Code:
        if (!text.isEmpty())
            label = normalisedCode(text);
        break;
    default:
        if (!text.isEmpty()) {
            // Shapes are computed from single-precision dimensions.
            if (numbers::beyondSingle(text))
                return refused(numbers::tooLargeMessage(columnCaption(column)));
            number = numbers::parse(text);
            if (!number)
                return refused(QStringLiteral("%1 must be a number").arg(columnCaption(column)));
            if (*number < 0 && column != Volume)
                return refused(QStringLiteral("%1 cannot be negative").arg(columnCaption(column)));
        }
        break;
    }

    const bool newRow = isNewRowLine(rowIndex);
    if (newRow) {
        // The new-row line becomes this row; a fresh new-row line appears below it.
        beginInsertRows({}, rowIndex + 1, rowIndex + 1);
        m_rows.append(ShapeRow{});
        m_rows.last().changed = true;
        endInsertRows();
    }
    ShapeRow& r = m_rows[rowIndex];
    m_volumeWritten = false;

    switch (column) {
    case Section:
        if (r.section_no == section && !newRow)
            return true;
        r.section_no = section;
        break;
    case Part:
        if (r.cavity == label && !newRow)
            return true;
        r.cavity = label;
        break;
    case Code:
        if (r.code == label && !newRow)
            return true; // the row's own code again changes nothing
        r.code = label;
        break;
    default:
        // A volume typed on a cavity row is stored negative, as computed ones are.
        if (column == Volume && number && *number > 0 && r.cavity && isCavity(*r.cavity))
            number = -*number;
        if (*r.number(column) == number && !newRow)
            return true;
        *r.number(column) = number;
        if (column == Volume)
            m_volumeWritten = true;
        break;
    }
    rowChanged(rowIndex);

    // The first value of a new row only starts it.
    const bool redraw = !newRow && recalculate(rowIndex, column);
    // The totals first: the drawing writes the volume and weight labels again after them.
    if (column == Section || m_volumeWritten)
        Q_EMIT totalsChanged();
    if (redraw)
        Q_EMIT redrawRequested();
    return true;
}

bool VolumeSheet::pickCode(int rowIndex, const QString& code) {
    if (!row(rowIndex))
        return false;
    return userEdit(rowIndex, Code, code);
}

bool VolumeSheet::recalculate(int rowIndex, Column changed) {
    ShapeRow& r = m_rows[rowIndex];
    if (changed == Code) {
        clearDimensions(rowIndex, true);
        return false;
    }
    if (changed == Volume && !r.volume) {
        clearDimensions(rowIndex, true);
        return false;
    }
    if (changed >= Diameter1 && changed <= Angle && !*r.number(changed) && r.volume)
        write(rowIndex, Volume, std::nullopt);
    if (!r.code || !r.section_no || !r.cavity)
        return false;

    bool computed = false;
    if (changed == Part) {
        if (r.volume) {
            const double v = *r.volume;
            if (isCavity(*r.cavity) && v > 0)
                write(rowIndex, Volume, -v);
            else if (!isCavity(*r.cavity) && v < 0)
                write(rowIndex, Volume, -v);
        }
        computed = true;
    } else if (changed == Volume && r.volume) {
        computed =
            applyResult(rowIndex, Calc_Dimen(workingOf(r)), QStringLiteral("Calc Dimen"), changed);
    } else if (r.d1.value_or(0) != 0) {
        computed = applyResult(rowIndex, Calc_Volume(workingOf(r), *r.cavity),
                               QStringLiteral("Calc Volume"), changed);
    }
    return computed && m_rows[rowIndex].volume.value_or(0) != 0;
}

bool VolumeSheet::applyResult(int rowIndex, const CalcResult& result, const QString& step,
                              std::optional<Column> edited) {
    if (result.error) {
        msg::showError(*result.error, step);
        return result.inCascade();
    }
    if (result.message)
        msg::show(result.message->text, result.message->title, result.message->icon);
    for (const FieldWrite& w : result.writes)
        write(rowIndex, columnOf(w.field), w.value);
    if (result.kind == CalcResult::Kind::CheckFailed && result.message) {
        const std::optional<Column> named = columnNamedBy(result.message->text);
        if (named || edited)
            Q_EMIT correctionAsked(rowIndex, named ? *named : *edited);
    }
    return result.inCascade();
}

void VolumeSheet::deleteRows(QList<int> rowIndexes) {
    std::sort(rowIndexes.begin(), rowIndexes.end(), std::greater<>());
    bool removed = false;
    for (int i : rowIndexes) {
        if (!row(i))
            continue;
        beginRemoveRows({}, i, i);
        if (m_rows[i].rowid != 0)
            m_deleted << m_rows[i].rowid;
        m_rows.removeAt(i);
        endRemoveRows();
        removed = true;
    }
    if (removed) {
        Q_EMIT totalsChanged();
        Q_EMIT redrawRequested();
    }
}

void VolumeSheet::calcMissing(int rowIndex, const QList<FloatInputRow>& equalizingSums) {
    const ShapeRow* r = row(rowIndex);
    if (!r || !r->section_no || !r->cavity || !r->code) {
        msg::show(QStringLiteral("Choose a row with its section, part and shape code first"),
                  QStringLiteral("Calc Missing"), msg::Icon::Information);
        return;
    }
    std::optional<double> equalizing;
    for (const FloatInputRow& s : equalizingSums)
        if (s.section_no && *s.section_no == static_cast<double>(*r->section_no))
            equalizing = s.volumeSum;
    double others = 0;
    for (int i = 0; i < m_rows.size(); ++i)
        if (i != rowIndex && m_rows[i].section_no == r->section_no)
            others += m_rows[i].volume.value_or(0);

    m_volumeWritten = false;
    const bool computed =
        applyResult(rowIndex, Calc_Missing(workingOf(*r), isCavity(*r->cavity), equalizing, others),
                    QStringLiteral("Calc Missing"), std::nullopt);
    if (m_volumeWritten)
        Q_EMIT totalsChanged();
    if (computed)
        Q_EMIT redrawRequested();
}

TotalsResult VolumeSheet::totals() const {
    QList<TotalsInputRow> input;
    input.reserve(m_rows.size());
    for (const ShapeRow& r : m_rows) {
        TotalsInputRow t;
        if (r.section_no)
            t.section_no = static_cast<double>(*r.section_no);
        t.volume = r.volume;
        input << t;
    }
    return m_totals.update(input);
}

} // namespace volume
