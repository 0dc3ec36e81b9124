#include "volume/ui/ColumnFitter.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>

ColumnFitter::ColumnFitter(QAbstractItemView* view, QHeaderView* header, QList<int> wantedPixels)
    : QObject(view), m_view(view), m_viewport(view->viewport()), m_header(header),
      m_wanted(std::move(wantedPixels)) {
    m_header->setStretchLastSection(false);
    m_viewport->installEventFilter(this);
    connect(m_header, &QHeaderView::sectionResized, this, &ColumnFitter::sectionResized);
    fit();
}

void ColumnFitter::fit() {
    int total = 0;
    for (int w : m_wanted)
        total += w;
    const int room = m_view->viewport()->width();
    m_fitting = true;
    int used = 0;
    for (int c = 0; c < m_wanted.size(); ++c) {
        int width = m_wanted[c];
        if (total > room && room > 0) {
            // The last column takes what the others leave, so the columns end at the bar.
            width =
                c + 1 == m_wanted.size() ? room - used : int(qint64(m_wanted[c]) * room / total);
        }
        m_header->resizeSection(c, std::max(width, 1));
        used += width;
    }
    m_fitting = false;
}

bool ColumnFitter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_viewport)
        fit();
    return QObject::eventFilter(watched, event);
}

void ColumnFitter::sectionResized(int column, int, int newSize) {
    if (!m_fitting && column >= 0 && column < m_wanted.size())
        m_wanted[column] = newSize;
}
