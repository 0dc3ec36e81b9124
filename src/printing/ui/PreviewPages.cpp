#include "printing/ui/PreviewPages.h"

#include "platform/core/Twips.h"
#include "printing/core/PainterTarget.h"

#include <QPaintEvent>
#include <QPainter>

namespace printing {

// A recorded page that asks its widget to repaint whenever something is drawn on it, and keeps
// its screen image until then.
class PreviewPages::Page : public RecordingTarget {
public:
    explicit Page(QWidget* view) {
        onRecorded = [view] { view->update(); };
    }

    const QImage& image() {
        if (m_image.isNull() || m_imageOps != ops().size()) {
            m_image = makePageImage(a4LandscapeTwips());
            QPainter painter(&m_image);
            replay(painter);
            m_imageOps = ops().size();
        }
        return m_image;
    }

private:
    QImage m_image;
    qsizetype m_imageOps = -1;
};

PreviewPages::PreviewPages(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picTarget"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeToPages();
}

PreviewPages::~PreviewPages() = default;

DrawingTarget& PreviewPages::firstPage() {
    if (m_pages.empty())
        return addPage();
    return *m_pages.front();
}

DrawingTarget& PreviewPages::addPage() {
    m_pages.push_back(std::make_unique<Page>(this));
    resizeToPages();
    update();
    return *m_pages.back();
}

void PreviewPages::clear() {
    m_pages.clear();
    resizeToPages();
    update();
}

const RecordingTarget& PreviewPages::page(int index) const {
    return *m_pages.at(size_t(index));
}

QSizeF PreviewPages::sizeTwips() const {
    const QSizeF a4 = a4LandscapeTwips();
    const int n = std::max(1, pageCount());
    return {a4.width(), n * a4.height() + (n - 1) * kGapTwips};
}

void PreviewPages::resizeToPages() {
    const QSizeF size = sizeTwips();
    const QSize pixels(twips::toPixels(size.width()), twips::toPixels(size.height()));
    if (pixels == this->size())
        return;
    resize(pixels);
    if (onResized)
        onResized();
}

void PreviewPages::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::gray);
    const QSizeF a4 = a4LandscapeTwips();
    const int pages = std::max(1, pageCount());
    for (int i = 0; i < pages; ++i) {
        const QRect area =
            twips::toPixels(0, i * (a4.height() + kGapTwips), a4.width(), a4.height());
        if (!area.intersects(event->rect()))
            continue;
        if (m_pages.empty())
            painter.fillRect(area, Qt::white);
        else
            painter.drawImage(area, m_pages[size_t(i)]->image());
    }
}

} // namespace printing
