#pragma once

#include "reference/core/MaterialViewRows.h"

#include <QList>
#include <QTreeWidget>

// A list in report view without column headers of its own, as the material windows use it:
// header rows are ordinary rows, texts are placed by their leading blanks and never elided, and
// every row has the same height, so that lists side by side read as one table.
class ReportList : public QTreeWidget {
    Q_OBJECT
public:
    // Rows are 210 twips high: two rows make the 420 twips by which a grade list starts below
    // the two header rows beside it.
    static constexpr double kRowTwips = 210;

    ReportList(const QString& name, const QString& tag, const QList<double>& columnTwips,
               QWidget* parent);

    const QString& tag() const { return m_tag; }
    // The first rows are headers: they cannot be selected and never show the focus frame.
    void setHeaderRows(int count) { m_headerRows = count; }
    int headerRows() const { return m_headerRows; }
    // Replaces every row; each row is its cell texts, left to right.
    void setRows(const materialViews::ListRows& rows);
    // The row texts, as setRows was given them.
    materialViews::ListRows rows() const;

private:
    QString m_tag;
    int m_headerRows = 0;
};
