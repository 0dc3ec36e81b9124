#include "reference/core/ListBands.h"

#include <QPainter>
#include <cmath>

namespace listBands {
namespace {

// Rounds half to even, as whole twips are counted.
int wholeTwips(double twips) {
    return static_cast<int>(std::nearbyint(twips));
}

} // namespace

int bandHeightTwips(const BandInput& in) {
    if (in.rowCount <= 0)
        return 0;
    if (in.tag == QLatin1String("LvComposition"))
        return wholeTwips(in.row1Twips + in.row2Twips);
    if (in.tag == QLatin1String("lvCompositionmain"))
        return wholeTwips(in.row1Twips) * in.mainBandRows;
    return wholeTwips(in.row1Twips);
}

QImage bandTile(const TileInput& in) {
    const int band = static_cast<int>(std::lround(in.bandTwips * in.pixelsPerTwip));
    if (band <= 0)
        return {};
    QImage tile(10, 10 * band, QImage::Format_RGB32);
    tile.fill(in.second);
    QPainter painter(&tile);
    painter.fillRect(QRect(0, 0, tile.width(), band), in.first);
    return tile;
}

} // namespace listBands
