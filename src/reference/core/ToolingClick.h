#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What a click on a cell of the tooling-material table does: which material windows it hides,
// which one it shows, and the steel id it records as gToolMatId.
namespace toolingClick {

inline const QString kMaterialView = QStringLiteral("frmMaterialView");
inline const QString kMaterialViewNew = QStringLiteral("frmMaterialViewNew");
inline const QString kMaterialCarbide = QStringLiteral("frmMaterialCarbide");

struct Action {
    QStringList hide;          // windows to hide, in this order
    QString show;              // the window to show, or empty
    std::optional<QString> id; // the new gToolMatId, when it changes
};

// column 1 to 9, tag the cell's tag. Steel columns 3 to 8 always hide the carbide view; the
// ids "8" and "14" (exactly) open the taller view. A carbide cell keeps gToolMatId.
Action clickCell(int column, const QString& tag);

} // namespace toolingClick
