#include "platform/core/CascadeLayout.h"

#include <algorithm>

namespace cascade {

QList<QPoint> positions(const Input& in) {
    const int step = std::max(1, in.step);
    QList<QPoint> result;
    result.reserve(in.windows.size());
    int k = 0;
    for (const QSize& size : in.windows) {
        const int offset = k * step;
        // A window that does not fit from its offset starts the next run at the corner; one
        // larger than the area stays at the corner.
        if (k > 0 &&
            (offset + size.height() > in.area.height() || offset + size.width() > in.area.width()))
            k = 0;
        result.append(QPoint(k * step, k * step));
        ++k;
    }
    return result;
}

} // namespace cascade
