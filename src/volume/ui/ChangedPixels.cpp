#include "volume/ui/ChangedPixels.h"

#include <algorithm>
#include <cstring>

QRegion changedPixels(const QImage& before, const QImage& after, int joinRows) {
    if (after.isNull())
        return {};
    if (before.isNull() || before.size() != after.size() || before.format() != after.format() ||
        after.depth() != 32)
        return QRegion(after.rect());
    const int width = after.width();
    const auto bytes = size_t(width) * sizeof(quint32);
    QRegion region;
    // The band being gathered: its first and last rows and its columns.
    int top = -1, bottom = -1, left = width, right = -1;
    auto closeBand = [&] {
        if (top >= 0)
            region += QRect(left, top, right - left + 1, bottom - top + 1);
        top = -1;
        left = width;
        right = -1;
    };
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
        if (std::memcmp(a, b, bytes) == 0)
            continue;
        int first = 0;
        while (a[first] == b[first])
            ++first;
        int last = width - 1;
        while (a[last] == b[last])
            --last;
        if (top >= 0 && y - bottom > joinRows)
            closeBand();
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    closeBand();
    return region;
}
