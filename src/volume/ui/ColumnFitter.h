#pragma once

#include <QList>
#include <QObject>

class QAbstractItemView;
class QHeaderView;
class QWidget;

// Keeps a view's columns inside its viewport, so that a vertical scroll bar, once shown,
// narrows the columns instead of covering the last one. Each column keeps its wanted width
// (the one set here, or dragged by the user) whenever the viewport has room for all of them;
// otherwise the columns are narrowed in proportion to it.
class ColumnFitter : public QObject {
    Q_OBJECT
public:
    // `wantedPixels`: the columns' widths, from the first column.
    ColumnFitter(QAbstractItemView* view, QHeaderView* header, QList<int> wantedPixels);

    // The width a column has when there is room for it, in pixels.
    int wantedWidth(int column) const { return m_wanted.value(column); }

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sectionResized(int column, int oldSize, int newSize);

    QAbstractItemView* m_view;
    // Compared with the filtered object without asking the view, which may be on its way out.
    QWidget* m_viewport;
    QHeaderView* m_header;
    QList<int> m_wanted;
    bool m_fitting = false;
};
