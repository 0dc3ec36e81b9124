#include "reference/core/ToolingClick.h"

namespace toolingClick {

Action clickCell(int column, const QString& tag) {
    Action a;
    if (column >= 3 && column <= 8) {
        a.hide << kMaterialCarbide;
        if (tag.isEmpty())
            return a;
        a.id = tag;
        const bool taller = tag == QLatin1String("8") || tag == QLatin1String("14");
        a.hide << (taller ? kMaterialView : kMaterialViewNew);
        a.show = taller ? kMaterialViewNew : kMaterialView;
    } else if (column == 9 && !tag.isEmpty()) {
        a.hide << kMaterialView << kMaterialViewNew;
        a.show = kMaterialCarbide;
    }
    return a;
}

} // namespace toolingClick
