#pragma once

#include "volume/core/SectionTotals.h"
#include "volume/core/ShapeRepository.h"
#include "volume/core/ShapeRow.h"

#include <QAbstractTableModel>
#include <optional>

namespace volume {

struct CalcResult;

// The part rows of one station of the current product, as the grid shows and edits them.
// A user's edit of a cell runs the recalculation of its row: a new shape code clears the
// row, a dimension recomputes the volume, a typed volume gives the missing dimension, a
// changed part mark keeps a cavity's volume negative. Changes stay in memory until the
// window saves them; the last grid line is the new-row line.
class VolumeSheet : public QAbstractTableModel {
    Q_OBJECT
public:
    // The raw value of a number cell, as a double (the shown text is the general format).
    static constexpr int kValueRole = Qt::UserRole;

    explicit VolumeSheet(QObject* parent = nullptr);

    void setProduct(const QString& name, std::optional<double> density, float wireDia);
    // Shows the rows of a station as read from the database.
    void load(int station, QList<ShapeRow> rows);
    // The rows have been written as they stand, the new ones given `newRowids` in their order:
    // the sheet holds them as stored (nothing pending) in the order the station is read again
    // (readsBefore), without reading them. Where that order differs from the order shown, the
    // rows are shown afresh, as a load() shows them, and it returns true; otherwise nothing
    // shown changes and nothing is announced.
    bool takeSaved(const QList<qint64>& newRowids);

    int station() const { return m_station; }
    const QList<ShapeRow>& rows() const { return m_rows; }
    const QList<qint64>& deletedRowids() const { return m_deleted; }
    // Null for the new-row line.
    const ShapeRow* row(int index) const;
    bool isNewRowLine(int index) const { return index == m_rows.size(); }
    // True while the sheet holds anything not yet written: a new, changed or deleted row.
    bool hasUnsavedChanges() const;

    // The user's edit of a cell, typed as text. False when the text is refused (the refusal
    // has been explained in a message box); the row is then unchanged.
    bool userEdit(int rowIndex, Column column, const QString& text);
    // Puts a shape code picked from the shape lists into the row.
    bool pickCode(int rowIndex, const QString& code);
    void deleteRows(QList<int> rowIndexes);
    // Gives the row the missing dimension for which its section has the volume of the same
    // section of the equalizing station.
    void calcMissing(int rowIndex, const QList<FloatInputRow>& equalizingSums);

    // The section totals of the sheet as it stands.
    TotalsResult totals() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A cell's own text: a number in the general format, all its digits.
    static QString cellText(const ShapeRow& row, Column column);
    static QString columnCaption(Column column);
    static int columnWidthTwips(Column column);

Q_SIGNALS:
    // The totals must be rebuilt.
    void totalsChanged();
    // The profile must be drawn again.
    void redrawRequested();
    // A message box has asked for the value of this cell to be corrected: a typed value it
    // refused (the row is then unchanged), or the value a failed shape rule names.
    void correctionAsked(int row, int column);

private:
    // True when the profile must be drawn again.
    bool recalculate(int rowIndex, Column changed);
    // A failed rule asks for the value its message names, else for the `edited` one.
    bool applyResult(int rowIndex, const CalcResult& result, const QString& step,
                     std::optional<Column> edited);
    void write(int rowIndex, Column column, std::optional<double> value);
    void clearDimensions(int rowIndex, bool includingVolume);
    void rowChanged(int rowIndex);

    QString m_product;
    std::optional<double> m_density;
    float m_wireDia = 0;
    int m_station = 0;
    QList<ShapeRow> m_rows;
    QList<qint64> m_deleted;
    bool m_volumeWritten = false;
    // Keeps the lines of the last totals, so that an edit formats only the lines it changed.
    mutable SectionTotals m_totals;
};

} // namespace volume
