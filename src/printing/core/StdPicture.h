#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <memory>

class QPainter;

namespace printing {

// A picture held by shared reference. Its size is in HIMETRIC units (0.01 mm).
class StdPicture {
public:
    virtual ~StdPicture() = default;

    virtual double Width() const = 0;  // HIMETRIC
    virtual double Height() const = 0; // HIMETRIC

    // Paints the part `sourceHimetric` of the picture (measured from its top-left corner) into
    // `target`, in the painter's current coordinates, at whatever resolution the painter's
    // device has. Nothing outside `target` is touched.
    virtual void paint(QPainter& painter, const QRectF& target,
                       const QRectF& sourceHimetric) const = 0;
};

using PictureRef = std::shared_ptr<const StdPicture>;

// A bitmap. Its HIMETRIC size follows from its pixels and dots per metre (96 dpi when the
// image carries no resolution).
class BitmapPicture : public StdPicture {
public:
    explicit BitmapPicture(QImage image);

    double Width() const override;
    double Height() const override;
    void paint(QPainter& painter, const QRectF& target,
               const QRectF& sourceHimetric) const override;

    const QImage& image() const { return m_image; }

private:
    double himetricPerPixelX() const;
    double himetricPerPixelY() const;

    QImage m_image;
};

// A vector drawing of a given size in twips, painted by a function that draws with the painter
// in twips from (0, 0). It prints sharply at any resolution.
class VectorPicture : public StdPicture {
public:
    using Painter = std::function<void(QPainter&)>;

    VectorPicture(QSizeF sizeTwips, Painter paintTwips);

    double Width() const override;
    double Height() const override;
    void paint(QPainter& painter, const QRectF& target,
               const QRectF& sourceHimetric) const override;

private:
    QSizeF m_size; // twips
    Painter m_paint;
};

inline PictureRef makeBitmap(QImage image) {
    return std::make_shared<BitmapPicture>(std::move(image));
}
inline PictureRef makeVector(QSizeF sizeTwips, VectorPicture::Painter paintTwips) {
    return std::make_shared<VectorPicture>(sizeTwips, std::move(paintTwips));
}

} // namespace printing
