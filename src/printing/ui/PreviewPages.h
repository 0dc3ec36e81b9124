#pragma once

#include "printing/core/RecordingTarget.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace printing {

// The pages of the print preview, stacked from top to bottom with a grey gap between them,
// drawn on a white A4 landscape sheet each. What the report draws is recorded, shown here at
// one pixel per 15 twips and replayed onto the printer at the printer's own resolution.
class PreviewPages : public QWidget {
public:
    static constexpr double kGapTwips = 240;

    explicit PreviewPages(QWidget* parent = nullptr);
    ~PreviewPages() override;

    // The first page, created blank on first use.
    DrawingTarget& firstPage();
    // A new blank page after the last one.
    DrawingTarget& addPage();
    void clear();

    int pageCount() const { return int(m_pages.size()); }
    const RecordingTarget& page(int index) const;
    // Size of the stack of pages, in twips.
    QSizeF sizeTwips() const;

    // Called when the stack grows, so the owner can lay its scroll bars out again.
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Page;
    void resizeToPages();

    std::vector<std::unique_ptr<Page>> m_pages;
};

} // namespace printing
